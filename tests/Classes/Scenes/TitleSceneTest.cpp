#include "Scenes/TitleScene.h"

#include <gtest/gtest.h>

#include "Common/Condition.h"
#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "Manager/ProgressManager.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace {

using scenetest::RecordingScene;

class TitleSceneTest : public scenetest::SceneFixture {
protected:
    TitleSceneTest() {
        // Registered before any test body runs, so a tap that leads to the play scene ends in this
        // maker. The counter tells a scene that was built once from one built twice or not at all.
        SceneManager::getInstance()->setRootLayerMaker(SceneManager::GAME, [this] {
            ++playScenesBuilt;
            return RecordingScene::create();
        });
    }

    // Builds and runs the title as the first scene (nothing current before it).
    TitleScene* startTitle() {
        // Read before the title is built, so the times given to at() count from its creation. at()
        // steps single frames and cannot go back, so a test must ask for rising times: an earlier
        // time returns at once and leaves the scene as it is.
        t0 = engine::Director::instance().totalTime();
        return title = static_cast<TitleScene*>(start(SceneManager::TITLE, [] { return TitleScene::create(); }));
    }
    // Advances to `seconds` after the title was built.
    void at(double seconds) {
        while (engine::Director::instance().totalTime() - t0 < seconds - 1e-6) h.frames(1);
    }
    // Progress lives in the ProgressManager singleton, not in the title, so this works before a
    // title exists.
    static void complete(ProgressManager::ConditionType type) {
        ProgressManager::getInstance()->getCondition(type)->complate();
    }
    static bool isComplete(ProgressManager::ConditionType type) {
        return ProgressManager::getInstance()->getCondition(type)->isComplate();
    }
    // Looks at direct children only, in child order. The pointers are borrowed from the title, so
    // ask again after a box may have closed instead of keeping the vector.
    std::vector<FrameLayer*> boxes() const {
        std::vector<FrameLayer*> out;
        for (engine::Node* child : title->children())
            if (auto* box = dynamic_cast<FrameLayer*>(child)) out.push_back(box);
        return out;
    }
    // One volume is listed for each recorded play, so the size of the list is the number of plays
    // so far.
    int boats() const { return static_cast<int>(scenetest::effectVolumes(h.audioCalls(), "boat.m4a").size()); }
    bool commandsTouchable() const {
        return title->getNewButton()->isTouchEnabled() && title->getLoadButton()->isTouchEnabled();
    }
    // The white layer of a transition, if one was made.
    BaseLayer* whiteLayer() const {
        // Only the red channel is compared, which is enough to tell a white fill from a black one.
        // Null means that no transition has begun.
        for (engine::Node* child : title->children())
            if (auto* layer = dynamic_cast<BaseLayer*>(child); layer && layer->fillColor().r == 255) return layer;
        return nullptr;
    }

    TitleScene* title = nullptr;
    double t0 = 0;
    int playScenesBuilt = 0;
};

// Pins the timeline by sampling just before and just after each step: the picture fades in from 1
// to 3 s, the name from 5 to 7 s, the two commands from 7 to 9 s, and touch opens at about 9.5 s.
TEST_F(TitleSceneTest, OpensStepByStepBeforeTheGameIsCleared) {
    startTitle();
    ASSERT_NE(title, nullptr);
    // Music at once, as the first scene after launch.
    EXPECT_EQ(scenetest::musicStarts(h.audioCalls(), "bgm_title.mp3"), 1);
    EXPECT_FALSE(title->getLoadButton()->childByName("ginger")->isVisible());
    EXPECT_EQ(title->getCreditButton()->opacity(), 0);
    EXPECT_EQ(title->getTitleImage()->pictureFile(), "title_house.png");

    at(0.95);
    EXPECT_EQ(title->getTitleImage()->opacity(), 0);
    at(2.0);
    EXPECT_GT(title->getTitleImage()->opacity(), 0);
    EXPECT_LT(title->getTitleImage()->opacity(), 255);
    at(3.05);
    EXPECT_EQ(title->getTitleImage()->opacity(), 255);
    at(4.95);
    EXPECT_EQ(title->getNameButton()->opacity(), 0);
    at(6.0);
    EXPECT_GT(title->getNameButton()->opacity(), 0);
    EXPECT_EQ(title->getNewButton()->opacity(), 0);
    at(7.05);
    EXPECT_EQ(title->getNameButton()->opacity(), 255);
    // The commands begin to fade as the name finishes. 0.05 s into a 2 s fade is about 255 * 0.05
    // / 2 = 6, so a limit of 20 allows for the frame step but still catches an early start.
    EXPECT_LT(title->getNewButton()->opacity(), 20);
    at(8.0);
    EXPECT_GT(title->getNewButton()->opacity(), 0);
    EXPECT_GT(title->getLoadButton()->opacity(), 0);
    at(9.05);
    EXPECT_EQ(title->getNewButton()->opacity(), 255);
    EXPECT_EQ(title->getLoadButton()->opacity(), 255);
    at(9.45);
    EXPECT_FALSE(title->getNewButton()->isTouchEnabled());
    EXPECT_FALSE(title->getLoadButton()->isTouchEnabled());
    at(9.6);
    EXPECT_TRUE(commandsTouchable());

    // No gulls before the clear.
    at(13.0);
    EXPECT_EQ(boats(), 0);
    for (engine::ui::Widget* gull : title->getGullImages()) EXPECT_EQ(gull->opacity(), 0);
}

// The five gulls take 2 s each, so everything from the name onward comes 10 s later than before
// the clear: the name is full at 17.05 s instead of 7.05 s, and touch opens at about 19.5 s
// instead of 9.5 s.
TEST_F(TitleSceneTest, AfterTheClearTheGullsComeFirst) {
    complete(ProgressManager::REMOTE_BLINDS);
    complete(ProgressManager::GAME_CLEAR);
    startTitle();
    EXPECT_TRUE(title->getLoadButton()->childByName("ginger")->isVisible());
    EXPECT_EQ(title->getTitleImage()->pictureFile(), "title_house.png");
    ASSERT_EQ(title->getGullImages().size(), 5u);
    for (int tag = 1; tag <= 5; ++tag) EXPECT_EQ(title->getGullImages()[static_cast<std::size_t>(tag - 1)]->tag(), tag);

    at(2.9);
    EXPECT_EQ(boats(), 0);
    for (int i = 0; i < 5; ++i) {
        // Gull i starts at 3 + 2i seconds, so the last one (i = 4) starts at 11 s. The three
        // samples of a round end at start + 1.1, before the next round's first at start + 1.9,
        // which keeps the times rising.
        const double start = 3.0 + 2.0 * i;
        at(start - 0.1);
        EXPECT_EQ(boats(), i) << "gull " << i + 1;
        EXPECT_EQ(title->getGullImages()[static_cast<std::size_t>(i)]->opacity(), 0);
        at(start + 0.1);
        EXPECT_EQ(boats(), i + 1) << "gull " << i + 1;
        at(start + 1.1);
        EXPECT_EQ(title->getGullImages()[static_cast<std::size_t>(i)]->opacity(), 255);
    }
    EXPECT_EQ(scenetest::effectVolumes(h.audioCalls(), "boat.m4a"), std::vector<float>(5, 1.0f));

    at(14.9);
    EXPECT_EQ(title->getNameButton()->opacity(), 0);
    at(17.05);
    EXPECT_EQ(title->getNameButton()->opacity(), 255);
    EXPECT_LT(title->getNewButton()->opacity(), 20);
    at(19.05);
    EXPECT_EQ(title->getNewButton()->opacity(), 255);
    at(19.45);
    EXPECT_FALSE(title->getNewButton()->isTouchEnabled());
    at(19.6);
    EXPECT_TRUE(commandsTouchable());
}

TEST_F(TitleSceneTest, ShowsTheLitTitleOnlyBetweenTheBlindsAndTheClear) {
    struct Case {
        bool blinds, cleared;
        const char* picture;
    };
    for (const Case& c : {Case{false, false, "title_house.png"}, Case{true, false, "title_lightup.png"},
                          Case{true, true, "title_house.png"}, Case{false, true, "title_house.png"}}) {
        // Conditions outlive a round in the singleton, so without this reset the blinds completed
        // in the second case would still count in the fourth.
        ProgressManager::getInstance()->resetAllData();
        if (c.blinds) complete(ProgressManager::REMOTE_BLINDS);
        if (c.cleared) complete(ProgressManager::GAME_CLEAR);
        // The scene is only created, never run: the picture must already be chosen at creation.
        TitleScene* scene = TitleScene::create();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getTitleImage()->pictureFile(), c.picture) << c.blinds << c.cleared;
    }
}

TEST_F(TitleSceneTest, StartsTheMusicAfterTheFadeWhenEnteredFromAnotherScene) {
    // Another scene has to be current first, otherwise the title would count as the first after
    // launch and start its music at once.
    start(SceneManager::GAME, [] { return RecordingScene::create(); });
    SceneManager::getInstance()->setRootLayerMaker(SceneManager::TITLE, [] { return TitleScene::create(); });
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    t0 = engine::Director::instance().totalTime();
    // 1.9 s and then 2.1 s in total bracket the 2 s after which the music may start.
    h.advance(1.9);
    EXPECT_EQ(scenetest::musicStarts(h.audioCalls(), "bgm_title.mp3"), 0);
    h.advance(0.2);
    EXPECT_EQ(scenetest::musicStarts(h.audioCalls(), "bgm_title.mp3"), 1);
}

TEST_F(TitleSceneTest, SnowFallsFromTheTopAboveEverything) {
    startTitle();
    engine::ParticleSystem* snow = nullptr;
    for (engine::Node* child : title->children())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) snow = p;
    ASSERT_NE(snow, nullptr);
    // The middle of the top edge of the 640 x 1136 design area.
    EXPECT_EQ(snow->position(), engine::Vec2(320, 1136));
    EXPECT_EQ(snow->localZOrder(), 1000);
    EXPECT_TRUE(snow->isActive());
    h.advance(3.0);
    EXPECT_FALSE(snow->particles().empty());
}

TEST_F(TitleSceneTest, NewStartsAtOnceOnAFirstGameAndLeadsThroughWhite) {
    // Completed beforehand only so that the reset done by "new" can be seen.
    complete(ProgressManager::TUTORIAL);
    startTitle();
    at(9.6);
    // The stored new-game flag is not set here, so no question is asked: the reset and the white
    // layer must both be there right after the tap, before any frame passes.
    ASSERT_TRUE(h.tap("new"));
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(isComplete(ProgressManager::TUTORIAL));  // the new-game reset

    BaseLayer* white = whiteLayer();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->localZOrder(), 0);
    h.advance(1.0);
    EXPECT_GT(white->opacity(), 0);
    EXPECT_LT(white->opacity(), 255);
    // Input is blocked during the white fade.
    h.tap("load");
    EXPECT_EQ(playScenesBuilt, 0);

    // 2.1 s after the tap the white fade is over and the play scene is built. The scene change
    // itself needs the next 2.1 s, and only then is the new scene the running one.
    h.advance(1.1);
    EXPECT_EQ(playScenesBuilt, 1);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
    h.advance(2.1);
    EXPECT_EQ(h.runningScene(), SceneManager::getInstance()->currentLayer->parent());
    EXPECT_EQ(playScenesBuilt, 1);
    EXPECT_GE(scenetest::audioOps(h.audioCalls(), "stopMusic"), 1);
}

TEST_F(TitleSceneTest, NewAsksOnceTheBathroomExitWasSeen) {
    // The flag must be stored before the tap; set to false, it makes "new" ask before it throws
    // progress away.
    engine::KeyValueStore::instance().setBool(TitleScene::IS_NEW_GAME, false);
    complete(ProgressManager::TUTORIAL);
    startTitle();
    at(9.6);

    ASSERT_TRUE(h.tap("new"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getText()->string(), MessageConstants::FrameLayer::NEW_GAME);
    EXPECT_EQ(boxes()[0]->localZOrder(), 100);
    EXPECT_EQ(boxes()[0]->getFrame()->childByName<engine::ui::ImageWidget>("image")->pictureFile(),
              FrameLayer::fileName::WARNING);

    // No keeps everything; asking again works.
    h.advance(1.1);
    ASSERT_TRUE(h.tap("No"));
    // The box is still a child of the title while it closes, so its absence is checked only after
    // this wait.
    h.advance(1.1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(isComplete(ProgressManager::TUTORIAL));
    ASSERT_TRUE(h.tap("new"));
    ASSERT_EQ(boxes().size(), 1u);

    // Yes resets and starts.
    h.advance(1.1);
    ASSERT_TRUE(h.tap("Yes"));
    // The reset belongs to the tap on "Yes" itself, so it is checked before time moves on to the
    // play scene.
    EXPECT_FALSE(isComplete(ProgressManager::TUTORIAL));
    h.advance(2.1);
    EXPECT_EQ(playScenesBuilt, 1);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
}

TEST_F(TitleSceneTest, LoadContinuesWithTheSavedProgress) {
    complete(ProgressManager::TUTORIAL);
    startTitle();
    at(9.6);
    // Same 2.1 s path to the play scene as "new", but without a question and without the reset, so
    // the tutorial stays complete.
    ASSERT_TRUE(h.tap("load"));
    h.advance(2.1);
    EXPECT_EQ(playScenesBuilt, 1);
    EXPECT_TRUE(isComplete(ProgressManager::TUTORIAL));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(TitleSceneTest, CreditDoesNothing) {
    startTitle();
    at(9.6);
    // Taps the place instead of a named node, and does not require the tap to be taken. The 3 s
    // that follow are longer than the 2.1 s in which "new" and "load" build the play scene, so a
    // transition started by mistake would show.
    h.tap(h.worldCenter(title->getCreditButton()));
    h.advance(3.0);
    EXPECT_EQ(whiteLayer(), nullptr);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(playScenesBuilt, 0);
}

TEST_F(TitleSceneTest, ABrokenLayoutStillOpensTheCommands) {
    // No title picture, no gulls, no "ginger", no name.
    writeOverride("TitleScene.csb", R"({"children": [
        {"kind": "button", "name": "new", "size": [300, 90], "position": [320, 400], "opacity": 0, "touch": false},
        {"kind": "button", "name": "load", "size": [300, 90], "position": [320, 270], "opacity": 0, "touch": false}]})");
    // With the clear set, the opening also runs its gull steps, here with no gulls to show. Each
    // missing node must be logged and skipped while the timing holds, so the commands open by 19.6
    // s as with the full layout.
    complete(ProgressManager::GAME_CLEAR);
    startTitle();
    EXPECT_TRUE(h.logged("TitleScene.csb"));
    EXPECT_TRUE(h.logged("\"title\""));
    EXPECT_TRUE(h.logged("\"ginger\""));
    EXPECT_TRUE(h.logged("with tag 5"));
    at(19.6);
    EXPECT_TRUE(commandsTouchable());
    ASSERT_TRUE(h.tap("load"));
    h.advance(2.1);
    EXPECT_EQ(playScenesBuilt, 1);
}

}  // namespace
