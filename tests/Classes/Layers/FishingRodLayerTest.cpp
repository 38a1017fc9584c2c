/*
 * Tests combining items in the close-up view: a viewer is opened on one item, another is selected
 * in the strip, and the close-up is tapped. Yarn and branch become the rod, a lure goes on a bare
 * rod, and other pairs leave everything alone. Strip, item flags and stored lure change at the
 * tap, while pictures follow after a second of blocked input. Tests therefore check once right
 * after the tap and again past 1.05 seconds.
 */
#include "Layers/FishingRodLayer.h"

#include <gtest/gtest.h>

#include "tests/Classes/Layers/ItemListTestSupport.h"

namespace {

using itemtest::Type;

class FishingRodLayerTest : public itemtest::ItemFixture {
protected:
    // Opens the viewer of `shown`, selects `tool` and taps the close-up.
    FishingRodLayer* apply(Type tool, Type shown) {
        openViewer(shown);
        FishingRodLayer* rod = closeUp<FishingRodLayer>();
        // A failed open comes back as null, and the parameterised tests assert on it before using
        // the layer.
        if (!rod) return nullptr;
        // The tool is selected once the viewer is open, so the tap below finds both the shown item
        // and the tool in place.
        select(tool);
        // Whatever was logged while opening the viewer is dropped, so a log check after apply
        // speaks of the tap alone.
        h.clearLog();
        tapNode(rod);
        return rod;
    }
    // Read through DataManager as a plain int, which lets tests compare it with stored numbers
    // that are not valid lures.
    static int storedLure() { return DataManager::getInstance()->getCurrentLureType(); }
};

// ---- the rod ------------------------------------------------------------------

struct RodCase {
    const char* name;
    Type tool;
    Type shown;
};

class MakeRodTest : public FishingRodLayerTest, public ::testing::WithParamInterface<RodCase> {};

// Whichever of the two items is shown and whichever is the tool, the result must be the same. The
// key is there to show that unrelated items stay put: it remains in the third slot and the gap
// before it is not closed.
TEST_P(MakeRodTest, YarnAndBranchMakeTheRod) {
    startWith({ItemManager::YARN, ItemManager::BRANCH, ItemManager::KEY});
    FishingRodLayer* rod = apply(GetParam().tool, GetParam().shown);
    ASSERT_NE(rod, nullptr);
    // The two leave the strip and the rod takes the first free slot, silently.
    EXPECT_EQ(tags(), (std::vector<int>{1018, 0, 1009, 0, 0, 0}));
    EXPECT_TRUE(used(ItemManager::YARN));
    EXPECT_TRUE(used(ItemManager::BRANCH));
    // Checks the saved row, not just memory: id 1018, obtained, not used.
    EXPECT_EQ(savedRow(ItemManager::FISHING_ROD), "1018,1,0");
    EXPECT_EQ(rod->getItemType(), ItemManager::FISHING_ROD);
    EXPECT_EQ(viewers().size(), 1u);
    EXPECT_EQ(playCount("itemGet.mp3"), 0u);
    // The close-up fades to the rod with input blocked for a second.
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    // Just past the one-second block, so the fade, its sound and the release of input have all
    // taken place.
    h.advance(1.05);
    EXPECT_EQ(rod->pictureFile(), "fishingRod.png");
    EXPECT_EQ(plays("greate.mp3"), (std::vector<float>{1.0f}));
    expectInputFree();
    // The viewer keeps showing the rod until it is closed.
    closeViewer();
    EXPECT_EQ(picture(0), "fishingRod.png");
}

INSTANTIATE_TEST_SUITE_P(Both, MakeRodTest,
                         ::testing::Values(RodCase{"branchOnYarn", ItemManager::BRANCH, ItemManager::YARN},
                                           RodCase{"yarnOnBranch", ItemManager::YARN, ItemManager::BRANCH}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- lures --------------------------------------------------------------------

struct LureCase {
    Type lure;
    const char* rodPicture;
    // Selects which item plays which role: true shows the rod and uses the lure as the tool, false
    // swaps them.
    bool fromTheRod;  // the rod's viewer with the lure selected, or the other way round
};

class LureTest : public FishingRodLayerTest, public ::testing::WithParamInterface<LureCase> {};

// Attaching stores the lure's type and uses up the lure, but the rod stays the same item in the
// same slot with a new picture.
TEST_P(LureTest, ALureGoesOnTheBareRod) {
    const LureCase& c = GetParam();
    startWith({ItemManager::FISHING_ROD, c.lure});
    const Type tool = c.fromTheRod ? c.lure : ItemManager::FISHING_ROD;
    const Type shown = c.fromTheRod ? ItemManager::FISHING_ROD : c.lure;
    FishingRodLayer* layer = apply(tool, shown);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(storedLure(), c.lure);
    // The lure leaves the strip at once; the rod's slot follows a second later.
    const int rodSlot = slotOf(ItemManager::FISHING_ROD);
    // The slot is looked up rather than assumed, and a missing rod stops the test before its index
    // is used to read pictures.
    ASSERT_GE(rodSlot, 0);
    // slotOf answers -1 for an item that is not in the strip.
    EXPECT_EQ(slotOf(c.lure), -1);
    EXPECT_TRUE(used(c.lure));
    EXPECT_EQ(picture(rodSlot), "fishingRod.png");
    h.advance(1.05);
    EXPECT_EQ(layer->pictureFile(), c.rodPicture);
    EXPECT_EQ(picture(rodSlot), c.rodPicture);
    EXPECT_EQ(playCount("greate.mp3"), 1u);
    // The shown type does not change.
    EXPECT_EQ(layer->getItemType(), shown);
    expectInputFree();
    // Closing the viewer changes nothing more in the strip.
    const std::vector<int> before = tags();
    closeViewer();
    EXPECT_EQ(tags(), before);
    // Two items went in and the lure was used up, so the rod is the one that remains.
    EXPECT_EQ(strip->getCurrentItemCount(), 1);
    EXPECT_EQ(picture(rodSlot), c.rodPicture);
}

INSTANTIATE_TEST_SUITE_P(Lures, LureTest,
                         ::testing::Values(LureCase{ItemManager::LURE_1, "fishingRod_lure1.png", true},
                                           LureCase{ItemManager::LURE_2, "fishingRod_lure2.png", true},
                                           LureCase{ItemManager::LURE_3, "fishingRod_lure3.png", true},
                                           LureCase{ItemManager::LURE_1, "fishingRod_lure1.png", false},
                                           LureCase{ItemManager::LURE_3, "fishingRod_lure3.png", false}),
                         [](const auto& info) {
                             // The lure number alone would repeat, since a lure can occur in both
                             // directions, and gtest needs unique names. LURE_1 shown on the rod's
                             // side gives "1003_fromTheRod".
                             return std::to_string(static_cast<int>(info.param.lure)) +
                                    (info.param.fromTheRod ? "_fromTheRod" : "_fromTheLure");
                         });

// The stored lure type acts as the lock: while it names a lure, taps from either side are refused,
// and setting it back to NONE allows the next one.
TEST_F(FishingRodLayerTest, ARodWithALureTakesNoOtherUntilThePondUsesIt) {
    // Stored before the strip is built, so the rod already carries its lure when the viewer opens.
    DataManager::getInstance()->saveCurrentLureType(ItemManager::LURE_1);
    startWith({ItemManager::FISHING_ROD, ItemManager::LURE_2, ItemManager::LURE_3});
    FishingRodLayer* rod = apply(ItemManager::LURE_2, ItemManager::FISHING_ROD);
    ASSERT_NE(rod, nullptr);
    EXPECT_EQ(storedLure(), ItemManager::LURE_1);
    // Slots do not follow the order given to startWith: 1004 stands in slot 0 and 1005 in slot 1,
    // although the rod was listed first. The unchanged slot shows that the refused lure was not
    // used up.
    EXPECT_EQ(slotOf(ItemManager::LURE_2), 0);
    // A refused tap must not raise the input block either, as no fade would follow to take it
    // down.
    EXPECT_EQ(GameManager::getInstance()->blockLayer(), nullptr);
    closeViewer();

    // Another lure's viewer with the rod selected does nothing either.
    apply(ItemManager::FISHING_ROD, ItemManager::LURE_3);
    EXPECT_EQ(storedLure(), ItemManager::LURE_1);
    EXPECT_EQ(slotOf(ItemManager::LURE_3), 1);
    closeViewer();
    EXPECT_EQ(playCount("greate.mp3"), 0u);

    // The pond's catch clears the lure; now one can go on.
    DataManager::getInstance()->saveCurrentLureType(ItemManager::NONE);
    apply(ItemManager::LURE_2, ItemManager::FISHING_ROD);
    EXPECT_EQ(storedLure(), ItemManager::LURE_2);
    h.advance(1.05);
    expectInputFree();
}

class DamagedLureTest : public FishingRodLayerTest, public ::testing::WithParamInterface<int> {};

// The lures are 1003 to 1005. The values tried include 1002 and 1006 just outside that range, the
// rod's own id 1018, and a negative number. Each must behave like an empty rod instead of locking
// it for good.
TEST_P(DamagedLureTest, AStoredValueThatNamesNoLureCountsAsNone) {
    DataManager::getInstance()->saveCurrentLureType(static_cast<Type>(GetParam()));
    startWith({ItemManager::FISHING_ROD, ItemManager::LURE_2});
    // The rod shows bare, and takes a lure.
    EXPECT_EQ(picture(slotOf(ItemManager::FISHING_ROD)), "fishingRod.png");
    FishingRodLayer* rod = apply(ItemManager::LURE_2, ItemManager::FISHING_ROD);
    ASSERT_NE(rod, nullptr);
    // The log was cleared just before the tap, so this message comes from the attempt to attach
    // the lure.
    EXPECT_TRUE(h.logged("names no lure"));
    // The new lure overwrites the bad number, which repairs the stored value.
    EXPECT_EQ(storedLure(), ItemManager::LURE_2);
    EXPECT_EQ(slotOf(ItemManager::LURE_2), -1);
    h.advance(1.05);
    EXPECT_EQ(rod->pictureFile(), "fishingRod_lure2.png");
    expectInputFree();
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedLureTest, ::testing::Values(7, 1002, 1006, 1018, -1003),
                         [](const auto& info) {
                             // gtest names may not contain a minus sign, so -1003 becomes
                             // "minus1003".
                             return info.param < 0 ? "minus" + std::to_string(-info.param) : std::to_string(info.param);
                         });

// ---- nothing fits ---------------------------------------------------------------

struct NothingCase {
    const char* name;
    Type tool;
    Type shown;
};

// Pairs that must not combine, among them near misses such as yarn with a finished rod's lure, or
// branch with the rod.
class NoCombinationTest : public FishingRodLayerTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NoCombinationTest, ATapThatFitsNothingDoesNothing) {
    // Six items fill all six slots, so an unwanted change in any slot shows up in the comparison.
    startWith({ItemManager::YARN, ItemManager::BRANCH, ItemManager::LURE_1, ItemManager::FISHING_ROD, ItemManager::FISH,
               ItemManager::KEY});
    const std::vector<int> before = tags();
    FishingRodLayer* layer = apply(GetParam().tool, GetParam().shown);
    ASSERT_NE(layer, nullptr);
    // Waits longer than the one-second fade, so a delayed effect of the tap would be caught too.
    h.advance(1.1);
    EXPECT_EQ(tags(), before);
    EXPECT_EQ(layer->getItemType(), GetParam().shown);
    EXPECT_EQ(storedLure(), 0);
    EXPECT_EQ(playCount("greate.mp3"), 0u);
    expectInputFree();
}

INSTANTIATE_TEST_SUITE_P(Pairs, NoCombinationTest,
                         ::testing::Values(NothingCase{"fishWithRod", ItemManager::FISHING_ROD, ItemManager::FISH},
                                           NothingCase{"fishWithLure", ItemManager::LURE_1, ItemManager::FISH},
                                           NothingCase{"fishWithYarn", ItemManager::YARN, ItemManager::FISH},
                                           NothingCase{"yarnWithKey", ItemManager::KEY, ItemManager::YARN},
                                           NothingCase{"lureWithYarn", ItemManager::YARN, ItemManager::LURE_1},
                                           NothingCase{"rodWithBranch", ItemManager::BRANCH, ItemManager::FISHING_ROD}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
