#include "Scenes/GameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Layers/GullListLayer.h"
#include "Layers/ItemListLayer.h"
#include "Layers/TutorialLayer.h"
#include "Manager/MemoManager.h"
#include "tests/Classes/ObjectLayers/PlayTestSupport.h"

namespace {

using playtest::StandInView;
using playtest::blockersOn;
using playtest::complete;
using playtest::isComplete;
using playtest::rebuilds;

// Adds nothing to PlayFixture, but gives the plain tests and the parameterised classes below one
// common base and suite name.
class GameSceneTest : public playtest::PlayFixture {};

TEST_F(GameSceneTest, OpensOnTheLivingRoomWithItsArrows) {
    startPlay();
    // An ASSERT ends the test here, so the pointer uses below never run on a null scene.
    ASSERT_NE(scene, nullptr);
    // Built while the title was current, the living room is pushed once, by the scene.
    ASSERT_EQ(stackSize(), 1u);
    EXPECT_NE(living(), nullptr);
    EXPECT_EQ(living()->parent(), scene->getLayer());
    EXPECT_EQ(scene->getLayer()->position(), engine::Vec2(0, 200));
    EXPECT_TRUE(arrows(true, false));
    // The strip, then the counter, in the header.
    ASSERT_NE(scene->getItemListLayer(), nullptr);
    ASSERT_NE(scene->getGullListLayer(), nullptr);
    EXPECT_EQ(scene->getItemListLayer()->parent(), scene->getHeader());
    EXPECT_EQ(scene->getGullListLayer()->parent(), scene->getHeader());
    const auto& header = scene->getHeader()->children();
    // Compares positions in the child list: the strip's iterator has to come before the counter's.
    EXPECT_LT(std::find(header.begin(), header.end(), static_cast<engine::Node*>(scene->getItemListLayer())),
              std::find(header.begin(), header.end(), static_cast<engine::Node*>(scene->getGullListLayer())));
    // The forwarder comes before everything but the blockers.
    bool forwarder = false;
    // The forwarder is recognised by its global z alone, so changing that value in the scene means
    // changing it here too.
    for (engine::Node* child : scene->children())
        if (child->globalZOrder() == 255.0f) forwarder = true;
    EXPECT_TRUE(forwarder);
    // The tables are saved.
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "Condition.csv"));
    expectInputFree();
}

TEST_F(GameSceneTest, ABrokenLayoutStillOpensTheLivingRoom) {
    // The JSON stops inside an unfinished child object, so it cannot be parsed. The scene then has
    // to come up with the same room area and header positions without its layout.
    writeOverride("GameScene.csb", "{ \"kind\": \"node\", \"children\": [ {");
    startPlay();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(h.logged("GameScene.csb"));
    ASSERT_NE(living(), nullptr);
    // The rooms still sit in the room area, the strip in the header.
    EXPECT_EQ(living()->parent(), scene->getLayer());
    EXPECT_TRUE(scene->getLayer()->isRunning());
    EXPECT_EQ(scene->getLayer()->position(), engine::Vec2(0, 200));
    EXPECT_EQ(scene->getHeader()->position(), engine::Vec2(0, 936));
    EXPECT_TRUE(scene->getItemListLayer()->isRunning());
    expectInputFree();
}

TEST_F(GameSceneTest, MusicStartsAsTheFadeEnds) {
    // With the tutorial already done, this run is a later play, and the test is about the music
    // alone.
    complete(ProgressManager::TUTORIAL);
    startRecordingRoot(SceneManager::TITLE);
    SceneManager::getInstance()->setRootLayerMaker(SceneManager::GAME, [] { return GameScene::create(); });
    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
    // The scene was just built by sceneWithFade and not by startPlay, so the time base for at() is
    // set by hand.
    built = engine::Director::instance().totalTime();
    // The fade lasts two seconds. Looking 0.05 s before and after its end shows that the music
    // starts there, and the count of 1 that it starts once.
    at(1.95);
    EXPECT_EQ(scenetest::musicStarts(h.audioCalls(), "bgm_game.m4a"), 0);
    at(2.05);
    EXPECT_EQ(scenetest::musicStarts(h.audioCalls(), "bgm_game.m4a"), 1);
}

TEST_F(GameSceneTest, ANewPlaySceneStartsWithTheTouchLockOff) {
    GameManager::isTouch = true;  // left on by whatever came before
    startPlay();
    EXPECT_FALSE(GameManager::isTouch);
    // A lock left on would show here: the tap has to turn the room from wall 0 to wall 1.
    ASSERT_TRUE(h.tap("footer/right"));
    EXPECT_EQ(living()->getCurrentPoint(), 1);
}

// ---- the stack and the arrows ------------------------------------------------

TEST_F(GameSceneTest, OneCloseKeepsTheViewOnTopUntilItEnds) {
    startPlay();
    StandInView* view = open("a");
    h.frames(1);
    EXPECT_EQ(top(), view);
    EXPECT_TRUE(arrows(false, true));
    // Lets the view's opening blocker run out, as it would otherwise take the tap on the back
    // arrow.
    h.advance(0.2);
    // A weak pointer, because the view is destroyed later in the test and the raw pointer must not
    // be used after that.
    engine::Weak<StandInView> closing(view);
    // Drops what was recorded while opening, so that the exact comparison below sees the close
    // alone.
    rebuilds().clear();

    ASSERT_TRUE(h.tap("footer/back"));
    // The view below has rebuilt itself at once; the closing view is still on top.
    EXPECT_EQ(rebuilds(), (std::vector<std::string>{"living"}));
    EXPECT_EQ(top(), view);
    EXPECT_TRUE(scene->getObjectLayers().contains(view));
    EXPECT_TRUE(GameManager::isTouch);
    // The close is over within 0.15 s. Until then the closing view stays on the stack and the
    // touch lock stays on.
    h.advance(0.15);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_TRUE(arrows(true, false));
    h.frames(1);  // the end of the frame lets the closed view go
    EXPECT_EQ(closing.get(), nullptr);
    EXPECT_EQ(scenetest::effectVolumes(h.audioCalls(), "switching.mp3").size(), 1u);
    expectInputFree();
}

TEST_F(GameSceneTest, BackPressedTwiceQuicklyClosesOneView) {
    startPlay();
    open("a");
    h.frames(1);
    StandInView* b = open("b");
    h.advance(0.2);
    ASSERT_TRUE(h.tap("footer/back"));
    // The tap still returns true although the blocker swallows it, so the result says nothing
    // about the arrow having reacted.
    ASSERT_TRUE(h.tap("footer/back"));  // within the close: the blocker takes it
    h.advance(0.3);
    // Living room, a and b make three entries, and one close leaves two. If the second tap had
    // counted, only the living room would be left.
    ASSERT_EQ(stackSize(), 2u);
    EXPECT_NE(top(), b);
    EXPECT_EQ(top()->name(), "a");
    EXPECT_TRUE(arrows(false, true));
    ASSERT_TRUE(h.tap("footer/back"));
    h.advance(0.3);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_TRUE(arrows(true, false));
    expectInputFree();
}

// Two close requests for the same top view (a view closing itself on a timer
// as the back arrow is pressed) close that view once, not the one below too.
TEST_F(GameSceneTest, TwoClosesOfTheTopViewPopItOnce) {
    startPlay();
    StandInView* a = open("a");
    h.frames(1);
    open("b");
    h.advance(0.2);
    // Called directly and without a frame in between, so no input blocker can filter out the
    // second request. The scene itself has to see that b is already closing.
    scene->removeObjectLayer();
    scene->removeObjectLayer();
    h.advance(0.3);
    ASSERT_EQ(stackSize(), 2u);
    EXPECT_EQ(top(), a);
    // Being on the stack is not enough: a must also still hang in the node tree below the living
    // room.
    EXPECT_EQ(a->parent(), living());
    EXPECT_TRUE(arrows(false, true));
    expectInputFree();
}

// The bathroom exit closes itself, the bathroom and the bathroom entrance at
// once. The three are nested (each the child of the one below), so removing
// one removes those above it with it, whichever close ends first.
struct NestedClose {
    const char* name;
    // The chosen view skips its closing fade, which changes the order in which the three closes
    // end.
    int closesAtOnce;  // -1: none; else the index of the view (0 entrance, 1 bathroom, 2 exit)
};

class ThreeAtOnce : public GameSceneTest, public ::testing::WithParamInterface<NestedClose> {};

TEST_P(ThreeAtOnce, ClosesToTheLivingRoom) {
    startPlay();
    std::vector<StandInView*> views;
    for (const char* name : {"entrance", "bathroom", "exit"}) {
        // The next view is opened on top of the previous one, which produces the nesting. The
        // pause lets the opening finish first.
        views.push_back(open(name));
        h.advance(0.2);
    }
    ASSERT_EQ(stackSize(), 4u);
    if (GetParam().closesAtOnce >= 0) views[static_cast<std::size_t>(GetParam().closesAtOnce)]->closesAtOnce = true;
    // The command button sits on the topmost view, so the close is requested from inside a view
    // that is itself about to go.
    views[2]->onCommand = [this] { scene->removeObjectLayer(3); };
    // Taken before the close, since the raw pointers in views dangle once the views are destroyed.
    std::vector<engine::Weak<StandInView>> gone(views.begin(), views.end());
    rebuilds().clear();

    ASSERT_TRUE(h.tap("exit/command"));
    // The order follows the stack downwards, with a view rebuilt as the one above it closes. The
    // exit is missing because nothing closes to uncover it.
    EXPECT_EQ(rebuilds(), (std::vector<std::string>{"bathroom", "entrance", "living"}));
    h.advance(0.2);
    ASSERT_EQ(stackSize(), 1u);
    EXPECT_NE(living(), nullptr);
    EXPECT_EQ(top(), living());
    EXPECT_TRUE(arrows(true, false));
    h.frames(1);
    for (const auto& view : gone) EXPECT_EQ(view.get(), nullptr);
    expectInputFree();
    // Touches reach the living room again.
    ASSERT_TRUE(h.tap("footer/right"));
    EXPECT_EQ(living()->getCurrentPoint(), 1);
}

// The four cases are no instant close at all, then one for the bottom, middle and top view of the
// nest. All must end in the same state.
INSTANTIATE_TEST_SUITE_P(GameScene, ThreeAtOnce,
                         ::testing::Values(NestedClose{"AllFade", -1}, NestedClose{"EntranceFirst", 0},
                                           NestedClose{"BathroomFirst", 1}, NestedClose{"ExitFirst", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSceneTest, RemoveObjectLayerNeverClosesTheLivingRoom) {
    startPlay();
    scene->removeObjectLayer();
    h.advance(0.3);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_NE(living()->parent(), nullptr);
    EXPECT_TRUE(h.logged("no view to close"));

    // More views asked for than are open: the open ones close.
    open("a");
    h.advance(0.2);
    // Three closes are asked for with one view above the living room, so the stack goes from 2 to
    // 1 and stops there.
    scene->removeObjectLayer(3);
    h.advance(0.3);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_NE(living()->parent(), nullptr);
    EXPECT_TRUE(arrows(true, false));
    expectInputFree();
}

TEST_F(GameSceneTest, TheArrowsFollowTheTopView) {
    startPlay();
    // A new view shows "back" from its initialisation on.
    open("a");
    EXPECT_TRUE(arrows(false, true));
    h.advance(0.2);
    scene->removeObjectLayer();
    // The arrows change when the close ends, not before.
    EXPECT_TRUE(arrows(false, true));
    h.advance(0.15);
    EXPECT_TRUE(arrows(true, false));
    // With no view given, the arrows must fall back to "back", the same as for any view that is
    // not the living room.
    scene->setBtnVisble(nullptr);
    EXPECT_TRUE(arrows(false, true));
}

struct ArrowCase {
    const char* name;
    std::vector<const char*> taps;
    // The index of the wall expected in front after the taps, counted from 0, where play starts.
    int wall;
};

class Arrows : public GameSceneTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Arrows, TurnTheLivingRoom) {
    startPlay();
    for (const char* arrow : GetParam().taps) {
        ASSERT_TRUE(h.tap(std::string("footer/") + arrow));
        // Lets the turn finish, so that the next tap is not taken by a blocker. RapidTurns further
        // down covers taps without this pause.
        h.advance(0.15);
    }
    const int wall = GetParam().wall;
    EXPECT_EQ(living()->getCurrentPoint(), wall);
    // All four walls are checked, so a wall left visible after a turn fails the test even if the
    // right one is shown.
    for (int i = 0; i < 4; ++i) {
        engine::ui::Widget* point = living()->getWall(static_cast<LivingLayer::Wall>(i));
        EXPECT_EQ(point->isVisible(), i == wall) << "wall " << i;
    }
    EXPECT_FLOAT_EQ(living()->getWall(static_cast<LivingLayer::Wall>(wall))->positionX(), 0.0f);
    // One arrow sound per tap, at half volume.
    const std::vector<float> sounds = scenetest::effectVolumes(h.audioCalls(), "switching.mp3");
    // The size comes first because the loop below would pass on an empty list.
    ASSERT_EQ(sounds.size(), GetParam().taps.size());
    for (float gain : sounds) EXPECT_FLOAT_EQ(gain, 0.5f);
    expectInputFree();
}

// The walls wrap in both directions: left from 0 gives 3, a second left gives 2, and four rights
// lead back to 0.
INSTANTIATE_TEST_SUITE_P(GameScene, Arrows,
                         ::testing::Values(ArrowCase{"RightOnce", {"right"}, 1}, ArrowCase{"LeftOnce", {"left"}, 3},
                                           ArrowCase{"LeftTwice", {"left", "left"}, 2},
                                           ArrowCase{"RightAllRound", {"right", "right", "right", "right"}, 0},
                                           ArrowCase{"ThereAndBack", {"right", "left"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSceneTest, TouchesGoToTheTopView) {
    startPlay();
    StandInView* a = open("a");
    h.advance(0.2);
    // The room area starts at y 200, so a window touch at y 500 reaches the view as 500 - 200 =
    // 300.
    h.touchDown({100, 500});
    EXPECT_EQ(a->getTouchPoint(), engine::Vec2(100, 300));
    h.touchMove({120, 520});
    EXPECT_EQ(a->getTouchPoint(), engine::Vec2(120, 320));
    h.touchUp({130, 530});
    EXPECT_EQ(a->getTouchPoint(), engine::Vec2(130, 330));
    // The living room still has its default touch point, so the touch did not also go to the view
    // below.
    EXPECT_EQ(living()->getTouchPoint(), engine::Vec2());
}

// ---- the memo swipe ----------------------------------------------------------

struct Swipe {
    const char* name;
    float from;
    std::vector<float> moves;
    // Once the memo is open it has to stay open for the later moves, so this is the first index at
    // which it is expected.
    int opensAtMove;  // index into moves, or -1
};

class MemoSwipe : public GameSceneTest, public ::testing::WithParamInterface<Swipe> {};

TEST_P(MemoSwipe, OpensOnlyFromTheRightEdgeLeftwards) {
    startPlay();
    // The swipe is ignored while the memo is forbidden, so without this check the two cases that
    // expect nothing could pass for the wrong reason.
    ASSERT_TRUE(MemoManager::getInstance()->isMemoAllowed());
    const float y = 700;
    h.touchDown({GetParam().from, y});
    for (std::size_t i = 0; i < GetParam().moves.size(); ++i) {
        h.frames(1);
        h.touchMove({GetParam().moves[i], y});
        const bool shown = scene->childByName(MemoManager::MEMO_LAYER_NAME) != nullptr;
        // Checked after each move and not just at the end, which catches a memo that opens too
        // early.
        EXPECT_EQ(shown, GetParam().opensAtMove >= 0 && static_cast<int>(i) >= GetParam().opensAtMove)
            << "after the move to " << GetParam().moves[i];
    }
    h.touchUp({GetParam().moves.back(), y});
}

// From 610 the move to 570 does not open the memo yet, but the one to 569, index 5, does. A touch
// starting at 590 never opens it, however far it travels, and neither does a move to the right.
INSTANTIATE_TEST_SUITE_P(
    GameScene, MemoSwipe,
    ::testing::Values(Swipe{"FromTheEdge", 610, {600, 590, 580, 572, 570, 569, 560}, 5},
                      Swipe{"FromInside", 590, {580, 560, 500, 300, 100}, -1},
                      Swipe{"Rightwards", 610, {615, 620, 630, 639}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the tutorial --------------------------------------------------------------

TEST_F(GameSceneTest, AFirstPlayShowsTheTutorialAfterOneSecond) {
    ASSERT_FALSE(isComplete(ProgressManager::TUTORIAL));
    startRecordingRoot(SceneManager::TITLE);
    SceneManager::getInstance()->setRootLayerMaker(SceneManager::GAME, [] { return GameScene::create(); });
    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
    // The new root is current as soon as the fade starts, so the scene can be fetched before the
    // fade is over.
    scene = GameScene::fromCurrentLayer();
    built = engine::Director::instance().totalTime();
    // Counts the tutorials instead of looking for one, so that a second copy would fail the test.
    auto tutorials = [this] {
        int n = 0;
        for (engine::Node* child : scene->children())
            if (dynamic_cast<TutorialLayer*>(child)) ++n;
        return n;
    };
    // One second is counted from the building of the scene, so the tutorial appears while the fade
    // is still running.
    at(0.95);
    EXPECT_EQ(tutorials(), 0);
    at(1.05);
    EXPECT_EQ(tutorials(), 1);
    // The tutorial counts as complete once it is shown, not once it has been played through. The
    // memo stays forbidden meanwhile.
    EXPECT_TRUE(isComplete(ProgressManager::TUTORIAL));
    EXPECT_FALSE(MemoManager::getInstance()->isMemoAllowed());
}

TEST_F(GameSceneTest, ALaterPlayAllowsTheMemoAtOnceAndShowsNoTutorial) {
    startPlay(true);
    EXPECT_TRUE(MemoManager::getInstance()->isMemoAllowed());
    // Well past the one second after which a first play shows its tutorial.
    at(3.0);
    for (engine::Node* child : scene->children()) EXPECT_EQ(dynamic_cast<TutorialLayer*>(child), nullptr);
}

// ---- blockers and the touch lock ---------------------------------------------

struct TapSequence {
    const char* name;
    // A sequence that needs the scene looks it up through GameScene::fromCurrentLayer, as it is
    // written outside the fixture.
    std::function<void(playtest::PlayFixture&, engine::testing::Harness&)> run;
};

class NoBlockerOutlivesItsTime : public GameSceneTest, public ::testing::WithParamInterface<TapSequence> {};

TEST_P(NoBlockerOutlivesItsTime, AfterTheSequence) {
    startPlay();
    GetParam().run(*this, h);
    // Longer than the blockers of these sequences should last, so one still present now has lost
    // whatever was to remove it.
    h.advance(0.5);
    expectInputFree();
    // And taps work: the arrows answer.
    if (!scene->getBackButton()->isVisible()) {
        // A sequence may leave the room on another wall, so the expected wall is relative. The
        // modulo covers the wrap from 3 to 0.
        const int before = living()->getCurrentPoint();
        ASSERT_TRUE(h.tap("footer/right"));
        EXPECT_EQ(living()->getCurrentPoint(), (before + 1) % 4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    GameScene, NoBlockerOutlivesItsTime,
    ::testing::Values(
        TapSequence{"RapidTurns",
                    [](playtest::PlayFixture&, engine::testing::Harness& h) {
                        // Six taps without any time between them, right first and then
                        // alternating, so that some land while a turn is running.
                        for (int i = 0; i < 6; ++i) h.tap(std::string("footer/") + (i % 2 ? "left" : "right"));
                    }},
        TapSequence{"CloseUpOpenedAndClosed",
                    [](playtest::PlayFixture&, engine::testing::Harness& h) {
                        // The second back tap falls into the running close, and the last one comes
                        // about when that close ends.
                        h.tap("front/aquarium");
                        h.tap("footer/back");
                        h.tap("footer/back");
                        h.advance(0.1);
                        h.tap("footer/back");
                    }},
        // Opened and closed in the same frame: the view's opening blocker and
        // its unlock must not go with it.
        TapSequence{"ViewClosedAsItOpens",
                    [](playtest::PlayFixture&, engine::testing::Harness&) {
                        GameScene* scene = GameScene::fromCurrentLayer();
                        scene->getTopObjectLayer()->addChild(StandInView::create("a"));
                        scene->removeObjectLayer();
                    }},
        // A view opened on top of one that closes within its first 0.1 s.
        TapSequence{"ChildOpensAsItsParentCloses",
                    [](playtest::PlayFixture&, engine::testing::Harness& h) {
                        GameScene* scene = GameScene::fromCurrentLayer();
                        // The inner factory is what the "next" button of a uses to open b.
                        scene->getTopObjectLayer()->addChild(
                            StandInView::create("a", [] { return StandInView::create("b"); }));
                        h.advance(0.2);
                        h.tap("a/next");
                        // No time passes after the tap, so b still has its opening blocker when it
                        // and a are told to close.
                        scene->removeObjectLayer(2);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSceneTest, AViewRemovedWithItsBlockerPendingLeavesNone) {
    startPlay();
    StandInView* a = open("a");
    h.advance(0.2);
    // The blocker hangs on the scene and not on the view, so it does not vanish along with the
    // view.
    a->touchBlock(0.1);
    ASSERT_EQ(blockersOn(scene), 1);
    // The view goes before the blocker's time is up, its actions with it.
    a->removeFromParent();
    h.advance(0.15);
    EXPECT_EQ(blockersOn(scene), 0);
}

// ---- leaving the scene -----------------------------------------------------

TEST_F(GameSceneTest, LeavingClearsTheOverlayFlagsAndForbidsTheMemo) {
    startPlay();
    engine::Weak<LivingLayer> room(living());
    engine::Weak<GameScene> weakScene(scene);
    GameManager* game = GameManager::getInstance();
    // Both flags live in a manager that outlasts the scene, so they would carry over into the next
    // play if leaving did not reset them.
    game->setMenuLayerFlg(true);
    game->setItemViewLayerFlg(true);
    ASSERT_TRUE(MemoManager::getInstance()->isMemoAllowed());
    SceneManager::getInstance()->setRootLayerMaker(SceneManager::TITLE,
                                                   [] { return scenetest::RecordingScene::create(); });
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    // Just over the two seconds of the fade, after which the old scene and its rooms have to be
    // released.
    h.advance(2.1);
    EXPECT_EQ(weakScene.get(), nullptr);
    EXPECT_EQ(room.get(), nullptr);
    EXPECT_FALSE(game->isMenuLayer());
    EXPECT_FALSE(game->isItemViewLayer());
    EXPECT_FALSE(MemoManager::getInstance()->isMemoAllowed());
}

TEST_F(GameSceneTest, OnlyThePlaySceneIsFoundThroughTheCurrentLayer) {
    startRecordingRoot(SceneManager::TITLE);
    EXPECT_EQ(GameScene::fromCurrentLayer(), nullptr);
    // A view made while another scene is current is pushed nowhere, and its
    // opening blocker goes by itself.
    engine::Ptr<StandInView> view(StandInView::create("a"));
    EXPECT_NE(view.get(), nullptr);
    h.advance(0.2);
    EXPECT_EQ(blockersOn(SceneManager::getInstance()->currentLayer), 0);
}

}  // namespace
