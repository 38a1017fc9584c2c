/*
 * Runs a close-up whose behaviour hangs on three pieces of state: type_ (bottle or remote), the
 * saved battery flag and the blinds condition. A tap on remote_ reads them and shows the display,
 * breaks the bottle or shows the back; from there the lid handles the battery and the display's
 * button closes the blinds. The longer sequences block input for a fixed time and queue their
 * steps with runAfter, so delays and block lengths have to be changed together.
 */
#include "Layers/RemoteLayer.h"

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Scenes/GameScene.h"

namespace {

// Has to outlast the steps of setBattery(): a 0.5 s fade, a 1 s hold and a 1 s fade put
// setDefault() at 2.5 s, half a second before input returns.
constexpr float kBatteryBlock = 3.0f;
constexpr float kBatteryFade = 0.5f;
constexpr float kBackHold = 1.0f;
constexpr float kBackFade = 1.0f;
constexpr float kSuccessVolume = 1.0f;

// Breaking the bottle, times from the tap.
constexpr float kHammerFade = 1.0f;
constexpr float kVeilAt = 2.0f;
constexpr float kGlassSoundDelay = 2.5f;
constexpr float kVeilFade = 2.0f;
constexpr float kRemoteAt = 6.0f;
// The veil lifts from 6 to 8 s, so the items change just as it has gone, one second before the 9 s
// block ends.
constexpr float kBrokenAt = 8.0f;

// Closing the blinds, times from the tap.
constexpr float kPowerVolume = 0.4f;
constexpr float kBlindsClosedAt = 2.0f;
constexpr int kBlindCount = 2;
constexpr float kBlindInterval = 2.0f;
// Picture i starts to fade in at 2 i + 1 s: picture 0 runs from 1 to 5 s, picture 1 from 3 to 7 s,
// the end of BLIND_DURATION. At 4 s picture 1 is fully in just as picture 0 starts to go, so the
// cover has no gap.
constexpr float kBlindFirstAt = 1.0f;
constexpr float kBlindFade = 1.0f;
constexpr float kBlindHold = 2.0f;

const std::string& layoutName() { return Constants::RemoteLayer::NAME; }

}  // namespace

// The layer comes back autoreleased, so the caller has to add it to a parent or retain it. A
// failed init is deleted here and gives null.
RemoteLayer* RemoteLayer::createWithItemType(ItemManager::ItemType type) {
    auto* layer = new RemoteLayer();
    if (layer->initWithItemType(type)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

RemoteLayer::~RemoteLayer() {
    if (!ObjectLayer::isComplete(ProgressManager::REMOTE_BLINDS)) return;
    ItemManager* items = ItemManager::getInstance();
    if (ObjectLayer::isItemUsed(ItemManager::BATTERY)) items->removeItem(type_);
    if (!DataManager::getInstance()->getRemoteFlg()) items->removeItem(type_);
}

bool RemoteLayer::initWithItemType(ItemManager::ItemType type) {
    if (!ItemLayer::init()) return false;
    type_ = type;
    engine::Node* root = engine::ui::loadLayout(layoutName());
    setRootNode(root);
    loadPicture(ItemManager::getInstance()->getItemFileName(type));

    remote_ = Orvek::findChild<engine::ui::Widget>(root, Constants::RemoteLayer::REMOTE, layoutName());
    back_ = Orvek::findChild<engine::ui::Widget>(root, Constants::RemoteLayer::BACK, layoutName());
    display_ = Orvek::findChild<engine::ui::Widget>(root, Constants::RemoteLayer::DISPLAY, layoutName());
    bottleTonkachi_ = Orvek::findChild<engine::ui::Widget>(root, Constants::RemoteLayer::BOTTLE_TONKACHI, layoutName());
    black_ = Orvek::findChild<engine::ui::Widget>(root, Constants::RemoteLayer::BLACK, layoutName());
    // Looked up below back_, as the button is below display_, so those two have to be found first.
    battery_ = Orvek::findChild<engine::ui::Widget>(back_, Constants::RemoteLayer::BATTERY, layoutName());
    open_ = Orvek::findChild<engine::ui::Widget>(back_, Constants::RemoteLayer::OPEN, layoutName());
    button_ = Orvek::findChild<engine::ui::Widget>(display_, Constants::RemoteLayer::BUTTON, layoutName());

    // Inside the bottle the remote's button is unseen but still takes the tap.
    remote_->setOpacity(type == ItemManager::REMOTE ? 255 : 0);
    setupButtons();
    return true;
}

void RemoteLayer::setupButtons() {
    button_->setVisible(!ObjectLayer::isComplete(ProgressManager::REMOTE_BLINDS));
    setWidgetEvent(remote_, [this] {
        const bool blindsOpen = !ObjectLayer::isComplete(ProgressManager::REMOTE_BLINDS);
        // With the battery in and the blinds open the remote shows its display. Without the
        // battery, or once the blinds are closed, it shows its back. A bottle tapped without the
        // hammer matches no branch, and nothing happens.
        if (DataManager::getInstance()->getRemoteFlg() && blindsOpen && type_ == ItemManager::REMOTE) {
            display_->setVisible(true);
        } else if (type_ == ItemManager::BOTTLE && ItemManager::getInstance()->getCurrentItemType() == ItemManager::HAMMER) {
            breakBottle();
        } else if (type_ == ItemManager::REMOTE) {
            back_->setVisible(true);
        }
    });
    setWidgetEvent(open_, [this] {
        // The flag is read at the tap, not when the listener is set, so it takes in a battery put
        // in or removed meanwhile.
        tapBatteryLid(battery_, open_, DataManager::getInstance()->getRemoteFlg(), [this] { setBattery(); },
                      [this] { removeBattery(); });
    });
    setWidgetEvent(button_, [this] { closeBilnd(); });
}

void RemoteLayer::setBattery() {
    DataManager::getInstance()->saveRemoteFlg(true);
    GameManager::getInstance()->beginIgnoringInteractionEvents(kBatteryBlock);
    ItemManager* items = ItemManager::getInstance();
    // Once the spanner has been got the battery leaves the items; before that it is only hidden,
    // so that removeBattery() can show it again.
    if (ObjectLayer::isItemGot(ItemManager::SPANNER)) {
        items->removeItem(ItemManager::BATTERY);
    } else {
        items->setVisible(ItemManager::BATTERY, false);
    }

    battery_->runAction(engine::FadeIn::create(kBatteryFade));
    runAfter(kBatteryFade, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, kSuccessVolume);
        back_->runAction(engine::Sequence::create({engine::Delay::create(kBackHold), engine::FadeOut::create(kBackFade)}));
        runAfter(kBackHold + kBackFade, [this] { setDefault(); });
    });
}

void RemoteLayer::removeBattery() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, kSuccessVolume);
    // With the flag cleared, the next tap on the remote shows the back again instead of the
    // display.
    DataManager::getInstance()->saveRemoteFlg(false);
    ItemManager::getInstance()->setVisible(ItemManager::BATTERY, true);
    battery_->runAction(engine::FadeOut::create(kBatteryFade));
}

void RemoteLayer::breakBottle() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(BREAK_DURATION);
    // The steps run on the close-up; the nodes only fade.
    bottleTonkachi_->runAction(engine::FadeIn::create(kHammerFade));
    runAfter(kVeilAt, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::BREAK_GLASS, kSuccessVolume, kGlassSoundDelay);
        black_->runAction(engine::FadeIn::create(kVeilFade));
    });
    runAfter(kRemoteAt, [this] {
        // The veil is full here, so the picture and the remote change unseen. type_ changes with
        // them, which sends later taps to the remote's branches instead of the bottle's.
        bottleTonkachi_->setVisible(false);
        remote_->setOpacity(255);
        type_ = ItemManager::REMOTE;
        loadPicture(ItemManager::getInstance()->getItemFileName(ItemManager::REMOTE));
        black_->runAction(engine::FadeOut::create(kVeilFade));
    });
    runAfter(kBrokenAt, [] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, kSuccessVolume);
        ItemManager* items = ItemManager::getInstance();
        items->removeItem(ItemManager::HAMMER);
        items->removeItem(ItemManager::BOTTLE);
        items->addItem(ItemManager::REMOTE);
    });
}

void RemoteLayer::closeBilnd() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(BLIND_DURATION);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::REMOCOM_ON, kPowerVolume);

    Orvek::Scene* current = SceneManager::getInstance()->currentLayer;
    engine::Weak<Orvek::Scene> remembered(current);
    // The scene is held weakly because it may be gone 2 s later. A null pointer stays null through
    // the cast, so the condition is completed all the same and just the rebuild is skipped.
    runAfter(kBlindsClosedAt, [remembered] {
        ProgressManager::getInstance()->complateCondition(ProgressManager::REMOTE_BLINDS);
        // Every open room view shows the closed blinds at once.
        if (auto* play = dynamic_cast<GameScene*>(remembered.get()))
            for (ObjectLayer* view : play->getObjectLayers()) view->loadLayer();
    });
    button_->setVisible(false);

    // The condition step above is already queued, so without a scene the blinds still close; there
    // is just nowhere to put the pictures.
    if (!current) return;
    const engine::Size window = engine::Director::instance().visibleSize();
    for (int i = 0; i < kBlindCount; ++i) {
        engine::ui::ImageWidget* blind =
            engine::ui::ImageWidget::create(i == 0 ? Constants::ImageFileName::BLIND_1 : Constants::ImageFileName::BLIND_2);
        if (!blind) continue;
        blind->setPosition(window.width / 2.0f, window.height / 2.0f);
        blind->setOpacity(0);
        // The pictures belong to the scene, not to this close-up, with the second one above the
        // first.
        current->addChild(blind, BLIND_Z + i);
        blind->runAction(engine::Sequence::create(
            {engine::Delay::create(kBlindInterval * static_cast<float>(i) + kBlindFirstAt), engine::FadeIn::create(kBlindFade),
             engine::Delay::create(kBlindHold), engine::FadeOut::create(kBlindFade),
             engine::Call::create([blind] { blind->removeFromParent(); })}));
    }
}

void RemoteLayer::setDefault() {
    back_->setVisible(false);
    // The fade in setBattery() left the back at opacity 0. It gets full opacity again while
    // hidden, so that the next setVisible(true) really shows it.
    back_->setOpacity(255);
    open_->setVisible(true);
    // Unseen through opacity rather than setVisible(false), so the lid still takes the tap.
    open_->setOpacity(0);
    battery_->setOpacity(0);
}
