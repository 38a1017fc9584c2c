#include "ObjectLayers/PondLayer.h"

#include <algorithm>
#include <vector>

#include "Common/Common.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Constants/ObjectConstants.h"
#include "Layers/FrameLayer.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::PondLayer;
namespace Image = Constants::ImageFileName;

// The strip has six slots.
// A refused cast blocks input as long as a refused pick-up.
constexpr float kRefuseSeconds = 0.2f;
constexpr float kScrewVolume = 0.5f;
constexpr float kFinishVolume = 0.7f;
// The board waits, then fades away.
constexpr float kBoardDelay = 1.0f;
constexpr float kBoardFade = 1.0f;
// Asked of the shared blocker that the last bolt has already raised: the
// bolt's earlier end is the one that lifts it.
constexpr float kOpenBlockSeconds = 1.0f;
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kClear = 0;

engine::ui::Widget* child(engine::Node* parent, const std::string& name) {
    return Orvek::findChild<engine::ui::Widget>(parent, name, Names::NAME);
}

// Each lure, what it catches and the picture of that catch.
struct Lure {
    ItemManager::ItemType lure;
    ItemManager::ItemType catchItem;
    const std::string* picture;
};

const std::vector<Lure>& lures() {
    static const std::vector<Lure> table{
        {ItemManager::LURE_1, ItemManager::BINOCULARS, &Image::FISHING_BINOCULARS},
        {ItemManager::LURE_2, ItemManager::TREASURE, &Image::FISHING_BOX},
        {ItemManager::LURE_3, ItemManager::FISH, &Image::FISHING_FISH},
    };
    return table;
}

const Lure* findLure(int type) {
    for (const Lure& entry : lures())
        if (entry.lure == type) return &entry;
    return nullptr;
}

}  // namespace

PondLayer* PondLayer::create() { return engine::initAndAutorelease(new PondLayer()); }

bool PondLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;

    engine::Node* root = engine::ui::loadLayout(Names::NAME);
    addChild(root);
    engine::ui::Widget* front = child(root, ObjectConstants::ObjectLayer::FRONT);
    points.pushBack(front);

    const bool spannerGot = isItemGot(ItemManager::SPANNER);
    const bool spannerUsed = isItemUsed(ItemManager::SPANNER);
    penguin_ = child(front, Names::PENGUIN);
    board_ = child(front, Names::BOARD);
    mark_ = child(front, Names::MARK);
    // Once the board has been taken away it is gone for good, and so is the
    // place to fish from.
    board_->setVisible(!spannerUsed);
    penguin_->setVisible(isComplete(ProgressManager::LIVING_PENGUIN));

    setWidgetEvent(mark_, [this] {
        if (ObjectLayer* picture = createDummyObjectLayer(Image::FISHING_MARK)) {
            addChild(picture);
        } else {
            engine::log("PondLayer: the fishing mark picture could not be opened");
        }
    });
    setGullFamily(GullListLayer::POND, child(front, Constants::GullListLayer::GULL));
    setWidgetEvent(board_, [this] { onBoardTap(); });

    for (int i = 1; i <= boltCount_; ++i) {
        engine::ui::Widget* bolt = child(front, Orvek::Common::to_string(i));
        bolt->setTouchEnabled(spannerGot);
        bolt->setOpacity(spannerUsed ? kClear : kOpaque);
        bolts_.pushBack(bolt);
        setupBolt(bolt);
    }

    show();
    return true;
}

void PondLayer::loadLayer() {}

void PondLayer::setupBolt(engine::ui::Widget* bolt) {
    setWidgetEvent(bolt, [this, bolt] {
        if (ItemManager::getInstance()->getCurrentItemType() != ItemManager::SPANNER) return;
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCWREW, kScrewVolume);
        GameManager::getInstance()->beginIgnoringInteractionEvents(BOLT_SECONDS);
        bolt->setTouchEnabled(false);
        bolt->runAction(engine::FadeOut::create(BOLT_SECONDS));
        if (isOpen()) open();
    });
}

bool PondLayer::isOpen() const {
    return std::none_of(bolts_.begin(), bolts_.end(),
                        [](const engine::ui::Widget* bolt) { return bolt->isTouchEnabled(); });
}

void PondLayer::open() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(kOpenBlockSeconds);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f, kBoardDelay);
    // The board stays visible at opacity 0: it still takes the cast in this visit.
    board_->runAction(
        engine::Sequence::create({engine::Delay::create(kBoardDelay), engine::FadeOut::create(kBoardFade)}));
    ItemManager::getInstance()->removeItem(ItemManager::SPANNER);
}

void PondLayer::onBoardTap() {
    ItemManager* items = ItemManager::getInstance();
    if (items->getCurrentItemType() != ItemManager::FISHING_ROD) return;
    const int stored = DataManager::getInstance()->getCurrentLureType();
    if (stored == ItemManager::NONE) return;
    if (!findLure(stored)) {
        engine::log("PondLayer: the stored lure %d is no lure; nothing is cast", stored);
        return;
    }
    // The catch would go into a full strip and show nowhere: nothing is
    // cast, and the lure stays on the rod.
    if (refuseWhenStripFull()) {
        touchBlock(kRefuseSeconds);
        return;
    }
    fishing();
}

void PondLayer::fishing() {
    const ItemManager::ItemType lure = getCurrentLure();
    if (lure == ItemManager::NONE) return;
    ItemManager* items = ItemManager::getInstance();
    const std::vector<std::string> pictures{Image::FISHING, getFileName()};
    // Already used up when it was put on the rod; this only makes sure.
    items->removeItem(lure);
    SoundManager* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::WATER_DROP, 1.0f);
    sound->soundEffect(SoundManager::fileName::FISHING_FINISH, kFinishVolume, FISHING_INTERVAL);
    // The catch comes first and the lure is cleared after it: should the game
    // stop in between, the lure is still on the rod and a new cast brings the
    // catch.
    fadeAnimation(points.at(0), pictures, FISHING_INTERVAL, [lure] {
        ItemManager* strip = ItemManager::getInstance();
        strip->addItem(getCatch(lure));
        DataManager::getInstance()->saveCurrentLureType(ItemManager::NONE);
        if (!canFishing()) strip->removeItem(ItemManager::FISHING_ROD);
    });
}

bool PondLayer::canFishing() {
    return std::any_of(lures().begin(), lures().end(), [](const Lure& entry) { return !isItemUsed(entry.lure); });
}

ItemManager::ItemType PondLayer::getCurrentLure() {
    const Lure* entry = findLure(DataManager::getInstance()->getCurrentLureType());
    return entry ? entry->lure : ItemManager::NONE;
}

ItemManager::ItemType PondLayer::getCatch(ItemManager::ItemType lure) {
    const Lure* entry = findLure(lure);
    return entry ? entry->catchItem : ItemManager::NONE;
}

std::string PondLayer::getFileName() {
    const Lure* entry = findLure(DataManager::getInstance()->getCurrentLureType());
    return entry ? *entry->picture : std::string();
}
