/*
 * Checks which parts of the bathroom entrance show for a given progress and what a tap on each
 * part does. The tests seed used items and solved puzzles, start the play scene, open the entrance
 * over the living room and read the view's parts back. Seeding comes before opening, so that the
 * view is built from that progress. One test changes progress while the entrance is covered, and
 * there the return to it has to bring the change in.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "ObjectLayers/BathroomEntranceLayer.h"
#include "ObjectLayers/BathroomLayer.h"
#include "tests/Classes/ObjectLayers/BathroomTestSupport.h"

namespace {

class BathroomEntranceTest : public bathroomtest::BathroomFixture {};

// ---- what the entrance shows -------------------------------------------------

struct EntranceState {
    const char* name;
    bool fishUsed;
    bool volumesSet;    // 2012
    bool blindsClosed;  // 2010
    // Expected visibility of the four parts, as opposed to the flags above, which are the progress
    // to seed.
    bool cat, setting, close, stairs;
};
// Cases print as their name.
inline void PrintTo(const EntranceState& c, std::ostream* os) { *os << c.name; }

class BathroomEntranceStates : public BathroomEntranceTest, public ::testing::WithParamInterface<EntranceState> {};

TEST_P(BathroomEntranceStates, ShowWhatTheProgressSays) {
    const EntranceState& s = GetParam();
    // Each flag seeds its own item or puzzle independently, so a row can combine states out of the
    // usual order, such as closed blinds while the cat still waits.
    if (s.fishUsed) playtest::use(ItemManager::FISH);
    if (s.volumesSet) playtest::complete(ProgressManager::VOLUME_PUZZLE);
    if (s.blindsClosed) playtest::complete(ProgressManager::REMOTE_BLINDS);
    startPlay();
    auto* entrance = openView<BathroomEntranceLayer>();
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->getCat()->isVisible(), s.cat);
    EXPECT_EQ(entrance->getSetting()->isVisible(), s.setting);
    EXPECT_EQ(entrance->getClose()->isVisible(), s.close);
    EXPECT_EQ(entrance->getStairs()->isVisible(), s.stairs);
    // What is shown is what the player can tap.
    EXPECT_EQ(h.find("BathroomEntranceLayer/cat") != nullptr, s.cat);
    // Only the cat and the stairs are looked up by path here; the other two parts are checked by
    // visibility alone.
    EXPECT_EQ(h.find("BathroomEntranceLayer/stairs") != nullptr, s.stairs);
}

// The rows follow four rules: the cat shows until the fish is used, the setting panel shows with
// the fish used and the volumes not set, the closed picture follows the blinds and the stairs
// follow the volumes. In EverythingDone (true, true, true) that gives no cat, no panel, the closed
// picture and the stairs.
INSTANTIATE_TEST_SUITE_P(BathroomEntrance, BathroomEntranceStates,
                         ::testing::Values(EntranceState{"NewGame", false, false, false, true, false, false, false},
                                           EntranceState{"CatFed", true, false, false, false, true, false, false},
                                           EntranceState{"VolumesSet", true, true, false, false, false, false, true},
                                           EntranceState{"BlindsClosedCatWaiting", false, false, true, true, false,
                                                         true, false},
                                           EntranceState{"EverythingDone", true, true, true, false, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- taps --------------------------------------------------------------------

TEST_F(BathroomEntranceTest, TheCatMeowsAtMostOnceASecond) {
    startPlay();
    auto* entrance = openView<BathroomEntranceLayer>();
    ASSERT_TRUE(h.tap("BathroomEntranceLayer/cat"));
    EXPECT_EQ(plays("cat7.mp3"), std::vector<float>{1.0f});
    // The cat switches off its own touch for the pause, while the rest of the view is left alone.
    EXPECT_FALSE(entrance->getCat()->isTouchEnabled());
    h.advance(0.5);
    // Half a second in, the tap still finds the cat by its path and returns true, so only the
    // unchanged sound count proves that it was ignored.
    ASSERT_TRUE(h.tap("BathroomEntranceLayer/cat"));
    EXPECT_EQ(plays("cat7.mp3").size(), 1u);
    // The two halves add up to the full second, after which touch is back and the next tap meows
    // again.
    h.advance(0.5);
    EXPECT_TRUE(entrance->getCat()->isTouchEnabled());
    ASSERT_TRUE(h.tap("BathroomEntranceLayer/cat"));
    EXPECT_EQ(plays("cat7.mp3").size(), 2u);
    // The cat does nothing else: no view opens, no progress changes.
    EXPECT_EQ(top(), entrance);
    EXPECT_TRUE(entrance->getCat()->isVisible());
}

TEST_F(BathroomEntranceTest, TheStairsLeadDownToTheBathroom) {
    playtest::use(ItemManager::FISH);
    playtest::complete(ProgressManager::VOLUME_PUZZLE);
    startPlay();
    auto* entrance = openView<BathroomEntranceLayer>();
    ASSERT_TRUE(h.tap("BathroomEntranceLayer/stairs"));
    EXPECT_NE(dynamic_cast<BathroomLayer*>(top()), nullptr);
    EXPECT_EQ(top()->parent(), entrance);
    // Living room, entrance and bathroom: the bathroom is stacked on the entrance and does not
    // replace it.
    EXPECT_EQ(stackSize(), 3u);
    EXPECT_TRUE(arrows(false, true));
}

TEST_F(BathroomEntranceTest, TheFloorPanelOpensNothingUntilTheSettingFloorExists) {
    playtest::use(ItemManager::FISH);
    startPlay();
    auto* entrance = openView<BathroomEntranceLayer>();
    ASSERT_TRUE(h.tap("BathroomEntranceLayer/setting"));
    EXPECT_EQ(top(), entrance);
    // The log line shows that the tap reached the panel; an unchanged top view alone would also
    // fit a tap that missed.
    EXPECT_TRUE(h.logged("setting floor"));
    h.advance(0.5);
    expectInputFree();
}

TEST_F(BathroomEntranceTest, SolvingTheVolumesAboveTheEntranceShowsTheStairsOnReturn) {
    playtest::use(ItemManager::FISH);
    startPlay();
    auto* entrance = openView<BathroomEntranceLayer>();
    ASSERT_TRUE(entrance->getSetting()->isVisible());
    // A view above the entrance (as the setting floor is) while the volumes
    // are set in the settings panel.
    openStandIn("floor");
    // Completed through the running manager while another view covers the entrance, so the
    // entrance has to pick up the change when that view closes.
    ProgressManager::getInstance()->complateCondition(ProgressManager::VOLUME_PUZZLE);
    back();
    EXPECT_EQ(top(), entrance);
    EXPECT_FALSE(entrance->getSetting()->isVisible());
    EXPECT_TRUE(entrance->getStairs()->isVisible());
    EXPECT_FALSE(entrance->getCat()->isVisible());
    // Visibility is not enough: the stairs that appeared on the return must also take a tap and
    // lead on.
    ASSERT_TRUE(h.tap("BathroomEntranceLayer/stairs"));
    EXPECT_NE(dynamic_cast<BathroomLayer*>(top()), nullptr);
}

TEST_F(BathroomEntranceTest, TheBackArrowReturnsToTheLivingRoom) {
    startPlay();
    openView<BathroomEntranceLayer>();
    EXPECT_TRUE(arrows(false, true));
    back();
    EXPECT_EQ(top(), living());
    EXPECT_TRUE(arrows(true, false));
    expectInputFree();
}

}  // namespace
