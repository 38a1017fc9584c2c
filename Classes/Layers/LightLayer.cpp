/*
 * Runs the flashlight close-up: a tap on the front shows the back, and a tap on the lid either
 * puts the battery in or takes it out. The picture is chosen once, from the saved light flag,
 * while the layer is built; later changes only switch widgets and the flag. setBattery and
 * removeBattery are the two places here that write the flag, and the destructor reads it to decide
 * whether the item itself is removed.
 */
#include "Layers/LightLayer.h"

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/ObjectLayer.h"

namespace {

// Outlasts the whole insertion, 0.5 fade in + 1.0 hold + 1.0 fade out = 2.5 seconds, so input
// returns only after the back is put away.
constexpr float kBatteryBlock = 3.0f;
constexpr float kBatteryFade = 0.5f;
constexpr float kBackHold = 1.0f;
constexpr float kBackFade = 1.0f;
constexpr float kSuccessVolume = 1.0f;

const std::string& layoutName() { return Constants::LightLayer::NAME; }

}  // namespace

LightLayer* LightLayer::createWithItemType(ItemManager::ItemType type) {
    auto* layer = new LightLayer();
    if (layer->initWithItemType(type)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LightLayer::~LightLayer() {
    if (!DataManager::getInstance()->getLightFlg() && ObjectLayer::isItemGot(ItemManager::SPANNER))
        ItemManager::getInstance()->removeItem(type_);
}

bool LightLayer::initWithItemType(ItemManager::ItemType type) {
    if (!ItemLayer::init()) return false;
    type_ = type;
    engine::Node* root = engine::ui::loadLayout(layoutName());
    setRootNode(root);

    const bool batteryIn = DataManager::getInstance()->getLightFlg();
    loadPicture(batteryIn ? Constants::ImageFileName::LIGHT_UP : Constants::ImageFileName::LIGHT);

    light_ = Orvek::findChild<engine::ui::Widget>(root, Constants::LightLayer::LIGHT, layoutName());
    back_ = Orvek::findChild<engine::ui::Widget>(root, Constants::LightLayer::BACK, layoutName());
    shine_ = Orvek::findChild<engine::ui::Widget>(root, Constants::LightLayer::SHINE, layoutName());
    // Battery and lid are looked up inside the back, not the root, so hiding the back hides them
    // too.
    battery_ = Orvek::findChild<engine::ui::Widget>(back_, Constants::LightLayer::BATTERY, layoutName());
    open_ = Orvek::findChild<engine::ui::Widget>(back_, Constants::LightLayer::OPEN, layoutName());

    shine_->setVisible(batteryIn);
    // A battery used up inside the flashlight stays in it for good.
    light_->setTouchEnabled(!ObjectLayer::isItemUsed(ItemManager::BATTERY));

    setWidgetEvent(light_, [this] { back_->setVisible(true); });
    setWidgetEvent(open_, [this] {
        tapBatteryLid(battery_, open_, DataManager::getInstance()->getLightFlg(), [this] { setBattery(); },
                      [this] { removeBattery(); });
    });
    return true;
}

void LightLayer::setBattery() {
    ProgressManager::getInstance()->complateCondition(ProgressManager::FLASHLIGHT_BATTERY);
    DataManager::getInstance()->saveLightFlg(true);
    GameManager::getInstance()->beginIgnoringInteractionEvents(kBatteryBlock);
    ItemManager* items = ItemManager::getInstance();
    // With REMOTE_BLINDS complete the battery is removed for good and the front stops taking taps,
    // so the back cannot be opened again. Otherwise it is only hidden, which lets removeBattery
    // show it again.
    if (ObjectLayer::isComplete(ProgressManager::REMOTE_BLINDS)) {
        items->removeItem(ItemManager::BATTERY);
        light_->setTouchEnabled(false);
    } else {
        items->setVisible(ItemManager::BATTERY, false);
    }
    shine_->setVisible(true);

    battery_->runAction(engine::FadeIn::create(kBatteryFade));
    runAfter(kBatteryFade, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, kSuccessVolume);
        back_->runAction(engine::Sequence::create({engine::Delay::create(kBackHold), engine::FadeOut::create(kBackFade)}));
        runAfter(kBackHold + kBackFade, [this] {
            back_->setVisible(false);
            // The fade leaves the back at opacity 0, and a tap on the front changes only its
            // visibility, so it must be made opaque again here.
            back_->setOpacity(255);
            open_->setVisible(true);
            open_->setOpacity(0);
            battery_->setOpacity(0);
        });
    });
}

void LightLayer::removeBattery() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, kSuccessVolume);
    DataManager::getInstance()->saveLightFlg(false);
    ItemManager::getInstance()->setVisible(ItemManager::BATTERY, true);
    battery_->runAction(engine::FadeOut::create(kBatteryFade));
}

// Puts the widgets in the closed, unlit state; the saved light flag is left alone.
void LightLayer::setDefault() {
    back_->setVisible(false);
    back_->setOpacity(255);
    open_->setVisible(true);
    open_->setOpacity(0);
    battery_->setOpacity(0);
    shine_->setVisible(false);
}
