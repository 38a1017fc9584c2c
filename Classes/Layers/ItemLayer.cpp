/*
 * Gives item close-ups their shared behaviour on top of a picture widget: one fixed size, tap
 * handlers, delayed calls, a timed picture swap and the battery lid. Both the swap and the late
 * showing of an attached layout take their delay from runAfter. The lid logic is static and leaves
 * the battery's state to its callers.
 */
#include "Layers/ItemLayer.h"

#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/scene/Create.h"

namespace {

constexpr float kSwapFade = 0.5f;
constexpr float kSwapDuration = 1.0f;
constexpr float kSuccessVolume = 1.0f;
constexpr float kRootDelay = 0.5f;
constexpr float kLidVolume = 1.0f;
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kClear = 0;

}  // namespace

ItemLayer* ItemLayer::create() { return engine::initAndAutorelease(new ItemLayer()); }

bool ItemLayer::init() {
    if (!engine::ui::ImageWidget::init()) return false;
    // One size for every item, so the tap target does not depend on the picture file.
    setSizeFollowsPicture(false);
    setContentSize({PICTURE_SIZE, PICTURE_SIZE});
    setTouchEnabled(true);
    return true;
}

void ItemLayer::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> action) {
    if (!widget) return;
    widget->setTouchCallback([action = std::move(action)](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended && action) action();
    });
}

void ItemLayer::runAfter(float seconds, std::function<void()> fn) {
    runAction(engine::Sequence::create({engine::Delay::create(seconds), engine::Call::create(std::move(fn))}));
}

void ItemLayer::changeTexture(const std::string& fileName, std::function<void()> action) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    runAction(engine::Sequence::create({engine::FadeOut::create(kSwapFade),
                                        engine::Call::create([this, fileName] { loadPicture(fileName); }),
                                        engine::FadeIn::create(kSwapFade)}));
    // This timer runs beside the fades, which take 0.5 s out and 0.5 s in with the picture loaded
    // between them, so kSwapDuration has to stay twice kSwapFade. The action runs before the sound
    // and before input comes back.
    runAfter(kSwapDuration, [action = std::move(action)] {
        if (action) action();
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, kSuccessVolume);
        GameManager::getInstance()->endIgnoringInteractionEvents();
    });
}

void ItemLayer::setRootNode(engine::Node* root) {
    if (!root) return;
    root->setVisible(false);
    root->setPosition(0.0f, 0.0f);
    addChild(root);
    runAfter(kRootDelay, [root] { root->setVisible(true); });
}

void ItemLayer::tapBatteryLid(engine::ui::Widget* battery, engine::ui::Widget* lid, bool batteryIn,
                              const std::function<void()>& setBattery, const std::function<void()>& removeBattery) {
    battery->setOpacity(batteryIn ? kOpaque : kClear);
    // Opacity 0 marks a lid not yet tapped: this tap makes it 255 and ends here, so the battery is
    // reached from the next tap on.
    if (lid->opacity() == kClear) {
        lid->setOpacity(kOpaque);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, kLidVolume);
        return;
    }
    // A selected battery comes first, whatever batteryIn says. With none selected and none inside,
    // the tap does nothing.
    if (ItemManager::getInstance()->getCurrentItemType() == ItemManager::BATTERY) {
        setBattery();
    } else if (batteryIn) {
        removeBattery();
    }
}
