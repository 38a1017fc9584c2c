/*
 * Keeps the held items in a row of slots and turns taps on them into a selection or an open
 * viewer. A slot's tag is the id of its item, or NONE when it is free, and slots_ and slotImages_
 * share one index. The item table is read into items_ first, and the strip is then filled from the
 * rows that are found and not used. From there addItem and removeItem change the slots and the
 * table together, while showButton moves the selection and opens viewers through
 * showItemViewLayer.
 */
#include "Layers/ItemListLayer.h"

#include "Common/CsvData.h"
#include "Common/CsvManager.h"
#include "Common/Item.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/CsvConstants.h"
#include "Layers/ItemViewLayer.h"
#include "Layers/MenuLayer.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "engine/scene/Create.h"

namespace {

constexpr float kSelectVolume = 0.5f;
constexpr float kItemGetVolume = 1.0f;
// Replacing one viewer by another: input is blocked meanwhile, and the new
// viewer opens once the old one has faded out.
constexpr float kReplaceBlock = 0.5f;
// Matches the 0.2 s that ItemViewLayer::close takes to fade and remove the old viewer; change the
// two together. It also has to stay below kReplaceBlock, so that input is still blocked when the
// new viewer opens.
constexpr float kReplaceDelay = 0.2f;
constexpr float kUpdateInterval = 1.0f;
const char* const kMenuTitle = "菜单";
const char* const kMenuTitleNode = "Text_1";

const std::string& layoutName() { return Constants::ItemListLayer::NAME; }

}  // namespace

ItemListLayer* ItemListLayer::create() { return engine::initAndAutorelease(new ItemListLayer()); }

bool ItemListLayer::init() {
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;

    engine::Node* root = engine::ui::loadLayout(layoutName());
    auto* list = Orvek::findChild<engine::ui::ImageWidget>(root, Constants::ItemListLayer::ITEMLIST, layoutName());
    setContentSize(list->contentSize());
    setPosition(HEADER_X, HEADER_Y);
    addChild(root);

    for (int i = 0; i < SLOT_COUNT; ++i) {
        // The layout counts its slots from 1, so index 0 is ITEM(1) and index 5 is ITEM(6).
        auto* slot = Orvek::findChild<engine::ui::Button>(list, Constants::ItemListLayer::ITEM(i + 1), layoutName());
        auto* image = Orvek::findChild<engine::ui::ImageWidget>(slot, Constants::ItemListLayer::IMAGE, layoutName());
        slot->setOpacity(SHOWN_OPACITY);
        slots_.pushBack(slot);
        slotImages_.pushBack(image);
    }

    menu_ = Orvek::findChild<engine::ui::Button>(list, Constants::ItemListLayer::MENU, layoutName());
    Orvek::findChild<engine::ui::Text>(menu_, kMenuTitleNode, layoutName())->setString(kMenuTitle);
    // The scene is looked up at the moment of the tap, so the menu opens on whichever one is
    // current then.
    setWidgetEvent(menu_, [] {
        Orvek::Scene* current = SceneManager::getInstance()->currentLayer;
        if (!current) return;
        if (MenuLayer* menu = MenuLayer::create()) current->addChild(menu);
    });

    // The order matters: setItems walks items_, and addItem finds its record there too, so the
    // table has to be read first.
    setupItemObjects();
    setItems();
    scheduleUpdate(kUpdateInterval);
    return true;
}

void ItemListLayer::update(float) {}

void ItemListLayer::setupItemObjects() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return;
    // record finds an item by its place in items_, so the table's ids have to rise one by one from
    // FIRST_ITEM_ID; a gap or a skipped row would shift every item after it.
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID))
        if (Item* item = Item::createWithId(id)) items_.pushBack(item);
}

void ItemListLayer::setItems() {
    for (Item* item : items_) {
        const int id = item->getItemId();
        if (item->isGet() && !item->isUse() && id <= LAST_ITEM_ID) {
            engine::log("%d", id);
            addItem(static_cast<ItemManager::ItemType>(id), false);
        }
    }
    // The battery sitting in the flashlight or in the remote keeps its slot, hidden.
    DataManager* data = DataManager::getInstance();
    // One call serves both flags, since either one means that the battery is in use. It has to
    // follow the loop above, as only a slot already tagged with the battery can be hidden.
    if (data->getLightFlg() || data->getRemoteFlg()) setVisible(ItemManager::BATTERY, false);
}

Item* ItemListLayer::record(ItemManager::ItemType type) const {
    // The id is turned into an index: FIRST_ITEM_ID gives 0 and an id five higher gives 5. Ids
    // outside the table give null, which callers have to check.
    const long index = static_cast<long>(type) - ItemManager::FIRST_ITEM_ID;
    if (index < 0 || index >= static_cast<long>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index)];
}

void ItemListLayer::addItem(ItemManager::ItemType type, bool show) {
    // The find is written and saved before a slot is looked for, so it is kept even when the strip
    // turns out to be full.
    if (Item* item = record(type)) {
        item->obtainItem();
        CsvManager::getInstance()->saveAll();
    } else {
        engine::log("ItemListLayer: no item row for id %d", static_cast<int>(type));
    }

    // An item that is in the strip already stays where it is, wherever its slot.
    for (engine::ui::Button* slot : slots_)
        if (slot->tag() == type) return;

    int index = -1;
    for (int i = 0; i < SLOT_COUNT && index < 0; ++i)
        if (slots_[static_cast<std::size_t>(i)]->tag() == ItemManager::NONE) index = i;
    if (index < 0) {
        engine::log("ItemListLayer: the strip is full; item %d is kept as found and shown at the next start",
                    static_cast<int>(type));
        return;
    }

    engine::ui::Button* slot = slots_[static_cast<std::size_t>(index)];
    slot->setTag(type);
    slot->setOpacity(SHOWN_OPACITY);
    slotImages_[static_cast<std::size_t>(index)]->loadPicture(ItemManager::getInstance()->getItemFileName(type));

    // The sound belongs to the viewer: an item picked up while any viewer is open goes into the
    // strip silently.
    if (show && !GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(type);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, kItemGetVolume);
    }
    // The handler is tied to the slot's index and not to the item, so it reads whatever tag the
    // slot has when it is tapped.
    setupItemBtn(index);
}

void ItemListLayer::removeItem(ItemManager::ItemType type, bool use) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        engine::ui::Button* slot = slots_[i];
        if (slot->tag() != type) continue;
        slot->setOpacity(EMPTIED_OPACITY);
        slot->setTag(ItemManager::NONE);
        slotImages_[i]->loadPicture(Constants::ImageFileName::BLACK);
        // Without use the table is left alone, so an item still marked found and unused comes back
        // through setItems when the strip is next built.
        if (!use) continue;
        if (Item* item = record(type)) {
            item->use();
            CsvManager::getInstance()->saveAll();
        }
    }
    // The selection is dropped even when no slot held the item, so an item just removed can't go
    // on acting as the selected tool.
    if (selected_ == type) selected_ = ItemManager::NONE;
}

void ItemListLayer::setVisible(ItemManager::ItemType type, bool visible) {
    for (engine::ui::Button* slot : slots_)
        if (slot->tag() == type && slot->isVisible() != visible) slot->setVisible(visible);
    // Hiding and showing both end the selection, but only when it is this item. The tag stays, so
    // a hidden slot still counts as occupied and addItem won't reuse it.
    if (selected_ != type) return;
    for (engine::ui::Button* slot : slots_) slot->setOpacity(SHOWN_OPACITY);
    selected_ = ItemManager::NONE;
}

int ItemListLayer::getCurrentItemCount() const {
    int count = 0;
    for (const engine::ui::Button* slot : slots_)
        if (slot->tag() != ItemManager::NONE) ++count;
    return count;
}

void ItemListLayer::loadTexture() {
    ItemManager* items = ItemManager::getInstance();
    // Free slots are reloaded too, with the file name that ItemManager gives for NONE.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slotImages_[i]->loadPicture(items->getItemFileName(static_cast<ItemManager::ItemType>(slots_[i]->tag())));
}

engine::Vec2 ItemListLayer::getItemPosition(ItemManager::ItemType type) const {
    for (const engine::ui::Button* slot : slots_)
        if (slot->tag() == type) return slot->position();
    return {0.0f, 0.0f};
}

void ItemListLayer::showItemViewLayer(ItemManager::ItemType type) {
    Orvek::Scene* current = SceneManager::getInstance()->currentLayer;
    if (!current) {
        engine::log("ItemListLayer: no current layer to open the viewer on");
        return;
    }
    ItemViewLayer* viewer = ItemViewLayer::createWithItemType(type);
    if (!viewer) {
        engine::log("ItemListLayer: the viewer for item %d could not be made", static_cast<int>(type));
        return;
    }
    // Only viewers opened here are remembered, which is how showButton tells its own viewer from
    // one opened elsewhere. The reference is weak, so addChild has to follow to keep the
    // autoreleased viewer alive.
    lastViewer_ = viewer;
    current->addChild(viewer);
}

void ItemListLayer::output() {}

engine::ui::Button* ItemListLayer::getSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(slots_.size())) return nullptr;
    return slots_[static_cast<std::size_t>(index)];
}

engine::ui::ImageWidget* ItemListLayer::getSlotImage(int index) const {
    if (index < 0 || index >= static_cast<int>(slotImages_.size())) return nullptr;
    return slotImages_[static_cast<std::size_t>(index)];
}

void ItemListLayer::setupItemBtn(int index) {
    engine::ui::Button* slot = slots_[static_cast<std::size_t>(index)];
    // Slots answer a touch that slides off them too, and do not wait for the
    // touch lock; only the input blockers keep them still.
    slot->setTouchCallback([this, index](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        // Emptying a slot leaves its handler in place, so a tap on a freed slot has to be turned
        // away here.
        if (sender->tag() == ItemManager::NONE) return;
        if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
            showButton(index);
    });
}

void ItemListLayer::showButton(int index) {
    engine::ui::Button* slot = slots_[static_cast<std::size_t>(index)];
    // Full opacity means the slot was selected by an earlier tap. With the viewer open on item A,
    // the first tap on B only selects B; the second gets here and replaces the viewer, as A
    // differs from B. A further tap on B finds its own viewer open and does nothing.
    if (slot->opacity() == SELECTED_OPACITY) {
        if (!GameManager::getInstance()->isItemViewLayer()) {
            selected_ = static_cast<ItemManager::ItemType>(slot->tag());
            showItemViewLayer(selected_);
            return;
        }
        // Only the viewer the strip opened itself can be replaced; while any
        // other viewer is open (a found gull's) the tap does nothing.
        ItemViewLayer* last = lastViewer_.get();
        if (!last || last->getItemType() == selected_) return;
        GameManager::getInstance()->createTouchBlockLayer(kReplaceBlock);
        last->close();
        engine::ui::Button* tapped = slot;
        // The tag is read when the delay ends, not at the tap, because closing the old viewer can
        // remove a used item from the strip in between.
        runAction(engine::Sequence::create({engine::Delay::create(kReplaceDelay), engine::Call::create([this, tapped] {
                                                selected_ = static_cast<ItemManager::ItemType>(tapped->tag());
                                                showItemViewLayer(selected_);
                                            })}));
        return;
    }

    for (engine::ui::Button* other : slots_) other->setOpacity(other == slot ? SELECTED_OPACITY : SHOWN_OPACITY);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, kSelectVolume);
    selected_ = static_cast<ItemManager::ItemType>(slot->tag());
}
