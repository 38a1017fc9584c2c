#pragma once
// The item viewer: an overlay that shows one item large in a panel, as a
// plain picture or as an interactive close-up, with a close button. It covers
// the screen but the 200-high header, so the strip stays usable while it is
// open. The open viewers are counted: the item-view flag of GameManager holds
// while at least one is alive.
#include "Base/BaseLayer.h"
#include "Manager/ItemManager.h"
#include "engine/Engine.h"

class ItemViewLayer : public BaseLayer {
public:
    // The height of the header the viewer leaves free.
    static constexpr float HEADER_HEIGHT = 200.0f;

    static ItemViewLayer* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    ~ItemViewLayer() override;

    // The content for the item: its close-up, or a plain picture.
    engine::Node* createItem(ItemManager::ItemType type);
    // Fades the viewer out and removes it; empties the item's slot if the
    // close-up used the item up.
    void close();
    ItemManager::ItemType getItemType() const { return type_; }

    engine::ui::ImageWidget* getPanel() const { return panel_; }
    engine::Node* getContent() const { return content_; }
    engine::ui::Button* getCloseButton() const { return close_; }

    // Viewers alive now (one that is closing counts until it is gone).
    static int getOpenCount();
    // Forgets every viewer counted so far (the play scene calls it as it goes
    // away); their later destruction no longer counts down.
    static void resetOpenCount();

protected:
    ItemViewLayer();

private:
    ItemManager::ItemType type_ = ItemManager::NONE;
    engine::ui::ImageWidget* panel_ = nullptr;
    engine::Node* content_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    // The count this viewer was counted in.
    unsigned generation_ = 0;
};
