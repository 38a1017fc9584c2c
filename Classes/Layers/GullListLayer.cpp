/*
 * Keeps a counter picture in step with the number of obtained items whose id is above a fixed
 * bound, and starts the ending when that number equals gingerMax_. The count is not stored:
 * getGingerCount() works it out from the item table at each call, so addGinger() has to mark the
 * item obtained before it refreshes the picture or tests for the end.
 */
#include "Layers/GullListLayer.h"

#include "Common/Condition.h"
#include "Common/CsvManager.h"
#include "Common/Item.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/CsvConstants.h"
#include "Layers/ItemViewLayer.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "engine/scene/Create.h"

namespace {

// Exclusive bound: an item with id 1021 is not counted and one with 1022 is.
constexpr int kLastItemId = 1021;
constexpr float kEndingBlock = 2.0f;
constexpr float kEndingMusicFade = 2.0f;
constexpr float kEndingDelay = 1.0f;
constexpr int kViewerZ = 0;

const std::string& layoutName() { return Constants::GullListLayer::NAME; }

bool isCleared() {
    Condition* cleared = ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR);
    // A missing row reads as complete, like every missing row.
    return cleared ? cleared->isComplate() : true;
}

}  // namespace

GullListLayer* GullListLayer::create() { return engine::initAndAutorelease(new GullListLayer()); }

bool GullListLayer::init() {
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;

    engine::Node* root = engine::ui::loadLayout(layoutName());
    auto* layer = Orvek::findChild<engine::ui::ImageWidget>(root, Constants::GullListLayer::LAYER, layoutName());
    label_ = Orvek::findChild<engine::ui::ImageWidget>(layer, Constants::GullListLayer::LABEL, layoutName());
    showCount();

    setContentSize(layer->contentSize());
    setPosition(HEADER_X, HEADER_Y);
    addChild(root);

    // Decided once, at creation; finishing the game later does not by itself show a layer that
    // exists already.
    setVisible(isCleared());
    return true;
}

void GullListLayer::showCount() { label_->loadPicture(Constants::GullListLayer::NUMBER(getGingerCount())); }

int GullListLayer::getGingerCount() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return 0;
    int count = 0;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        Item* item = Item::createWithId(id);
        if (item && item->getItemId() > kLastItemId && item->isGet()) ++count;
    }
    return count;
}

void GullListLayer::addGinger(LocationType location) {
    // The location's number is used directly as the item type, so both enums must give a gull the
    // same value.
    if (Item* gull = ItemManager::getInstance()->getItem(static_cast<ItemManager::ItemType>(location))) {
        gull->obtainItem();
        CsvManager::getInstance()->saveAll();
    }
    // The counter rises before the viewer opens.
    showCount();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f);

    Orvek::Scene* current = SceneManager::getInstance()->currentLayer;
    if (!current) return;
    if (ItemViewLayer* viewer = ItemViewLayer::createWithItemType(static_cast<ItemManager::ItemType>(location)))
        current->addChild(viewer, kViewerZ);

    if (getGingerCount() != gingerMax_) return;
    GameManager* game = GameManager::getInstance();
    // The 2 s block is longer than the 1 s delay below, so it still holds when the scene change is
    // requested; the 2 s music fade is then about half done.
    game->createTouchBlockLayer(kEndingBlock);
    game->beginIgnoringInteractionEvents(kEndingBlock);
    SoundManager::getInstance()->stopMusic(kEndingMusicFade);
    // The callback captures nothing, so it does not depend on this layer still existing when the
    // delay ends.
    current->runAction(engine::Sequence::create({engine::Delay::create(kEndingDelay), engine::Call::create([] {
                                                     SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
                                                 })}));
}
