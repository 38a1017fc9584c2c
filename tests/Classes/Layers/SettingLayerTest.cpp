/*
 * Drives the settings panel with simulated touches and simulated frame time, then checks its
 * sliders, the engine's music volume, the stored percents and the puzzle that one pair of percents
 * solves. The tests write percents to DataManager first and open the panel afterwards, because the
 * sliders take their values on opening and write them back on closing. Releasing a slider starts a
 * delayed check of the pair, and opening with the pair already stored solves the puzzle at once.
 * One fixture hosts the panel on a bare root. The other puts it on the real play scene, with extra
 * room views that record when they are rebuilt.
 */
#include "Layers/SettingLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Manager/DataManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Scenes/GameScene.h"
#include "tests/Classes/Layers/MenuOverlaysTestSupport.h"

namespace {

// Where a finger sets a slider to `percent` (both sliders are 360 wide with
// their left end at x 120).
engine::Vec2 seAt(int percent) { return {120.0f + 3.6f * static_cast<float>(percent), 730.0f}; }
// Inverse of the slider's mapping from position to percent: 80 gives x = 120 + 3.6 * 80 = 408, and
// each percent is 3.6 units wide.
engine::Vec2 bgmAt(int percent) { return {120.0f + 3.6f * static_cast<float>(percent), 570.0f}; }

// Holds the panel under test and the helpers that reach into its node tree. Stored volumes,
// conditions and the engine's audio live in singletons, so what one step sets is still there for
// the next open() in the same test.
class SettingLayerTest : public overlaytest::OverlayFixture {
protected:
    SettingLayerTest() {
        // The play music runs at 0.5 before the stored percent.
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    }
    // Writes the percents directly, without going through a panel. Call it before open(): a panel
    // that is already open keeps the values it started with and overwrites these when it closes.
    void store(int se, int bgm) {
        DataManager::getInstance()->saveSeVolume(se);
        DataManager::getInstance()->saveBgmVolume(bgm);
    }
    // Uses EXPECT rather than ASSERT because ASSERT cannot be used in a function that returns a
    // value. Each call points panel at the new layer. The root owns the layer, so after a close
    // the pointer must not be used until the next open().
    SettingLayer* open() {
        panel = SettingLayer::create();
        EXPECT_NE(panel, nullptr);
        root->addChild(panel, 0);
        return panel;
    }
    // Reads the text shown beside a slider, such as "40 %". This is separate from percent(), so a
    // test can tell a moved knob from an updated label.
    static std::string label(engine::ui::Slider* slider) {
        return slider->childByName<engine::ui::Text>("label")->string();
    }
    // Sets a slider with a touch released on it, then waits out the short
    // block the release raises.
    void slide(engine::Vec2 at) {
        h.touchDown(at);
        h.frames(1);
        h.touchUp(at);
        h.advance(0.15);
    }
    // The reward's pictures on the panel, by file.
    engine::ui::ImageWidget* picture(const std::string& file) const {
        // Looks only at direct children of the panel and skips those that are not image widgets.
        // The result is nullptr before the reward has added its pictures and again once a picture
        // has been removed.
        for (engine::Node* child : panel->children())
            if (auto* image = dynamic_cast<engine::ui::ImageWidget*>(child); image && image->pictureFile() == file)
                return image;
        return nullptr;
    }
    // The dark cover is found through the panel's first child, so this depends on the layout being
    // added to the panel before anything else.
    engine::Node* black() const { return panel->children().front()->childByName("black"); }
    bool rewarded() const { return isComplete(ProgressManager::VOLUME_PUZZLE); }
    // The volume the audio engine really uses, which is the base volume times the percent and not
    // the slider's own number.
    static float musicVolume() { return engine::Audio::instance().musicVolume(); }

    SettingLayer* panel = nullptr;
};

TEST_F(SettingLayerTest, OpensWithTheStoredValuesAndForbidsTheMemoWhileOpen) {
    store(40, 60);
    // Set to true beforehand so that the false checked below can only come from opening the panel.
    MemoManager::getInstance()->setMemoAllowed(true);
    open();
    engine::Node* layout = panel->children().front();
    EXPECT_EQ(panel->getSeSlider()->percent(), 40);
    EXPECT_EQ(panel->getBgmSlider()->percent(), 60);
    EXPECT_EQ(label(panel->getSeSlider()), "40 %");
    EXPECT_EQ(label(panel->getBgmSlider()), "60 %");
    EXPECT_EQ(layout->childByName<engine::ui::Text>("Text_1")->string(), "音效");
    EXPECT_EQ(layout->childByName<engine::ui::Text>("Text_1_0")->string(), "背景乐");
    EXPECT_EQ(layout->opacity(), 0);
    EXPECT_FALSE(MemoManager::getInstance()->isMemoAllowed());
    // Just past the one second the layout needs to fade from 0 to 255. Other tests wait the same
    // time before they touch the panel.
    h.advance(1.05);
    EXPECT_EQ(layout->opacity(), 255);
    EXPECT_EQ(black()->opacity(), 0);
    // Modal over its whole area.
    EXPECT_FALSE(tapReachesBelow());

    // Closing destroys the panel, so a weak pointer is needed to see that it is gone. The raw
    // pointer would dangle.
    engine::Weak<SettingLayer> weak(panel);
    ASSERT_TRUE(h.tap("SettingLayer/close"));
    h.advance(1.1);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_TRUE(MemoManager::getInstance()->isMemoAllowed());
    EXPECT_TRUE(tapReachesBelow());
}

TEST_F(SettingLayerTest, TheMusicFollowsItsSliderLiveAndTheSlidersRestOnTens) {
    store(100, 100);
    open();
    h.advance(1.05);
    // One finger position on the music slider, with the two volumes that follow it in consecutive
    // frames.
    struct Case {
        int percent;
        float firstFrame;  // the music volume in the frame the finger sets the slider
        float after;       // once the slider rests on its ten
        const char* label;
    };
    // Worked through for 79: the first frame plays 0.5 * 0.79 = 0.395, then 79 / 10 * 10 drops to
    // 70 and the next frame plays 0.5 * 0.70 = 0.35. 100 and 0 are already tens, so both of their
    // volumes agree.
    for (const Case& c : {Case{79, 0.395f, 0.35f, "70 %"}, Case{100, 0.5f, 0.5f, "100 %"}, Case{0, 0.0f, 0.0f, "0 %"},
                          Case{43, 0.215f, 0.2f, "40 %"}}) {
        SCOPED_TRACE(c.percent);
        h.touchDown(bgmAt(c.percent));
        // Checked before any frame runs, while the slider still holds the exact percent under the
        // finger.
        EXPECT_EQ(panel->getBgmSlider()->percent(), c.percent);
        h.frames(1);
        EXPECT_NEAR(musicVolume(), c.firstFrame, 1e-5);
        // Integer division rounds down, so 79 rests on 70 and not on 80. The music read just above
        // still has the unrounded value, because it catches up one frame later.
        EXPECT_EQ(panel->getBgmSlider()->percent(), c.percent / 10 * 10);
        EXPECT_EQ(label(panel->getBgmSlider()), c.label);
        h.frames(1);
        EXPECT_NEAR(musicVolume(), c.after, 1e-5);
        h.touchUp(bgmAt(c.percent));
        h.advance(0.15);
    }
    // The effects slider snaps the same way but changes nothing live.
    const float music = musicVolume();
    h.touchDown(seAt(57));
    h.frames(1);
    EXPECT_EQ(panel->getSeSlider()->percent(), 50);
    EXPECT_EQ(label(panel->getSeSlider()), "50 %");
    EXPECT_FLOAT_EQ(musicVolume(), music);
    // Moving a slider does not store anything. The saved effect percent stays at 100 until the
    // panel closes.
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 100);
    h.touchUp(seAt(57));
}

TEST_F(SettingLayerTest, CloseStoresWhatTheSlidersShowOnceAndKeepsTheMusicVolume) {
    store(100, 100);
    open();
    h.advance(1.05);
    // The music slider is then set to 94, which rests on 90, so the stored value below shows that
    // closing saves the rounded percent and not the finger's.
    slide(seAt(30));
    slide(bgmAt(94));
    h.advance(0.2);
    ASSERT_TRUE(h.tap("SettingLayer/close"));
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 30);
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 90);
    // At the new effect volume.
    ASSERT_EQ(plays("no.mp3").size(), 1u);
    // The close sound has a base volume of 0.8. With the new 30 percent it plays at 0.24, so the
    // values must be stored before the sound is played.
    EXPECT_NEAR(plays("no.mp3")[0], 0.8f * 0.3f, 1e-5);
    h.advance(0.3);
    // A second tap while the panel is fading out. Its result is ignored because only the sound
    // count matters: it stays at one, so the close runs once.
    h.tap("SettingLayer/close");
    EXPECT_EQ(plays("no.mp3").size(), 1u);
    h.advance(0.8);
    EXPECT_TRUE(onRoot<SettingLayer>().empty());
    // 0.5 * 0.90: the volume heard while sliding stays in force after the panel has gone.
    EXPECT_NEAR(musicVolume(), 0.45f, 1e-5);
}

TEST_F(SettingLayerTest, CloseStoresTheValuesAlsoWhenNothingChanged) {
    store(20, 70);
    open();
    h.advance(1.05);
    // Changes the stored values behind the open panel. Finding 20 and 70 again after the close
    // proves that it writes what the sliders hold even if nobody moved them.
    store(0, 0);
    ASSERT_TRUE(h.tap("SettingLayer/close"));
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 20);
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 70);
}

TEST_F(SettingLayerTest, TheStoredPairSolvesThePuzzleAsThePanelOpens) {
    // The pair counts only once the fish has been used, so this has to come before open().
    useItem(ItemManager::FISH);
    store(SettingLayer::PUZZLE_SE, SettingLayer::PUZZLE_BGM);
    // Raised here so that the check below can see the reward lower it.
    GameManager::getInstance()->setMenuLayerFlg(true);
    open();
    EXPECT_TRUE(rewarded());
    EXPECT_TRUE(isComplete(ProgressManager::SETTING_FLOOR));
    // No frame has run since open(), so both conditions reach the save file immediately and do not
    // wait for the pictures to finish.
    EXPECT_NE(saved("Condition.csv").find("2012,1"), std::string::npos);
    EXPECT_NE(saved("Condition.csv").find("2015,1"), std::string::npos);
    EXPECT_EQ(plays("correct.mp3"), std::vector<float>{0.7f});
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    // The sliders still take the stored pair.
    EXPECT_EQ(panel->getSeSlider()->percent(), 70);
    EXPECT_EQ(panel->getBgmSlider()->percent(), 80);

    // The pictures, in order, at the window centre; each later one above the earlier.
    const std::string files[] = {"bathroom_entrance_setting.png", "bathroom_entrance.png", "setting_action_2.png"};
    for (const std::string& file : files) {
        ASSERT_NE(picture(file), nullptr) << file;
        EXPECT_EQ(picture(file)->position(), engine::Vec2(320, 568));
        EXPECT_EQ(picture(file)->opacity(), 0);
    }
    const std::vector<engine::Node*> order = panel->sortedChildren();
    // Position in drawing order, where a higher number is drawn later and so on top. A missing
    // picture would rank past the end, which the ASSERT in the loop above rules out.
    const auto rank = [&](const std::string& file) { return std::find(order.begin(), order.end(), picture(file)) - order.begin(); };
    EXPECT_LT(rank(files[0]), rank(files[1]));
    EXPECT_LT(rank(files[1]), rank(files[2]));

    // Opacity of the three pictures and of the cover at points in time after
    // the start (kGone: removed, kFading: strictly between 0 and 255).
    constexpr int kGone = -1, kFading = -2;
    // One row of the timeline: seconds since the start, the expected state of each picture in the
    // order of files, and that of the dark cover.
    struct Point {
        double at;
        int pictures[3];
        int cover;
    };
    // The times lie just before or after a change or in the middle of a fade. At 5.0 the second
    // picture is fading in over the full first one, at 5.55 it is full and the first is fading
    // out, and by 6.55 the first has been removed. The third follows the second in the same way.
    const Point timeline[] = {
        {0.95, {0, 0, 0}, 0},
        {2.05, {kFading, 0, 0}, 255},
        {3.05, {255, 0, 0}, 255},
        {5.0, {255, kFading, 0}, 255},
        {5.55, {kFading, 255, 0}, 255},
        {6.55, {kGone, 255, 0}, 255},
        {7.5, {kGone, 255, kFading}, 255},
        {8.05, {kGone, kFading, 255}, 255},
        {9.05, {kGone, kGone, 255}, 255},
        {11.0, {kGone, kGone, kFading}, 255},
        {11.55, {kGone, kGone, kGone}, kFading},
        {12.55, {kGone, kGone, kGone}, 0},
    };
    // A value in the middle of a fade depends on the exact frame, so only its bounds are checked.
    // Resting states must match exactly.
    const auto expectOpacity = [](int expected, int actual) {
        if (expected == kFading) {
            EXPECT_GT(actual, 0);
            EXPECT_LT(actual, 255);
        } else {
            EXPECT_EQ(actual, expected);
        }
    };
    // Each row is reached by measuring from this one start time, so frame rounding does not add up
    // from row to row. The 1e-6 keeps floating point error from costing an extra frame.
    const double start = engine::Director::instance().totalTime();
    // The pictures are removed while the timeline runs, so they are held weakly and a removed one
    // reads as nullptr.
    engine::Weak<engine::ui::ImageWidget> shown[3] = {picture(files[0]), picture(files[1]), picture(files[2])};
    for (const Point& p : timeline) {
        while (engine::Director::instance().totalTime() - start < p.at - 1e-6) h.frames(1);
        SCOPED_TRACE(p.at);
        for (int i = 0; i < 3; ++i) {
            if (p.pictures[i] == kGone) {
                EXPECT_EQ(shown[i].get(), nullptr) << files[i];
            } else {
                ASSERT_NE(shown[i].get(), nullptr) << files[i];
                expectOpacity(p.pictures[i], shown[i]->opacity());
            }
        }
        expectOpacity(p.cover, black()->opacity());
        // Every touch is blocked while the reward runs, the close widget too.
        if (p.at == 5.0) {
            // The tap's result is ignored on purpose. The missing close sound is what shows that
            // the touch never arrived.
            h.tap("SettingLayer/close");
            EXPECT_TRUE(plays("no.mp3").empty());
        }
        // Comparing doubles with == works here because p.at is the table's own literal and is
        // never computed.
        if (p.at == 11.0) {
            EXPECT_EQ(blockers(), 1);
        }
    }
    // Once the block is over the panel closes as usual and no blocker is left.
    EXPECT_EQ(blockers(), 0);
    ASSERT_TRUE(h.tap("SettingLayer/close"));
    EXPECT_EQ(plays("no.mp3").size(), 1u);
    h.advance(1.1);
    EXPECT_TRUE(tapReachesBelow());
}

TEST_F(SettingLayerTest, SettingThePairOnTheSlidersSolvesThePuzzleAfterTheRelease) {
    useItem(ItemManager::FISH);
    store(100, 100);
    open();
    h.advance(1.05);
    // 72 rests on 70, half of the pair. The music is still at 100, so the check after the release
    // runs and logs both values but does not solve the puzzle.
    slide(seAt(72));
    h.advance(0.15);
    EXPECT_TRUE(h.logged("BGM 100"));
    EXPECT_TRUE(h.logged("SE 70"));
    EXPECT_FALSE(rewarded());

    // Written out instead of calling slide(), whose 0.15 s wait would already run past the 0.1 s
    // delay that is being measured.
    h.touchDown(bgmAt(80));
    h.frames(1);
    h.touchUp(bgmAt(80));
    h.frames(3);
    EXPECT_FALSE(rewarded());  // the test comes 0.1 s after the release
    h.advance(0.1);
    EXPECT_TRUE(h.logged("BGM 80"));
    EXPECT_TRUE(rewarded());
    EXPECT_TRUE(isComplete(ProgressManager::SETTING_FLOOR));
    EXPECT_EQ(plays("correct.mp3").size(), 1u);
    for (const char* file : {"bathroom_entrance_setting.png", "bathroom_entrance.png", "setting_action_2.png"})
        EXPECT_NE(picture(file), nullptr) << file;
    EXPECT_EQ(blockers(), 1);
    // Solved once: the same pair again does nothing more.
    h.advance(12.0);
    slide(seAt(70));
    h.advance(0.15);
    EXPECT_EQ(plays("correct.mp3").size(), 1u);
}

TEST_F(SettingLayerTest, ACancelledReleaseTestsNothingButThePairIsStoredForTheNextOpening) {
    useItem(ItemManager::FISH);
    store(100, 100);
    open();
    h.advance(1.05);
    slide(seAt(70));
    // The music slider is dragged to 80 and released above it.
    h.touchDown(bgmAt(30));
    h.frames(1);
    h.touchMove(bgmAt(80));
    h.frames(1);
    // At y 900 the finger is far above the slider at y 570, so the touch ends as cancelled. The
    // slider still keeps the 80 it reached on the way.
    h.touchMove({bgmAt(80).x, 900});
    h.frames(1);
    h.touchUp({bgmAt(80).x, 900});
    h.advance(0.3);
    EXPECT_EQ(h.countLogged("BGM "), 1u);  // only the effects slider's release
    EXPECT_EQ(panel->getBgmSlider()->percent(), 80);
    EXPECT_FALSE(rewarded());
    ASSERT_TRUE(h.tap("SettingLayer/close"));
    h.advance(1.1);
    EXPECT_FALSE(rewarded());

    // The close stored 70 and 80, so this opening finds the pair and solves the puzzle without a
    // touch.
    open();
    EXPECT_TRUE(rewarded());
}

TEST_F(SettingLayerTest, ThePairDoesNothingBeforeTheFishIsUsedOrOnceThePuzzleIsSolved) {
    struct Case {
        bool fishUsed;
        bool solved;
    };
    // The order matters because both cases share one set of singletons: the fish stays used once
    // it is used, so the case without it has to run first.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.fishUsed);
        if (c.fishUsed) useItem(ItemManager::FISH);
        if (c.solved) complete(ProgressManager::VOLUME_PUZZLE);
        store(SettingLayer::PUZZLE_SE, SettingLayer::PUZZLE_BGM);
        open();
        h.advance(1.05);
        // The pair is tried twice in each case, once by opening with it stored and once through
        // the check that follows this release.
        slide(seAt(70));
        h.advance(0.15);
        EXPECT_TRUE(plays("correct.mp3").empty());
        EXPECT_FALSE(isComplete(ProgressManager::SETTING_FLOOR));
        EXPECT_EQ(blockers(), 0);
        ASSERT_TRUE(h.tap("SettingLayer/close"));
        h.advance(1.1);
        EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 70);
        EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 80);
    }
}

// A room view that notes every rebuild.
class CountingView : public ObjectLayer {
public:
    // Hands the view to the engine's autorelease pool, so the caller must add it to a parent to
    // keep it. The list and the name are set before init runs, so a rebuild during init would
    // already have somewhere to write.
    static CountingView* create(std::vector<std::string>* rebuilt, std::string name) {
        auto* view = new CountingView();
        view->rebuilt_ = rebuilt;
        view->setName(std::move(name));
        return engine::initAndAutorelease(view);
    }
    bool init() override { return ObjectLayer::init(engine::Rect(0, 0, ROOM_WIDTH, ROOM_HEIGHT)); }
    // Records the name and builds nothing, so the list shows both how often views were rebuilt and
    // in which order.
    void loadLayer() override { rebuilt_->push_back(name()); }

protected:
    CountingView() = default;

private:
    // Borrowed from the fixture, not owned.
    std::vector<std::string>* rebuilt_ = nullptr;
};

// The play scene with two views opened over the living room, the fish used.
class SettingLayerOnThePlaySceneTest : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL);
        scene = static_cast<GameScene*>(start(SceneManager::GAME, [] { return GameScene::create(); }));
        // Confirms that the running scene can be looked up from outside, which code without a
        // pointer to it depends on.
        ASSERT_EQ(GameScene::fromCurrentLayer(), scene);
        CountingView* kitchen = CountingView::create(&rebuilt, "kitchen");
        scene->getLayer()->addChild(kitchen);
        // Nested inside the kitchen, so the tests also cover a view opened on top of another view.
        kitchen->addChild(CountingView::create(&rebuilt, "shelf"));
        // The scene's own view plus the two added here.
        ASSERT_EQ(scene->getObjectLayers().size(), 3u);
        h.advance(0.5);
        Item* fish = ItemManager::getInstance()->getItem(ItemManager::FISH);
        fish->obtainItem();
        fish->use();
    }
    SettingLayer* open() {
        SettingLayer* panel = SettingLayer::create();
        EXPECT_NE(panel, nullptr);
        if (panel) scene->addChild(panel, 0);
        return panel;
    }
    void store(int se, int bgm) {
        DataManager::getInstance()->saveSeVolume(se);
        DataManager::getInstance()->saveBgmVolume(bgm);
    }
    // Unlike slide() in the other fixture, this lets no time pass after the release, so the test
    // decides when the delayed check runs.
    void release(engine::Vec2 at) {
        h.touchDown(at);
        h.frames(1);
        h.touchUp(at);
    }

    GameScene* scene = nullptr;
    std::vector<std::string> rebuilt;
};

TEST_F(SettingLayerOnThePlaySceneTest, TheStoredPairRebuildsEveryOpenViewAsThePanelOpens) {
    store(SettingLayer::PUZZLE_SE, SettingLayer::PUZZLE_BGM);
    ASSERT_NE(open(), nullptr);
    // The outer view comes before the inner one, each once. The scene's own view is rebuilt
    // without a trace here, as it is not a CountingView.
    EXPECT_EQ(rebuilt, (std::vector<std::string>{"kitchen", "shelf"}));
    h.advance(12.0);
    // The size is still two after the whole picture sequence, so its end does not trigger a second
    // rebuild.
    EXPECT_EQ(rebuilt.size(), 2u);
}

TEST_F(SettingLayerOnThePlaySceneTest, ThePairOnTheSlidersRebuildsEveryOpenViewAfterTheRelease) {
    store(100, 100);
    ASSERT_NE(open(), nullptr);
    h.advance(1.05);
    release(seAt(70));
    h.advance(0.15);
    release(bgmAt(80));
    // Two frames are shorter than the 0.1 s delay, so nothing has been rebuilt yet.
    h.frames(2);
    EXPECT_TRUE(rebuilt.empty());
    h.advance(0.1);
    EXPECT_EQ(rebuilt, (std::vector<std::string>{"kitchen", "shelf"}));
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::VOLUME_PUZZLE)->isComplate());
    h.advance(12.0);
    EXPECT_EQ(rebuilt.size(), 2u);
}

}  // namespace
