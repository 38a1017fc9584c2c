/*
 * Sends a tap on the shown item down one of two paths, crafting first, by comparing type_ with the
 * item selected in ItemManager. Crafting turns type_ into FISHING_ROD, so the same view then goes
 * to the lure path on its next tap. The attached lure is not held in this object: it is saved
 * through DataManager and read back by storedLure(), which both refuses a second lure and picks
 * the picture. That is why setLuer() saves before it asks for the file name.
 */
#include "Layers/FishingRodLayer.h"

#include "Constants/Constants.h"
#include "Manager/DataManager.h"

namespace {

// Takes an int so that storedLure() can test the raw stored number before casting it to the enum.
bool isLure(int type) { return type == ItemManager::LURE_1 || type == ItemManager::LURE_2 || type == ItemManager::LURE_3; }

}  // namespace

FishingRodLayer* FishingRodLayer::createWithItemType(ItemManager::ItemType type) {
    auto* layer = new FishingRodLayer();
    if (layer->initWithItemType(type)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool FishingRodLayer::initWithItemType(ItemManager::ItemType type) {
    if (!ItemLayer::init()) return false;
    type_ = type;
    loadPicture(ItemManager::getInstance()->getItemFileName(type));
    setWidgetEvent(this, [this] {
        if (isLogicalChoice()) {
            createFishingRod();
        } else {
            setLuer();
        }
    });
    return true;
}

bool FishingRodLayer::isLogicalChoice() const {
    const ItemManager::ItemType selected = ItemManager::getInstance()->getCurrentItemType();
    return (selected == ItemManager::BRANCH && type_ == ItemManager::YARN) ||
           (selected == ItemManager::YARN && type_ == ItemManager::BRANCH);
}

void FishingRodLayer::createFishingRod() {
    ItemManager* items = ItemManager::getInstance();
    items->removeItem(ItemManager::YARN);
    items->removeItem(ItemManager::BRANCH);
    items->addItem(ItemManager::FISHING_ROD);
    type_ = ItemManager::FISHING_ROD;
    changeTexture(items->getItemFileName(ItemManager::FISHING_ROD), nullptr);
}

ItemManager::ItemType FishingRodLayer::storedLure() {
    const int stored = DataManager::getInstance()->getCurrentLureType();
    if (isLure(stored)) return static_cast<ItemManager::ItemType>(stored);
    // Only a damaged store holds anything else; it must not keep every lure off the rod.
    if (stored != ItemManager::NONE) engine::log("FishingRodLayer: stored lure %d names no lure; the rod is taken as bare", stored);
    return ItemManager::NONE;
}

bool FishingRodLayer::canAttachLure() const {
    if (storedLure() != ItemManager::NONE) return false;
    const ItemManager::ItemType selected = ItemManager::getInstance()->getCurrentItemType();
    return (isLure(type_) && selected == ItemManager::FISHING_ROD) ||
           (isLure(selected) && type_ == ItemManager::FISHING_ROD);
}

void FishingRodLayer::setLuer() {
    if (!canAttachLure()) return;
    ItemManager* items = ItemManager::getInstance();
    // Worked out before removeItem(), so the lure saved and the lure removed are the same one
    // whatever removal does to the selection. With the rod shown and LURE_2 selected this gives
    // the selected item; with LURE_2 shown and the rod selected it gives type_. Both are LURE_2.
    const ItemManager::ItemType lure = type_ == ItemManager::FISHING_ROD ? items->getCurrentItemType() : type_;
    DataManager::getInstance()->saveCurrentLureType(lure);
    items->removeItem(lure);
    changeTexture(getFileName(), [] { ItemManager::getInstance()->loadTexture(); });
}

std::string FishingRodLayer::getFileName() {
    switch (storedLure()) {
    case ItemManager::LURE_1: return Constants::ImageFileName::FISHING_ROD_LUER_1;
    case ItemManager::LURE_2: return Constants::ImageFileName::FISHING_ROD_LUER_2;
    case ItemManager::LURE_3: return Constants::ImageFileName::FISHING_ROD_LUER_3;
    default: return "";
    }
}
