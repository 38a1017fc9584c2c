/*
 * Runs the title screen as a chain of timed actions. init builds the layout, and createButtons
 * ends by starting the chain: fadeImages, then gullActino if the game has been cleared, then
 * fadeLabels, which turns on touch for the two command buttons. Both commands lead to
 * sceneTransition, which covers the layout with white and then asks the scene manager for the next
 * scene, holding the global touch lock in between. The scene manager's currentLayer tells init and
 * fadeLabels whether another scene came before, and their waits depend on it.
 */
#include "Scenes/TitleScene.h"

#include "Base/BaseLayer.h"
#include "Common/Condition.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/scene/Create.h"

namespace {

// The layout tags the gull pictures 1 to this number; gullActino's final wait is sized for five.
constexpr int kGullCount = 5;
constexpr int kSnowZ = 1000;
const engine::Vec2 kSnowPosition{320, 1136};
// The scene manager's fade from the previous scene lasts this long.
constexpr float kEnteringFade = 2.0f;
constexpr float kWhiteFade = 2.0f;

const std::string& layoutName() { return Constants::TitleScene::NAME; }

// A condition whose row is missing reads as complete, like every missing row.
bool isComplete(ProgressManager::ConditionType type) {
    Condition* condition = ProgressManager::getInstance()->getCondition(type);
    return condition ? condition->isComplate() : true;
}

bool isCleared() { return isComplete(ProgressManager::GAME_CLEAR); }

// Wait, fade in, wait, switch the touch on.
engine::Sequence* fadeInThenTouch(engine::ui::Widget* widget) {
    // Touch comes on 2.5 s after the start. Both callers run the sequence on the same widget it
    // captures; run on another node, the raw pointer could outlive the widget.
    return engine::Sequence::create({engine::FadeIn::create(2.0f), engine::Delay::create(0.5f),
                                     engine::Call::create([widget] { widget->setTouchEnabled(true); })});
}

}  // namespace

TitleScene* TitleScene::create() { return engine::initAndAutorelease(new TitleScene()); }

void TitleScene::update(float) {}

bool TitleScene::init() {
    if (!Orvek::Scene::init()) return false;

    // The returned managers are not used here; the calls are made for what getInstance itself
    // does.
    SoundManager::getInstance();
    AdManager::getInstance();

    createButtons();
    showSnow();

    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();

    // At launch there is no scene to fade from, so the music starts at once;
    // otherwise it waits for the fade from the previous scene.
    auto playMusic = [] { SoundManager::getInstance()->play(SoundManager::fileName::BGM_TITLE, MUSIC_VOLUME); };
    if (!SceneManager::getInstance()->currentLayer) {
        playMusic();
    } else {
        runAction(engine::Sequence::create({engine::Delay::create(kEnteringFade), engine::Call::create(playMusic)}));
    }
    return true;
}

void TitleScene::createButtons() {
    engine::Node* root = engine::ui::loadLayout(layoutName());
    addChild(root);

    // A name missing from the layout yields a placeholder instead of null, which is why the
    // results are used below without null checks.
    newButton_ = Orvek::findChild<engine::ui::Button>(root, Constants::TitleScene::NEW_GAME, layoutName());
    loadButton_ = Orvek::findChild<engine::ui::Button>(root, Constants::TitleScene::LOAD_GAME, layoutName());
    creditButton_ = Orvek::findChild<engine::ui::Button>(root, Constants::TitleScene::CREDIT, layoutName());
    nameButton_ = Orvek::findChild<engine::ui::Button>(root, Constants::TitleScene::TITLE_NAME, layoutName());
    title_ = Orvek::findChild<engine::ui::ImageWidget>(root, Constants::TitleScene::TITLE, layoutName());

    // The opening runs on the title picture: a stand-in for a missing one
    // goes on the stage so that the buttons still come.
    if (Orvek::isLayoutPlaceholder(title_)) root->addChild(title_);

    // The credit button stays transparent: none of the fades below include it, and it gets no
    // callback.
    creditButton_->setOpacity(0);

    Orvek::findChild<engine::ui::Widget>(loadButton_, Constants::TitleScene::GINGER, layoutName())
        ->setVisible(isCleared());

    setWidgetEvent(newButton_, [this] { showFrameLayer(); });
    setWidgetEvent(loadButton_, [this] { sceneTransition(SceneManager::GAME); });

    // Tags 1 to 5 become indexes 0 to 4, and gullActino turns the index into a delay, so the tag
    // order in the layout is the order in which the gulls appear.
    for (int tag = 1; tag <= kGullCount; ++tag)
        gulls_.pushBack(Orvek::findChildByTag<engine::ui::Widget>(root, tag, layoutName()));

    // Has to come last, because the chain it starts uses the title, the gulls and the buttons
    // fetched above.
    fadeImages();
}

void TitleScene::fadeImages() {
    // Read once and captured, so that the picture chosen now and the branch taken 3 s later agree.
    const bool cleared = isCleared();
    // The lit title shows between the blinds being closed and the clear.
    if (isComplete(ProgressManager::REMOTE_BLINDS) && !cleared)
        title_->loadPicture(Constants::ImageFileName::TITLE_LIGHTUP);

    // A 1 s wait and a 2 s fade put the next stage 3 s after the start.
    title_->runAction(engine::Sequence::create({engine::Delay::create(1.0f), engine::FadeIn::create(2.0f),
                                                engine::Call::create([this, cleared] {
                                                    if (cleared) {
                                                        gullActino();
                                                    } else {
                                                        fadeLabels();
                                                    }
                                                })}));
}

void TitleScene::gullActino() {
    // Gull i starts 2·i seconds in, with its sound: 0, 2, 4, 6 and 8 s. The last fade ends at 9 s.
    for (std::size_t i = 0; i < gulls_.size(); ++i) {
        gulls_[i]->runAction(engine::Sequence::create(
            {engine::Delay::create(2.0f * static_cast<float>(i)), engine::Call::create([] {
                 SoundManager::getInstance()->soundEffect(SoundManager::fileName::BOAT, 1.0f);
             }),
             engine::FadeIn::create(1.0f)}));
    }
    // Ten seconds cover the last gull's end at 9 s plus a short pause. The figure is not derived
    // from the gull count, so more gulls or a longer spacing need a larger one.
    runAction(engine::Sequence::create({engine::Delay::create(10.0f), engine::Call::create([this] { fadeLabels(); })}));
}

void TitleScene::fadeLabels() {
    // With a current layer the name fades from 2 to 4 s, otherwise from 0 to 2 s.
    const float wait = SceneManager::getInstance()->currentLayer ? 2.0f : 0.0f;
    nameButton_->runAction(engine::Sequence::create({engine::Delay::create(wait), engine::FadeIn::create(2.0f)}));

    // The buttons start at 4 s in both cases, never before the name is fully shown, and take
    // touches from 6.5 s.
    runAction(engine::Sequence::create({engine::Delay::create(4.0f), engine::Call::create([this] {
                                            newButton_->runAction(fadeInThenTouch(newButton_));
                                            loadButton_->runAction(fadeInThenTouch(loadButton_));
                                        })}));
}

void TitleScene::showSnow() {
    engine::ParticleSystem* snow = engine::ParticleSystem::create(Constants::Particle::SNOW);
    if (!snow) return;  // the particle system has logged which file failed
    snow->setAutoRemoveOnFinish(true);
    snow->resetSystem();
    snow->setPosition(kSnowPosition);
    addChild(snow, kSnowZ);
}

void TitleScene::showFrameLayer() {
    // Until the bathroom exit has been seen a new game starts without asking.
    if (engine::KeyValueStore::instance().getBool(IS_NEW_GAME, true)) {
        // The reset comes before the transition, so that the play scene is created from the reset
        // data.
        ProgressManager::getInstance()->resetAllData();
        sceneTransition(SceneManager::GAME);
        return;
    }

    // The timed form of the lock has no matching end call here, unlike the pairs in
    // sceneTransition and showImage.
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    FrameLayer* frame = FrameLayer::createWithText(FrameLayer::DOUBLE, MessageConstants::FrameLayer::NEW_GAME,
                                                   FrameLayer::fileName::WARNING);
    // Without the warning there is nothing to confirm, so the progress stays as it is and the
    // title remains.
    if (!frame) return;
    // The reset happens only inside this callback; merely opening the warning loses nothing.
    frame->setTouchEvent([this] {
        ProgressManager::getInstance()->resetAllData();
        sceneTransition(SceneManager::GAME);
    });
}

void TitleScene::sceneTransition(int type) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();

    // Captures just the type, by value, since it normally runs about 2 s after this method has
    // returned. It also ends the lock begun above, so both paths below must reach it exactly once.
    auto next = [type] {
        SceneManager::getInstance()->sceneWithFade(static_cast<SceneManager::SceneType>(type));
        if (type == SceneManager::GAME) SoundManager::getInstance()->stopMusic();
        GameManager::getInstance()->endIgnoringInteractionEvents();
    };

    BaseLayer* white = BaseLayer::create(engine::Color4{255, 255, 255, 255});
    if (!white) {
        // Without the white layer the change happens at once, which also releases the lock.
        next();
        return;
    }
    white->setOpacity(0);
    // Above the layout, below the snow; it stays, and swallows, until the scene goes.
    addChild(white, 0);
    white->runAction(engine::Sequence::create({engine::FadeIn::create(kWhiteFade), engine::Call::create(next)}));
}

void TitleScene::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback) {
    if (!widget) return;
    widget->setTouchCallback([callback = std::move(callback)](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        // Works on a copy, because the callback may remove the widget or give it another callback,
        // which would destroy the function while it is still running.
        const std::function<void()> run = callback;
        if (run) run();
    });
}

void TitleScene::showImage(const std::string& file, bool slide) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BELL_LONG, 1.0f);

    engine::ui::ImageWidget* image = engine::ui::ImageWidget::create(file);
    if (!image) {
        // The early exit has to give back the lock taken at the top.
        GameManager::getInstance()->endIgnoringInteractionEvents();
        return;
    }
    const engine::Size window = engine::Director::instance().windowSize();
    const engine::Vec2 shown{window.width / 2, window.height / 2};
    // Half a window height under the bottom edge: in a window 1136 high the centre lies at y =
    // -568, so a picture no taller than the window is fully out of sight.
    const engine::Vec2 below{window.width / 2, -window.height / 2};
    image->setPosition(slide ? below : shown);
    image->setTouchEnabled(true);
    addChild(image);

    auto release = [] { GameManager::getInstance()->endIgnoringInteractionEvents(); };
    // Without the slide the picture already stands at `shown`, but the move still takes its 0.5 s,
    // so the lock lasts equally long either way.
    image->runAction(engine::Sequence::create({engine::MoveTo::create(0.5f, shown), engine::Call::create(release)}));

    setWidgetEvent(image, [image, below, slide] {
        GameManager::getInstance()->beginIgnoringInteractionEvents();
        image->runAction(engine::Sequence::create(
            {engine::MoveTo::create(slide ? 0.5f : 0.0f, below), engine::Call::create([image] {
                 // The lock is released first and the removal comes last, since the image may not
                 // survive it.
                 GameManager::getInstance()->endIgnoringInteractionEvents();
                 image->removeFromParent();
             })}));
    });
}

void TitleScene::showReviewLayer() {}
