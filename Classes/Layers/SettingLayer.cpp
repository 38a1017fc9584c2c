/*
 * Ties two sliders to the sound volumes and watches them for the puzzle pair. init() finds the
 * widgets, then setupSlider() tests the stored pair, loads the sliders and attaches the release
 * listeners. From then on update() rounds the sliders and sets the music volume, while a release
 * leads to testSliders(). Both tests end in runAnimation(), which completes the conditions at once
 * and then plays its pictures with input blocked. The slider values are stored in close().
 */
#include "Layers/SettingLayer.h"

#include "Common/Condition.h"
#include "Common/Item.h"
#include "Common/LayoutLookup.h"
#include "Common/Common.h"
#include "Constants/Constants.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Platform/AdManager.h"
#include "Scenes/GameScene.h"
#include "engine/scene/Create.h"

namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr float kNoVolume = 0.8f;
constexpr float kCorrectVolume = 1.0f;
constexpr float kSliderBlock = 0.1f;
constexpr int kFullPercent = 100;
constexpr int kStep = 10;

// The reward's timeline: the cover comes at 1 s; picture i fades in from
// 2.5 i + 2 s, stays 2.5 s and fades out; everything ends at 11.5 s.
constexpr float kCoverDelay = 1.0f;
constexpr float kPictureStart = 2.0f;
// Picture 0 is fully in from 3 to 5.5 s and picture 1 comes in from 4.5 to 5.5 s, so a picture is
// complete when the one before it starts to go. Picture 2 runs from 7 to 11.5 s, which is
// REWARD_SECONDS: a change to these times has to reach that constant too.
constexpr float kPictureStep = 2.5f;
constexpr float kPictureShown = 2.5f;

const char* const kSeTitle = "Text_1";
const char* const kBgmTitle = "Text_1_0";

const std::string& layoutName() { return Constants::SettingLayer::NAME; }

// Integer division drops the units: 79 gives 70, while 80 stays 80.
int snapped(int percent) { return percent / kStep * kStep; }

engine::Sequence* after(float seconds, std::function<void()> fn) {
    return engine::Sequence::create({engine::Delay::create(seconds), engine::Call::create(std::move(fn))});
}

}  // namespace

SettingLayer::SettingLayer() {
    AdManager::getInstance()->hideNativeMovie();
    // No memo pad over the panel.
    MemoManager::getInstance()->setMemoAllowed(false);
}

// Lifts the constructor's memo ban however the panel goes, through close() or together with its
// parent.
SettingLayer::~SettingLayer() {
    AdManager::getInstance()->showPanelView();
    MemoManager::getInstance()->setMemoAllowed(true);
}

SettingLayer* SettingLayer::create() { return engine::initAndAutorelease(new SettingLayer()); }

bool SettingLayer::init() {
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;

    root_ = engine::ui::loadLayout(layoutName());
    addChild(root_);
    root_->setOpacity(0);
    root_->runAction(engine::FadeIn::create(kFadeSeconds));

    se_ = Orvek::findChild<engine::ui::Slider>(root_, Constants::SettingLayer::SE, layoutName());
    bgm_ = Orvek::findChild<engine::ui::Slider>(root_, Constants::SettingLayer::BGM, layoutName());
    // Has to be found before setupSlider() is called, since that may start runAnimation(), which
    // fades this node, straight away.
    black_ = Orvek::findChild(root_, Constants::SettingLayer::BLACK, layoutName());
    Orvek::findChild<engine::ui::Text>(root_, kSeTitle, layoutName())->setString("音效");
    Orvek::findChild<engine::ui::Text>(root_, kBgmTitle, layoutName())->setString("背景乐");

    // The volume the running music was started at; the music slider scales it.
    baseBgmVolume_ = SoundManager::getInstance()->getDefaultBgmVolume();

    close_ = Orvek::findChild<engine::ui::Widget>(root_, Constants::SettingLayer::CLOSE, layoutName());
    setWidgetEvent(close_, [this] { close(); });

    setupSlider();
    scheduleUpdate();
    return true;
}

// A missing fish or condition counts as closed. Completing the condition closes the puzzle as
// well, so sliders left at 70 and 80 do not start the reward again.
bool SettingLayer::puzzleOpen() {
    Item* fish = ItemManager::getInstance()->getItem(ItemManager::FISH);
    Condition* solved = ProgressManager::getInstance()->getCondition(ProgressManager::VOLUME_PUZZLE);
    return fish && fish->isUse() && solved && !solved->isComplate();
}

void SettingLayer::setupSlider() {
    DataManager* data = DataManager::getInstance();
    // The stored pair is tested before the sliders take it.
    if (puzzleOpen() && data->getSeVolume() == PUZZLE_SE && data->getBgmVolume() == PUZZLE_BGM) runAnimation();

    se_->setPercent(data->getSeVolume());
    bgm_->setPercent(data->getBgmVolume());

    for (engine::ui::Slider* slider : {se_, bgm_}) {
        setSliderLabel(slider);
        // Only a release on the slider tests the pair; a cancelled drag does not.
        slider->setTouchCallback([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::Ended) return;
            // Taps are blocked for as long as the test waits. The 0.1 s leaves update() time to
            // round the slider, so a release at 76 % is tested as 70 %.
            GameManager::getInstance()->createTouchBlockLayer(kSliderBlock);
            runAction(after(kSliderBlock, [this] { testSliders(); }));
        });
    }
}

void SettingLayer::testSliders() {
    engine::log("BGM %d", bgm_->percent());
    engine::log("SE %d", se_->percent());
    if (puzzleOpen() && se_->percent() == PUZZLE_SE && bgm_->percent() == PUZZLE_BGM) runAnimation();
}

void SettingLayer::setSliderLabel(engine::ui::Slider* slider) {
    if (!slider) return;
    Orvek::findChild<engine::ui::Text>(slider, Constants::SettingLayer::LABEL, layoutName())
        ->setString(Orvek::Common::to_string(snapped(slider->percent())) + " %");
}

void SettingLayer::update(float) {
    // Read before the rounding below, so a slider dragged to 85 plays at 0.85 of the base volume
    // for this frame and at 0.8 afterwards. With a base of 0.5, 80 % gives 0.4.
    const int music = bgm_->percent();
    const float volume =
        music == kFullPercent ? baseBgmVolume_ : baseBgmVolume_ * (static_cast<float>(music) / kFullPercent);
    engine::Audio::instance().setMusicVolume(volume);

    for (engine::ui::Slider* slider : {se_, bgm_}) {
        // The label rounds for itself, so it agrees with the slider although that is rounded a
        // line later.
        setSliderLabel(slider);
        slider->setPercent(snapped(slider->percent()));
    }
}

void SettingLayer::close() {
    // A second tap during the one-second fade would store the values and queue the removal again.
    close_->setTouchEnabled(false);
    DataManager* data = DataManager::getInstance();
    data->saveSeVolume(se_->percent());
    data->saveBgmVolume(bgm_->percent());
    // Already at the new effect volume.
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, kNoVolume);
    // The removal runs on the panel itself, so that it comes even with a broken layout.
    root_->runAction(engine::FadeOut::create(kFadeSeconds));
    runAction(after(kFadeSeconds, [this] { removeFromParent(); }));
}

void SettingLayer::runAnimation() {
    GameManager* game = GameManager::getInstance();
    // This block has no time limit; the step queued for REWARD_SECONDS ends it, and the two have
    // to stay a pair.
    game->beginIgnoringInteractionEvents();
    game->setMenuLayerFlg(false);

    ProgressManager* progress = ProgressManager::getInstance();
    // Completed before the pictures start, so the solution counts even if the sequence is cut
    // short, and the room views rebuilt at the end of this method already find it.
    progress->complateCondition(ProgressManager::VOLUME_PUZZLE);
    progress->complateCondition(ProgressManager::SETTING_FLOOR);

    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, kCorrectVolume);
    black_->runAction(engine::Sequence::create({engine::Delay::create(kCoverDelay), engine::FadeIn::create(kFadeSeconds)}));

    const std::string* pictures[] = {&Constants::ImageFileName::SETTING_ACTION_1,
                                     &Constants::ImageFileName::SETTING_ACTION_2,
                                     &Constants::ImageFileName::SETTING_ACTION_3};
    const engine::Size window = engine::Director::instance().windowSize();
    float index = 0.0f;
    for (const std::string* picture : pictures) {
        // index doubles as the wait in seconds, so the panels are hidden at 0, 1 and 2 s.
        runAction(after(index, [] { AdManager::getInstance()->hideAllPanelView(); }));
        engine::ui::ImageWidget* image = engine::ui::ImageWidget::create(*picture);
        // A picture that cannot be created is left out; index still grows, so the others keep
        // their times.
        if (image) {
            image->setPosition(window.width / 2, window.height / 2);
            image->setOpacity(0);
            addChild(image);
            image->runAction(engine::Sequence::create(
                {engine::Delay::create(kPictureStep * index + kPictureStart), engine::FadeIn::create(kFadeSeconds),
                 engine::Delay::create(kPictureShown), engine::FadeOut::create(kFadeSeconds),
                 engine::Call::create([image] { image->removeFromParent(); })}));
        }
        index += 1.0f;
    }

    runAction(after(REWARD_SECONDS, [this] {
        // Input returns at 11.5 s, while the cover takes one more second to fade.
        GameManager::getInstance()->endIgnoringInteractionEvents();
        black_->runAction(engine::FadeOut::create(kFadeSeconds));
    }));

    // Every open room view shows the solved puzzle at once.
    if (GameScene* scene = GameScene::fromCurrentLayer()) {
        // A copy, so that a change to the scene's list during loadLayer() cannot upset the loop.
        const auto views = scene->getObjectLayers();
        for (const auto& view : views)
            if (view) view->loadLayer();
    }
}
