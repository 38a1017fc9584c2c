/*
 * Tests the last view of the bathroom route: what opening it stores, how its picture closes the
 * whole route, and when its hidden gull appears. Most tests get there by real taps through the
 * entrance and the bathroom, which leaves four views stacked, the living room lowest. Closing is
 * then checked in stages, from the rebuild of the views below, through the shared fade, to the
 * point where input is free again.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "ObjectLayers/BathroomEntranceLayer.h"
#include "ObjectLayers/BathroomExitLayer.h"
#include "ObjectLayers/BathroomLayer.h"
#include "Scenes/TitleScene.h"
#include "tests/Classes/ObjectLayers/BathroomTestSupport.h"

namespace {

class BathroomExitTest : public bathroomtest::BathroomFixture {
protected:
    // From the living room down the stairs, through the bathroom, to the exit,
    // by taps.
    BathroomExitLayer* walkToTheExit() {
        // Both seeds are needed for the walk: without the volumes set the entrance shows no
        // stairs, and the fish removes the cat.
        playtest::use(ItemManager::FISH);
        playtest::complete(ProgressManager::VOLUME_PUZZLE);
        startPlay();
        entrance = openView<BathroomEntranceLayer>();
        EXPECT_TRUE(h.tap("BathroomEntranceLayer/stairs"));
        // Lets the opening end before the next tap, the same wait that openView uses.
        h.advance(0.2);
        bathroom = dynamic_cast<BathroomLayer*>(top());
        EXPECT_NE(bathroom, nullptr);
        EXPECT_TRUE(h.tap("BathroomLayer/stairs"));
        h.advance(0.2);
        auto* exit = dynamic_cast<BathroomExitLayer*>(top());
        // Not an ASSERT, because those return without a value and cannot stand in a function that
        // returns a pointer. Tests that use the result check it for null themselves.
        EXPECT_NE(exit, nullptr);
        return exit;
    }
    // Filled in by walkToTheExit and null before it. These are plain pointers that do not keep the
    // views alive, so they must not be followed once the views have closed.
    BathroomEntranceLayer* entrance = nullptr;
    BathroomLayer* bathroom = nullptr;
};

TEST_F(BathroomExitTest, OpeningItMarksTheGameAsNoLongerNewEveryTime) {
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    store.setBool(TitleScene::IS_NEW_GAME, true);
    BathroomExitLayer* exit = walkToTheExit();
    ASSERT_NE(exit, nullptr);
    // The fallback is true as well, so a missing key would fail here; only a stored false passes.
    EXPECT_FALSE(store.getBool(TitleScene::IS_NEW_GAME, true));

    // A second visit writes it again.
    store.setBool(TitleScene::IS_NEW_GAME, true);
    // Closes the exit alone, so that the next tap on the bathroom's stairs creates a new one and
    // the write has to happen again.
    back();
    ASSERT_TRUE(h.tap("BathroomLayer/stairs"));
    EXPECT_FALSE(store.getBool(TitleScene::IS_NEW_GAME, true));
}

TEST_F(BathroomExitTest, ItsPictureClosesThreeViewsAtOnce) {
    BathroomExitLayer* exit = walkToTheExit();
    ASSERT_NE(exit, nullptr);
    ASSERT_EQ(stackSize(), 4u);
    // Weak references, because the views may be destroyed during the close and the test still has
    // to ask about them afterwards.
    engine::Weak<ObjectLayer> views[] = {engine::Weak<ObjectLayer>(entrance), engine::Weak<ObjectLayer>(bathroom),
                                         engine::Weak<ObjectLayer>(exit)};
    // Drops the rebuilds recorded on the way here, so that a match below can come only from this
    // close.
    playtest::rebuilds().clear();

    ASSERT_TRUE(h.tap("BathroomExitLayer/front"));
    // Every view below a closing one is rebuilt at once, the living room too.
    EXPECT_NE(std::find(playtest::rebuilds().begin(), playtest::rebuilds().end(), "living"),
              playtest::rebuilds().end());
    // The three fade out together.
    h.advance(0.04);
    for (auto& view : views) {
        ASSERT_NE(view.get(), nullptr);
        // The fade is read from the first point of each view. A value strictly between 0 and 255
        // in all three shows that they are fading at the same moment and not one after another.
        const engine::ui::Widget* point = view.get()->getPoints().at(0);
        EXPECT_LT(point->opacity(), 255);
        EXPECT_GT(point->opacity(), 0);
    }
    h.advance(0.15);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(top(), living());
    EXPECT_TRUE(arrows(true, false));
    // A closed view may be gone already or only detached from its parent; both count as closed.
    for (auto& view : views) EXPECT_TRUE(!view.get() || !view.get()->parent());
    h.advance(0.2);
    expectInputFree();
    // The living room takes taps again: the arrows turn it.
    h.tap(h.worldCenter(scene->getRightButton()));
    EXPECT_EQ(living()->getCurrentPoint(), LivingLayer::RIGHT_WALL);
}

TEST_F(BathroomExitTest, ClosesNothingOutsideThePlayScene) {
    startRecordingRoot(SceneManager::GAME);
    BathroomExitLayer* exit = BathroomExitLayer::create();
    ASSERT_NE(exit, nullptr);
    // Attached straight to the recording root in place of a play scene, so there are no views
    // below it to close. The tap must then only log, and the exit stays where it is.
    SceneManager::getInstance()->currentLayer->addChild(exit);
    h.advance(0.2);
    ASSERT_TRUE(h.tap("BathroomExitLayer/front"));
    EXPECT_TRUE(h.logged("not in the play scene"));
    EXPECT_NE(exit->parent(), nullptr);
}

// ---- the hidden gull ---------------------------------------------------------

struct GullCase {
    const char* name;
    bool cleared;
    bool found;
    bool shown;
};
// Cases print as their name.
inline void PrintTo(const GullCase& c, std::ostream* os) { *os << c.name; }

class BathroomExitGull : public BathroomExitTest, public ::testing::WithParamInterface<GullCase> {};

TEST_P(BathroomExitGull, IsShownOnlyAfterTheClearUntilFound) {
    if (GetParam().cleared) playtest::complete(ProgressManager::GAME_CLEAR);
    // Gulls are recorded in the same way as items, under their GullListLayer number, hence the
    // cast to an item type.
    if (GetParam().found) playtest::obtain(static_cast<ItemManager::ItemType>(GullListLayer::BATHROOM_EXIT));
    walkToTheExit();
    EXPECT_EQ(h.find("BathroomExitLayer/gull") != nullptr, GetParam().shown);
}

// The gull shows when the game is cleared and this gull is not yet found: cleared and not found
// gives true, cleared and found gives false.
INSTANTIATE_TEST_SUITE_P(BathroomExit, BathroomExitGull,
                         ::testing::Values(GullCase{"NotCleared", false, false, false},
                                           GullCase{"Cleared", true, false, true},
                                           GullCase{"ClearedAndFound", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BathroomExitTest, TheGullTakesItsTapWithoutLeaving) {
    playtest::complete(ProgressManager::GAME_CLEAR);
    walkToTheExit();
    ASSERT_TRUE(h.tap("BathroomExitLayer/gull"));
    h.advance(0.3);
    EXPECT_TRUE(playtest::isGot(GullListLayer::BATHROOM_EXIT));
    EXPECT_EQ(GullListLayer::getGingerCount(), 1);
    // Still living room, entrance, bathroom and exit. Had the tap also reached the picture, the
    // three upper views would have closed.
    EXPECT_EQ(stackSize(), 4u);
    // The viewer opened by the find has to be gone before the back arrow is used.
    closeViewer();
    // Found for good: the next visit does not show it.
    back();
    ASSERT_TRUE(h.tap("BathroomLayer/stairs"));
    h.advance(0.2);
    EXPECT_EQ(h.find("BathroomExitLayer/gull"), nullptr);
    expectInputFree();
}

}  // namespace
