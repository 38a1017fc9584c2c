/*
 * Plays one of two endings, chosen once at the start of init() from the gull count, and wires the
 * taps that lead out of it. init() calls createButtons(), which picks the two panels of the ending
 * and then starts runAnimation(), at whose end the second panel becomes touchable. A tap on that
 * panel enters showNextLayer(), which either goes to the title or fades in the frame and hands on
 * to showFrameLayer(). Timed action sequences link the steps, so the delays above the class code
 * depend on one another.
 */
#include "Scenes/ClearScene.h"

#include "Common/CsvManager.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "Layers/GullListLayer.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/scene/Create.h"

const std::string ClearScene::EN_REVIEW_MESSAGE;

namespace {

const std::string& layoutName() { return Constants::ClearScene::NAME; }

// The music waits for the fade from the play scene.
constexpr float kMusicDelay = 2.0f;
constexpr float kZoomWait = 2.0f;
constexpr float kZoomOut = 8.0f;
constexpr float kZoomOutScale = 0.5f;
constexpr float kZoomIn = 0.2f;
constexpr float kZoomInScale = 1.3f;
// Where the background moves during the 0.2 s zoom in of the gull ending; the ordinary ending
// zooms in place.
const engine::Vec2 kGullEndingPosition{-523, 1600};
constexpr float kSecondPanelWait = 2.0f;
constexpr float kSecondPanelFade = 1.0f;
constexpr float kSecondPanelTouch = 4.0f;  // after the zoom back in starts
constexpr float kCatDelay = 3.0f;
constexpr float kButtonVolume = 0.7f;
constexpr float kReviewDelay = 1.0f;
constexpr float kFrameFade = 1.0f;
constexpr float kFrameWait = 1.0f;
constexpr float kMessageDelay = 2.0f;
constexpr float kReviewPanelFade = 1.0f;
// The store page of another game of the studio.
const std::string& reviewLink() { return NativeLauncher::Url::APP_2; }

// Each entry is dereferenced, so the list must not hold a null widget.
void setButtonsTouch(std::initializer_list<engine::ui::Widget*> widgets, bool enabled) {
    for (engine::ui::Widget* widget : widgets) widget->setTouchEnabled(enabled);
}

}  // namespace

ClearScene* ClearScene::create() { return engine::initAndAutorelease(new ClearScene()); }

bool ClearScene::init() {
    if (!Orvek::Scene::init()) return false;

    // Counted before anything below resets the hunt.
    allGulls_ = GullListLayer::getGingerCount() == GullListLayer::GULL_COUNT;
    // Chooses the panels by allGulls_, so the count has to be taken first. It also starts the
    // animation.
    createButtons();

    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    // The current layer is still the play scene, which keeps running during
    // the fade: its music fades out there.
    SoundManager::getInstance()->stopMusic();

    // Both changes come before saveAll(), so the save already holds the cleared game and the
    // restarted hunt if the player quits during the ending.
    ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
    ProgressManager::getInstance()->resetGingerBread();
    CsvManager::getInstance()->saveAll();

    runAction(engine::Sequence::create({engine::Delay::create(kMusicDelay), engine::Call::create([] {
                                            SoundManager::getInstance()->play(SoundManager::fileName::BGM_STAGE_CLEAR,
                                                                              SoundManager::BGM_CLEAR_VOLUME);
                                        })}));
    return true;
}

void ClearScene::createButtons() {
    root_ = engine::ui::loadLayout(layoutName());
    addChild(root_);

    background_ = Orvek::findChild<engine::ui::Widget>(root_, Constants::ClearScene::BACKGROUND, layoutName());
    frame_ = Orvek::findChild<engine::ui::Widget>(root_, Constants::ClearScene::FRAME, layoutName());
    // The name REVIEW is used twice: here under the root for the whole panel, and below under the
    // chosen panel for its button.
    reviewPanel_ = Orvek::findChild<engine::ui::Widget>(root_, Constants::ClearScene::REVIEW, layoutName());
    ginger_ = Orvek::findChild<engine::ui::Widget>(root_, Constants::ClearScene::GINGER, layoutName());
    sentence_ = Orvek::findChild<engine::ui::Widget>(root_, Constants::ClearScene::SENTENCE, layoutName());

    // The gull ending pairs the review panel with ginger_, the ordinary one pairs the frame with
    // the sentence. Both candidates for panel_ are searched for the same two button names, so the
    // code after this needs no further split.
    panel_ = allGulls_ ? reviewPanel_ : frame_;
    secondPanel_ = allGulls_ ? ginger_ : sentence_;
    reviewButton_ = Orvek::findChild<engine::ui::Button>(panel_, Constants::ClearScene::REVIEW, layoutName());
    titleButton_ = Orvek::findChild<engine::ui::Button>(panel_, Constants::ClearScene::TITLE, layoutName());

    // Hidden in the ordinary ending; it keeps its action.
    if (!allGulls_) reviewButton_->setOpacity(0);

    // The page is opened first; the change to the title follows 1 s later.
    setWidgetEvent(reviewButton_, [this] {
        NativeLauncher::jumpUrl(reviewLink());
        runAction(engine::Sequence::create(
            {engine::Delay::create(kReviewDelay), engine::Call::create([this] { sceneTransition(); })}));
    });
    setWidgetEvent(secondPanel_, [this] { showNextLayer(); });
    setWidgetEvent(titleButton_, [this] { sceneTransition(); });
    setWidgetEvent(panel_, [this] { sceneTransition(); });

    runAnimation();
}

void ClearScene::runAnimation() {
    engine::ui::Widget* second = secondPanel_;
    const bool gulls = allGulls_;
    // The second panel starts as the background zooms back in (at 10 s).
    auto startSecondPanel = engine::Call::create([second, gulls] {
        // Counted from the start of runAnimation(), this runs at 2 + 8 = 10 s. The fade lasts from
        // 12 to 13 s, then 4 - 2 - 1 = 1 s more passes, so taps count from 14 s. kSecondPanelTouch
        // must not be less than the other two together, or the last delay turns negative.
        second->runAction(engine::Sequence::create(
            {engine::Delay::create(kSecondPanelWait), engine::FadeIn::create(kSecondPanelFade),
             engine::Delay::create(kSecondPanelTouch - kSecondPanelWait - kSecondPanelFade),
             engine::Call::create([second] { second->setTouchEnabled(true); })}));
        // Requested at 10 s with a delay of 3 s, which matches the end of the panel's fade at 13
        // s.
        if (gulls) SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAT, 1.0f, kCatDelay);
    });
    // In the ordinary ending the target is the background's present position, so the move below
    // changes nothing and one sequence serves both endings.
    const engine::Vec2 target = allGulls_ ? kGullEndingPosition : background_->position();
    // Waits 2 s, shrinks to 0.5 over 8 s, starts the second panel, then grows to 1.3 while moving,
    // both within 0.2 s. The call takes no time of its own, so the panel's timing runs alongside
    // the zoom in.
    background_->runAction(engine::Sequence::create(
        {engine::Delay::create(kZoomWait), engine::ScaleTo::create(kZoomOut, kZoomOutScale), startSecondPanel,
         engine::Spawn::create({engine::ScaleTo::create(kZoomIn, kZoomInScale), engine::MoveTo::create(kZoomIn, target)})}));
}

void ClearScene::showNextLayer() {
    // Switched off first, so a second tap cannot start the sequence below again.
    secondPanel_->setTouchEnabled(false);
    if (allGulls_) {
        sceneTransition();
        return;
    }
    // Starts only when no music plays, so never over the stage-clear music.
    SoundManager::getInstance()->play(SoundManager::fileName::GULL, 1.0f);
    // The message box comes 4 s after the tap: 1 s of fade, 1 s of wait, and the 2 s that
    // showFrameLayer() adds.
    frame_->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kFrameFade), engine::Delay::create(kFrameWait), engine::Call::create([this] {
             // From here until the box is up no tap may leave the scene, or the message would be
             // skipped.
             setButtonsTouch({reviewButton_, titleButton_, panel_}, false);
             showFrameLayer();
         })}));
}

void ClearScene::showFrameLayer() {
    // Input is ignored for the same 2 s that the sequence waits, so the two must keep sharing one
    // constant.
    GameManager::getInstance()->beginIgnoringInteractionEvents(kMessageDelay);
    runAction(engine::Sequence::create({engine::Delay::create(kMessageDelay), engine::Call::create([this] {
                                            FrameLayer::createWithText(FrameLayer::SINGLE,
                                                                       MessageConstants::FrameLayer::GINGER,
                                                                       FrameLayer::fileName::WARNING);
                                            // panel_ stays off: from now on only the two buttons
                                            // lead out, no longer a tap anywhere on the frame.
                                            setButtonsTouch({reviewButton_, titleButton_}, true);
                                        })}));
}

void ClearScene::sceneTransition() {
    // play() starts nothing while other music runs, so the ending's music has to stop before the
    // title takes over.
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
}

void ClearScene::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback) {
    if (!widget) return;
    // Decided when the callback is set, not when it fires, so secondPanel_ must be assigned before
    // this is called.
    const float volume = widget == secondPanel_ ? 0.0f : kButtonVolume;
    widget->setTouchCallback([callback = std::move(callback), volume](engine::ui::Widget*,
                                                                       engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        // The action runs from a local copy, so setting a new callback on the widget from inside
        // it does not destroy the function being run.
        const std::function<void()> run = callback;
        if (run) run();
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, volume);
    });
}

void ClearScene::showAndroidReview() {
    auto* review = Orvek::findChild<engine::ui::Button>(reviewPanel_, Constants::ClearScene::REVIEW, layoutName());
    auto* title = Orvek::findChild<engine::ui::Button>(reviewPanel_, Constants::ClearScene::TITLE, layoutName());
    engine::ui::Widget* panel = reviewPanel_;

    panel->runAction(engine::FadeIn::create(kReviewPanelFade));
    setButtonsTouch({panel, review, title}, true);
    GameManager::getInstance()->beginIgnoringInteractionEvents(kReviewPanelFade);

    setWidgetEvent(review, [] {});
    setWidgetEvent(title, [this, panel, review, title] {
        setButtonsTouch({panel, review, title}, false);
        panel->runAction(engine::FadeOut::create(kReviewPanelFade));
        GameManager::getInstance()->beginIgnoringInteractionEvents(kReviewPanelFade);
        showNextLayer();
    });
}

void ClearScene::localize() {
    auto* label = Orvek::findChild<engine::ui::Text>(panel_, Constants::ClearScene::LABEL, layoutName());
    label->setFontName(EN_FONT);
    label->setString(MessageConstants::FrameLayer::EN_REVIEW);
    titleButton_->setTitleFontName(EN_FONT);
    titleButton_->setTitleText(FrameLayer::BORING);
    reviewButton_->setTitleFontName(EN_FONT);
    reviewButton_->setTitleText(FrameLayer::EN_YES);
}
