/*
 * Plays the opening of the chest and exchanges the items at its end. initWithItemType() collects
 * the frames and listens for taps on the layer itself; a tap with the key selected calls open(),
 * which queues the sound, the frames and the exchange from the same moment. The input block set
 * there keeps a second tap from starting it again.
 */
#include "Layers/TreasureLayer.h"

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"

namespace {

constexpr int kFrameCount = 2;
// Frame 0 runs from 0 to 4 s and frame 1 from 2 to 6 s. Frame 1 is fully in at 3 s, just as frame
// 0 starts to fade.
constexpr float kFrameInterval = 2.0f;
constexpr float kFrameFade = 1.0f;
constexpr float kFrameHold = 2.0f;
constexpr float kLidSoundDelay = 2.5f;
constexpr float kLidVolume = 1.0f;
// When the last frame has gone the chest turns into the disc (a one-second swap).
constexpr float kDiscAt = 6.0f;

const std::string& layoutName() { return Constants::TreasureLayer::NAME; }

}  // namespace

TreasureLayer* TreasureLayer::createWithItemType(ItemManager::ItemType type) {
    auto* layer = new TreasureLayer();
    if (layer->initWithItemType(type)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool TreasureLayer::initWithItemType(ItemManager::ItemType type) {
    if (!ItemLayer::init()) return false;
    type_ = type;
    engine::Node* root = engine::ui::loadLayout(layoutName());
    setRootNode(root);
    loadPicture(ItemManager::getInstance()->getItemFileName(type));
    // Tag 1 becomes frames_[0], and open() works out the start times from this order.
    for (int tag = 1; tag <= kFrameCount; ++tag) frames_.pushBack(Orvek::findChildByTag(root, tag, layoutName()));
    setWidgetEvent(this, [this] {
        if (ItemManager::getInstance()->getCurrentItemType() == ItemManager::KEY) open();
    });
    return true;
}

void TreasureLayer::open() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, kLidVolume, kLidSoundDelay);
    // Lifted by the picture swap at the end.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        engine::Node* frame = frames_[i];
        frame->runAction(engine::Sequence::create(
            {engine::Delay::create(kFrameInterval * static_cast<float>(i)), engine::FadeIn::create(kFrameFade),
             engine::Delay::create(kFrameHold), engine::FadeOut::create(kFrameFade),
             engine::Call::create([frame] { frame->removeFromParent(); })}));
    }
    // The exchange comes at 6 s, and the one-second swap brings the end to 7 s, which is
    // OPEN_DURATION.
    runAfter(kDiscAt, [this] {
        ItemManager* items = ItemManager::getInstance();
        items->removeItem(ItemManager::KEY);
        items->removeItem(ItemManager::TREASURE);
        items->addItem(ItemManager::DISC_2);
        changeTexture(items->getItemFileName(ItemManager::DISC_2), nullptr);
    });
}
