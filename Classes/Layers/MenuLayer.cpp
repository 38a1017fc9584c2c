/*
 * Shows the in-game menu over a darkening veil and wires its buttons to the hint, restart,
 * settings and title actions. The lifetime of the layer drives shared state: construction raises
 * the menu flag and hides the ad panels, destruction lowers the flag and normally brings the
 * panels back. The layer's tag carries the one exception, a departure for the title, from the
 * button handler to the destructor. Closing fades everything out first and removes the layer at
 * the end.
 */
#include "Layers/MenuLayer.h"

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "Layers/SettingLayer.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/TitleScene.h"
#include "engine/scene/Create.h"

namespace {

constexpr float kYesVolume = 0.5f;
constexpr float kNoVolume = 0.8f;
constexpr float kFadeSeconds = 0.5f;
constexpr std::uint8_t kVeilOpacity = 204;
constexpr float kOpeningBlock = 0.5f;
// Longer than the closing fade of 0.5 seconds, so touches stay blocked until the menu is removed.
constexpr float kClosingBlock = 0.6f;
constexpr float kRetryBlock = 1.0f;
constexpr float kPanelsHiddenAfterClose = 0.2f;
constexpr int kPicturesZ = 3;

const char* const kBanner = "banner";
const char* const kPrivacyPicture = "res/yszc.png";
const char* const kTermsPicture = "res/cxx.png";
const char* const kServicePicture = "res/kfqq.png";

const std::string& layoutName() { return Constants::MenuLayer::NAME; }

void playYes() { SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, kYesVolume); }

// Builds a delayed call. The caller must run it on a node, and the delay counts only while that
// node runs its actions.
engine::Sequence* after(float seconds, std::function<void()> fn) {
    return engine::Sequence::create({engine::Delay::create(seconds), engine::Call::create(std::move(fn))});
}

}  // namespace

// Done here and not in init, so that it pairs with the destructor: the flag holds as long as the
// object exists, including the closing fade.
MenuLayer::MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(false);
    // Leaving for the title shows no panels on the way out.
    if (tag() != LEAVING_TAG) AdManager::getInstance()->showPanelView();
}

MenuLayer* MenuLayer::create() { return engine::initAndAutorelease(new MenuLayer()); }

bool MenuLayer::init() {
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;

    root_ = engine::ui::loadLayout(layoutName());
    addChild(root_);

    // Marks the menu as open. The back button replaces this tag, and the destructor reads it.
    setTag(OPEN_TAG);
    playYes();

    using engine::ui::Widget;
    close_ = Orvek::findChild<Widget>(root_, Constants::MenuLayer::CLOSE, layoutName());
    back_ = Orvek::findChild<Widget>(root_, Constants::MenuLayer::BACK, layoutName());
    hint_ = Orvek::findChild<Widget>(root_, Constants::MenuLayer::HINT, layoutName());
    otherApp_ = Orvek::findChild<Widget>(root_, Constants::MenuLayer::OTHER_APP, layoutName());
    share_ = Orvek::findChild<Widget>(root_, Constants::MenuLayer::SHARE, layoutName());
    review_ = Orvek::findChild<Widget>(root_, Constants::MenuLayer::REVIEW, layoutName());
    retry_ = Orvek::findChild<Widget>(root_, Constants::MenuLayer::RETRY, layoutName());
    help_ = Orvek::findChild<Widget>(root_, Constants::MenuLayer::HELP, layoutName());
    aboutAs_ = Orvek::findChild<Widget>(root_, Constants::MenuLayer::ABOUT_AS, layoutName());
    setting_ = Orvek::findChild<Widget>(root_, Constants::MenuLayer::SETTING, layoutName());
    aboutAs_->setOpacity(0);
    Orvek::findChild(root_, kBanner, layoutName())->setOpacity(0);

    // The two pictures that open the host's information pages.
    const engine::Size visible = engine::Director::instance().visibleSize();
    auto* privacy = engine::ImageMenuItem::create(kPrivacyPicture, kPrivacyPicture,
                                                  [](engine::ImageMenuItem*) { NativeLauncher::showYSZC(); });
    auto* terms = engine::ImageMenuItem::create(kTermsPicture, kTermsPicture,
                                                [](engine::ImageMenuItem*) { NativeLauncher::showcxx(); });
    if (privacy && terms) {
        // Positions of the items are relative to the menu that holds them. At a visible height of
        // 1136 the menu sits at y 568 - 250 = 318 and this item at 568 - 450 = 118 inside it.
        terms->setPosition(0, visible.height / 2 - 450);
        if (engine::ImageMenu* pictures = engine::ImageMenu::create({privacy, terms})) {
            pictures->setAnchorPoint({0.5f, 0.5f});
            pictures->setPosition(visible.width / 2, visible.height / 2 - 250);
            addChild(pictures, kPicturesZ);
        }
        if (engine::Sprite* service = engine::Sprite::create(kServicePicture)) {
            service->setAnchorPoint({0.5f, 0.5f});
            service->setPosition(64, -80);
            // Attached to the first picture, so it moves with it. It is a plain sprite without a
            // callback of its own.
            privacy->addChild(service, kPicturesZ);
        }
    }

    root_->setOpacity(0);
    root_->runAction(engine::FadeIn::create(kFadeSeconds));

    AdManager::getInstance()->hideAllPanelView();
    GameManager::getInstance()->beginIgnoringInteractionEvents(kOpeningBlock);
    // Only the layer's own colour is faded here, from clear to 204 of 255, or 80 percent, while
    // the root fades in over the same half second.
    runAction(engine::FadeTo::create(kFadeSeconds, kVeilOpacity));

    setupButtons();
    // Without this the update method would not be called every frame.
    scheduleUpdate();
    return true;
}

void MenuLayer::update(float dt) {
    // Passes the frame time on only while the reward state is 1; in other states the menu does
    // nothing per frame.
    if (AdManager::RewardADState == 1) AdManager::getInstance()->menuupdate(dt);
}

void MenuLayer::setupButtons() {
    setWidgetEvent(close_, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, kNoVolume);
        close();
        AdManager::getInstance()->showIntersAd(100, true);
        // The action runs on this layer, which close removes after 0.5 seconds, so the delay of
        // 0.2 must stay shorter than that fade.
        runAction(after(kPanelsHiddenAfterClose, [] { AdManager::getInstance()->hideNativeMovie(); }));
    });

    setWidgetEvent(back_, [this] {
        SoundManager::getInstance()->stopMusic();
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        playYes();
        AdManager::getInstance()->hideAllPanelView();
        // Must be set before the layer is destroyed with the old scene, or the destructor would
        // show the panels during the change to the title.
        setTag(LEAVING_TAG);
    });

    setWidgetEvent(hint_, [] {
        playYes();
        ProgressManager::getInstance()->provideIncentive();
    });

    setWidgetEvent(retry_, [] {
        playYes();
        GameManager::getInstance()->beginIgnoringInteractionEvents(kRetryBlock);
        FrameLayer* box = FrameLayer::createWithText(FrameLayer::DOUBLE, MessageConstants::FrameLayer::NEW_GAME,
                                                     FrameLayer::fileName::WARNING);
        if (!box) return;
        // Nothing is erased by the tap on retry itself; the reset waits in the callback handed to
        // the box. There the data is cleared before the title is requested. The callback captures
        // nothing, so it does not depend on this menu still existing.
        box->setTouchEvent([] {
            ProgressManager::getInstance()->resetAllData();
            SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
            SoundManager::getInstance()->stopMusic();
        });
    });

    setWidgetEvent(setting_, [] {
        AdManager::getInstance()->hideNativeMovie();
        // Above the menu, which stays open underneath.
        Orvek::Scene* layer = SceneManager::getInstance()->currentLayer;
        SettingLayer* panel = SettingLayer::create();
        // Added to the current layer and not to the menu, so the panel does not fade or disappear
        // with the menu.
        if (layer && panel) layer->addChild(panel, 0);
        playYes();
    });
}

// Root and veil fade side by side for the same time. The removal comes last in the layer's own
// sequence, because it may destroy the layer.
void MenuLayer::close() {
    GameManager::getInstance()->createTouchBlockLayer(kClosingBlock);
    root_->runAction(engine::FadeOut::create(kFadeSeconds));
    runAction(engine::Sequence::create(
        {engine::FadeOut::create(kFadeSeconds), engine::Call::create([this] { removeFromParent(); })}));
}

// The buttons wired in setupButtons all pass through here, so a change affects every one of them.
void MenuLayer::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback) {
    // The same lock-ignoring, repeatable handler as the title's buttons.
    TitleScene::setWidgetEvent(widget, std::move(callback));
}

void MenuLayer::showTutorialLayer() {
    // Started before close and with a delay equal to its fade. The action runs on this layer,
    // which close removes after the same 0.5 seconds, so a longer delay would come too late.
    runAction(after(0.5f, [] { GameManager::getInstance()->showTutorialLayer(); }));
    close();
}

void MenuLayer::showFrameLayer() {
    FrameLayer* box = FrameLayer::createWithText(FrameLayer::DOUBLE, MessageConstants::FrameLayer::HINT_MOVIE,
                                                 FrameLayer::fileName::HINT);
    if (!box) return;
    // The box may lack some of its buttons, so each pointer is checked before use.
    for (engine::ui::Button* button : {box->noButton, box->yesButton})
        if (button) button->setTitleFontSize(24);
    if (box->noButton) box->noButton->setTitleText(FrameLayer::EN_NO);
    if (box->yesButton) box->yesButton->setTitleText(FrameLayer::EN_YES);
    if (box->closeButton) box->closeButton->setVisible(true);
    // The movie is not started here but by the callback given to the box.
    box->setTouchEvent([] { AdManager::getInstance()->showMovie(); });
}
