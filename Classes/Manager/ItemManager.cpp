/*
 * Keeps the item records in table order, picks an item's picture and passes inventory requests on
 * to the strip. The records are loaded once, when the single object is made, and looked up by
 * position rather than by searching. The rod's picture also depends on the lure that DataManager
 * has saved. Inventory calls look the strip up afresh each time, so no pointer to it outlives a
 * scene change.
 */
#include "Manager/ItemManager.h"

#include "Common/CsvData.h"
#include "Common/CsvManager.h"
#include "Common/Item.h"
#include "Constants/Constants.h"
#include "Constants/CsvConstants.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "Layers/ItemListLayer.h"
#include "Scenes/GameScene.h"

ItemManager* ItemManager::getInstance() {
    static ItemManager* instance = [] {
        auto* manager = new ItemManager();
        if (!manager->init()) {
            delete manager;
            return static_cast<ItemManager*>(nullptr);
        }
        return manager;
    }();
    return instance;
}

// Without an item table the manager still starts, with an empty list; getItem() then logs and
// returns null for whatever id it is given.
bool ItemManager::init() {
    if (!engine::Node::init()) return false;
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return true;
    // The position in items_ is the row position, and getItem() depends on it. The rows must
    // therefore run from 1001 upwards without gaps or swaps, or ids would lead to the wrong
    // records.
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) items_.pushBack(Item::createWithId(id));
    return true;
}

Item* ItemManager::getItem(ItemType type) const {
    // KEY is 1009, so its index is 8, the ninth row. NONE gives -1001, which the range check below
    // turns away before the conversion to an unsigned index.
    const long index = static_cast<long>(type) - FIRST_ITEM_ID;
    if (index < 0 || index >= static_cast<long>(items_.size())) {
        engine::log("ItemManager::getItem: no item row for id %d", static_cast<int>(type));
        return nullptr;
    }
    return items_[static_cast<std::size_t>(index)];
}

// Uses fixed names and not the table, so a new item id needs a case here as well as a row; without
// the case it gets the gull's picture.
std::string ItemManager::getItemFileName(ItemType type) const {
    namespace Image = Constants::ImageFileName;
    switch (type) {
    case NONE: return "";
    case YARN: return Image::YARN;
    case FRYING_PAN: return Image::FRYING_PAN;
    case LURE_1: return Image::LURE_1;
    case LURE_2: return Image::LURE_2;
    case LURE_3: return Image::LURE_3;
    case DISC_1: return Image::DISC_1;
    case DISC_2: return Image::DISC_2;
    case BRANCH: return Image::BRANCH;
    case KEY: return Image::KEY;
    case SPANNER: return Image::SPANNER;
    case SCREWDRIVER: return Image::DRIVER;
    case HAMMER: return Image::TONKACHI;
    case REMOTE: return Image::REMOTE;
    case BATTERY: return Image::BATTERY;
    case FLASHLIGHT: return Image::LIGHT;
    case BOTTLE: return Image::BOTTLE;
    case HANDLE: return Image::HANDLE;
    // The one case whose answer can change during play, because it follows the saved lure.
    case FISHING_ROD: return getFishingRodFileName();
    case FISH: return Image::FISH;
    case TREASURE: return Image::TREASURE;
    case BINOCULARS: return Image::BINOCULARS;
    }
    // Reached by ids that have no enumerator, such as 1022, which callers can make by casting a
    // number to ItemType.
    return Image::GULL;
}

std::string ItemManager::getFishingRodFileName() const {
    namespace Image = Constants::ImageFileName;
    // The saved value is a plain item id: 1003, 1004 or 1005 picks a rod with that lure. Other
    // values, including the 0 of a new game, give the bare rod.
    switch (DataManager::getInstance()->getCurrentLureType()) {
    case LURE_1: return Image::FISHING_ROD_LUER_1;
    case LURE_2: return Image::FISHING_ROD_LUER_2;
    case LURE_3: return Image::FISHING_ROD_LUER_3;
    default: return Image::FISHING_ROD;
    }
}

// The facade reaches the strip through the current layer, tested to be the
// play scene; on any other scene (or before the strip exists) it does nothing.
ItemListLayer* ItemManager::getItemListLayer() const {
    GameScene* scene = GameScene::fromCurrentLayer();
    return scene ? scene->getItemListLayer() : nullptr;
}

void ItemManager::addItem(ItemType type) {
    if (ItemListLayer* strip = getItemListLayer()) strip->addItem(type, true);
}

void ItemManager::removeItem(ItemType type) {
    if (ItemListLayer* strip = getItemListLayer()) strip->removeItem(type, true);
}

// NONE is the answer both off the play scene and before the strip exists, so callers need no check
// of their own.
ItemManager::ItemType ItemManager::getCurrentItemType() const {
    ItemListLayer* strip = getItemListLayer();
    return strip ? strip->getCurrentItemType() : NONE;
}

int ItemManager::getCurrentItemCount() const {
    ItemListLayer* strip = getItemListLayer();
    return strip ? strip->getCurrentItemCount() : 0;
}

void ItemManager::setVisible(ItemType type, bool visible) {
    if (ItemListLayer* strip = getItemListLayer()) strip->setVisible(type, visible);
}

void ItemManager::loadTexture() {
    if (ItemListLayer* strip = getItemListLayer()) strip->loadTexture();
}
