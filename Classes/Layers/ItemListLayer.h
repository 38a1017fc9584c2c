#pragma once
// The inventory strip in the play scene's header: six slots showing the items
// the player holds, one of which can be selected as the tool for the next
// action, and the "menu" button. A first tap on a slot selects its item, a
// second tap opens the item viewer for it. Room views and close-ups reach the
// strip through the ItemManager facade; every change of an item's state is
// written into the item table and saved here.
#include <cstdint>

#include "Base/BaseLayer.h"
#include "Manager/ItemManager.h"
#include "engine/Engine.h"

class Item;
class ItemViewLayer;

class ItemListLayer : public BaseLayer {
public:
    static constexpr int SLOT_COUNT = 6;
    // Ids above this are the hidden gulls; they never enter the strip.
    static constexpr int LAST_ITEM_ID = 1021;
    // A slot's state is its opacity.
    static constexpr std::uint8_t SELECTED_OPACITY = 255;
    static constexpr std::uint8_t SHOWN_OPACITY = 64;
    static constexpr std::uint8_t EMPTIED_OPACITY = 0;
    // Where the strip sits in the header (a node at the bottom-left corner of
    // the top 200 of the screen): its own bottom-left corner, in the header's space.
    static constexpr float HEADER_X = 0.0f;
    static constexpr float HEADER_Y = 0.0f;

    static ItemListLayer* create();
    bool init() override;
    using BaseLayer::init;
    void update(float dt) override;

    // Claims the touches that fall on the strip (its box taken in world space,
    // as the strip does not sit at the origin).

    // Marks the item found and saves, then puts it into the first empty slot
    // unless a slot holds it already. With `show`, and no viewer open, the
    // viewer opens on it with the pick-up sound.
    void addItem(ItemManager::ItemType type, bool show);
    // Empties every slot that holds the item; with `use` the item is marked
    // used and saved (only when a slot held it).
    void removeItem(ItemManager::ItemType type, bool use);
    // Shows or hides the item's slot without freeing it.
    void setVisible(ItemManager::ItemType type, bool visible);
    using BaseLayer::setVisible;
    // The selected item, NONE when nothing is selected.
    ItemManager::ItemType getCurrentItemType() const { return selected_; }
    // Occupied slots, hidden ones included.
    int getCurrentItemCount() const;
    // Reloads every slot's picture from its item.
    void loadTexture();
    // The first slot holding the item, in the coordinates of "itemList"; (0, 0) when none does.
    engine::Vec2 getItemPosition(ItemManager::ItemType type) const;
    // Opens the item viewer on the item and remembers it.
    void showItemViewLayer(ItemManager::ItemType type);
    void output();

    engine::ui::Button* getSlot(int index) const;
    engine::ui::ImageWidget* getSlotImage(int index) const;
    engine::ui::Button* getMenuButton() const { return menu_; }
    // The viewer the strip opened last while it is alive, else null.
    ItemViewLayer* getLastItemViewLayer() const { return lastViewer_.get(); }

protected:
    ItemListLayer() = default;

    void setupItemObjects();
    void setItems();
    void setupItemBtn(int index);
    void showButton(int index);

private:
    Item* record(ItemManager::ItemType type) const;

    engine::RetainVector<engine::ui::Button> slots_;
    engine::RetainVector<engine::ui::ImageWidget> slotImages_;
    engine::RetainVector<Item> items_;
    engine::ui::Button* menu_ = nullptr;
    // Not owned: a viewer goes away on its own when it closes.
    engine::Weak<ItemViewLayer> lastViewer_;
    ItemManager::ItemType selected_ = ItemManager::NONE;
};
