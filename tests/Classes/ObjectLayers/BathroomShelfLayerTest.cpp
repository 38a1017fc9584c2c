/*
 * Tests the bathroom shelf with its three doors and the bottles that lead to a puzzle. Doors one
 * and two open freely, while door three only knocks until the bottle puzzle is solved. The tests
 * seed progress, open the shelf, toggle doors by tapping their pictures and compare what lies
 * behind them, the sounds played and the items gained. Door positions last only as long as the
 * view, but taken items and the solved puzzle carry over to the next opening.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "ObjectLayers/BathroomBottleLayer.h"
#include "ObjectLayers/BathroomShelfLayer.h"
#include "tests/Classes/ObjectLayers/BathroomTestSupport.h"

namespace {

class BathroomShelfTest : public bathroomtest::BathroomFixture {
protected:
    // Also stores the view in the fixture, which tapDoor and isOpen read, so it has to run before
    // either of them.
    BathroomShelfLayer* openShelf() {
        startPlay();
        shelf = openView<BathroomShelfLayer>();
        return shelf;
    }
    // Taps a door picture (open or closed, it takes the tap).
    void tapDoor(BathroomShelfLayer::Door door) {
        h.tap(h.worldCenter(shelf->getDoor(door)));
        // Long enough for the door to switch, yet much shorter than the half second for which a
        // locked door blocks input.
        h.advance(0.05);
    }
    // A closed door stays visible as a widget and only its picture is transparent, so opacity
    // tells the state. Anything below 255 counts as closed.
    bool isOpen(BathroomShelfLayer::Door door) const { return shelf->getDoor(door)->opacity() == 255; }
    static bool blocked() { return GameManager::getInstance()->blockLayer() != nullptr; }

    BathroomShelfLayer* shelf = nullptr;
};

// ---- opening -----------------------------------------------------------------

class BathroomShelfOpening : public BathroomShelfTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BathroomShelfOpening, StartsWithEveryDoorClosed) {
    // Solved or not, cleared, nothing taken: still every door is closed.
    if (GetParam()) playtest::complete(ProgressManager::BATHROOM_BOTTLE);
    // With the game cleared and the gull not found, the closed door is what keeps the gull hidden
    // here.
    playtest::complete(ProgressManager::GAME_CLEAR);
    openShelf();
    for (auto door :
         {BathroomShelfLayer::LIGHT_DOOR, BathroomShelfLayer::SHADOW_DOOR, BathroomShelfLayer::HANDLE_DOOR}) {
        EXPECT_FALSE(isOpen(door)) << door;
        EXPECT_TRUE(shelf->getDoor(door)->isVisible()) << door;
    }
    EXPECT_FALSE(shelf->getLight()->isVisible());
    EXPECT_FALSE(shelf->getHandle()->isVisible());
    EXPECT_FALSE(shelf->getGull()->isVisible());
    // The shadow is hidden by opacity, unlike the light, the handle and the gull, which are hidden
    // by visibility.
    EXPECT_EQ(shelf->getShadow()->opacity(), 0);
    // The bottles show once their puzzle is solved; they open it either way.
    EXPECT_EQ(shelf->getBottle()->opacity(), GetParam() ? 255 : 0);
    // In the unsolved case the bottles have opacity 0 and must still take this tap, otherwise the
    // puzzle could not be reached.
    ASSERT_TRUE(h.tap("BathroomShelfLayer/bottle"));
    EXPECT_NE(dynamic_cast<BathroomBottleLayer*>(top()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BathroomShelf, BathroomShelfOpening, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Solved" : "NotSolved"; });

TEST_F(BathroomShelfTest, DoorsAreClosedAgainAtTheNextOpening) {
    // Door three needs the solved puzzle to open at all; without it the third tap would only
    // knock, and there would be nothing to reset.
    playtest::complete(ProgressManager::BATHROOM_BOTTLE);
    openShelf();
    tapDoor(BathroomShelfLayer::LIGHT_DOOR);
    tapDoor(BathroomShelfLayer::SHADOW_DOOR);
    tapDoor(BathroomShelfLayer::HANDLE_DOOR);
    back();
    // The old view is closed, so the stored pointer has to move to the new one before the helpers
    // are used again.
    shelf = openView<BathroomShelfLayer>();
    EXPECT_FALSE(isOpen(BathroomShelfLayer::LIGHT_DOOR));
    EXPECT_FALSE(isOpen(BathroomShelfLayer::SHADOW_DOOR));
    EXPECT_FALSE(isOpen(BathroomShelfLayer::HANDLE_DOOR));
    EXPECT_FALSE(shelf->getLight()->isVisible());
    EXPECT_FALSE(shelf->getHandle()->isVisible());
}

// ---- door 1: the flashlight and the gull -------------------------------------

struct LightDoorCase {
    const char* name;
    bool lightGot;
    bool cleared;
    bool gullFound;
    // What is expected behind the door once it is open; the flags above are the state to seed.
    bool light, gull;
};
// Cases print as their name.
inline void PrintTo(const LightDoorCase& c, std::ostream* os) { *os << c.name; }

class BathroomShelfLightDoor : public BathroomShelfTest, public ::testing::WithParamInterface<LightDoorCase> {};

TEST_P(BathroomShelfLightDoor, ShowsWhatIsLeftBehindIt) {
    const LightDoorCase& c = GetParam();
    if (c.lightGot) playtest::obtain(ItemManager::FLASHLIGHT);
    if (c.cleared) playtest::complete(ProgressManager::GAME_CLEAR);
    if (c.gullFound) playtest::obtain(static_cast<ItemManager::ItemType>(GullListLayer::BATHROOM_SHELF));
    openShelf();
    tapDoor(BathroomShelfLayer::LIGHT_DOOR);
    EXPECT_TRUE(isOpen(BathroomShelfLayer::LIGHT_DOOR));
    EXPECT_EQ(shelf->getLight()->isVisible(), c.light);
    EXPECT_EQ(shelf->getGull()->isVisible(), c.gull);
    // Exactly one play at gain 1. The fixture sets the effect volume to 100, so the gain is the
    // one the game asked for.
    EXPECT_EQ(plays("door_open_light.mp3"), std::vector<float>{1.0f});
    // Closing hides both again, with the same sound.
    tapDoor(BathroomShelfLayer::LIGHT_DOOR);
    EXPECT_FALSE(isOpen(BathroomShelfLayer::LIGHT_DOOR));
    EXPECT_FALSE(shelf->getLight()->isVisible());
    EXPECT_FALSE(shelf->getGull()->isVisible());
    EXPECT_EQ(plays("door_open_light.mp3").size(), 2u);
}

// The light shows while the flashlight is not taken, and the gull shows after the clear until it
// is found. Both cleared rows also have the flashlight taken, so no row expects the two together.
INSTANTIATE_TEST_SUITE_P(BathroomShelf, BathroomShelfLightDoor,
                         ::testing::Values(LightDoorCase{"NewGame", false, false, false, true, false},
                                           LightDoorCase{"LightTaken", true, false, false, false, false},
                                           LightDoorCase{"Cleared", true, true, false, false, true},
                                           LightDoorCase{"ClearedGullFound", true, true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BathroomShelfTest, TheFlashlightIsTakenFromBehindDoorOne) {
    // Puts one item in the strip, because facadeReachesStrip wants equal counts above zero; with
    // an empty strip the test would always skip.
    playtest::obtain(ItemManager::KEY);
    openShelf();
    if (!facadeReachesStrip()) GTEST_SKIP() << "the item facade does not reach the play scene's strip yet";
    tapDoor(BathroomShelfLayer::LIGHT_DOOR);
    // Drawn above the open door, it takes the tap.
    ASSERT_TRUE(h.tap("BathroomShelfLayer/light"));
    h.advance(0.25);
    EXPECT_TRUE(playtest::isGot(ItemManager::FLASHLIGHT));
    EXPECT_NE(slotOf(ItemManager::FLASHLIGHT), nullptr);
    // The tap on the light must not fall through to the door behind it and close it.
    EXPECT_TRUE(isOpen(BathroomShelfLayer::LIGHT_DOOR));
    closeViewer();
    // Closed and opened again, the door shows nothing.
    tapDoor(BathroomShelfLayer::LIGHT_DOOR);
    // The first tap closes the door and this one opens it again, so the light is decided afresh
    // with the flashlight already taken.
    tapDoor(BathroomShelfLayer::LIGHT_DOOR);
    EXPECT_FALSE(shelf->getLight()->isVisible());
}

TEST_F(BathroomShelfTest, TheGullIsFoundBehindDoorOneAfterTheClear) {
    // With the flashlight already taken, the gull is the only thing behind the door.
    playtest::obtain(ItemManager::FLASHLIGHT);
    playtest::complete(ProgressManager::GAME_CLEAR);
    openShelf();
    tapDoor(BathroomShelfLayer::LIGHT_DOOR);
    ASSERT_TRUE(h.tap("BathroomShelfLayer/gull"));
    h.advance(0.25);
    EXPECT_TRUE(playtest::isGot(GullListLayer::BATHROOM_SHELF));
    EXPECT_EQ(GullListLayer::getGingerCount(), 1);
    // As with the flashlight, picking up the gull leaves the door open.
    EXPECT_TRUE(isOpen(BathroomShelfLayer::LIGHT_DOOR));
    closeViewer();
    tapDoor(BathroomShelfLayer::LIGHT_DOOR);
    tapDoor(BathroomShelfLayer::LIGHT_DOOR);
    EXPECT_FALSE(shelf->getGull()->isVisible());
}

// ---- door 2: the shadow ------------------------------------------------------

TEST_F(BathroomShelfTest, DoorTwoTogglesTheShadowWithIt) {
    openShelf();
    tapDoor(BathroomShelfLayer::SHADOW_DOOR);
    EXPECT_TRUE(isOpen(BathroomShelfLayer::SHADOW_DOOR));
    EXPECT_EQ(shelf->getShadow()->opacity(), 255);
    tapDoor(BathroomShelfLayer::SHADOW_DOOR);
    EXPECT_FALSE(isOpen(BathroomShelfLayer::SHADOW_DOOR));
    EXPECT_EQ(shelf->getShadow()->opacity(), 0);
    // One sound for opening and one for closing. Nothing was seeded, so this door depends on no
    // progress.
    EXPECT_EQ(plays("door_open_light.mp3").size(), 2u);
    expectInputFree();
}

// ---- door 3: locked until the bottles are solved ----------------------------

TEST_F(BathroomShelfTest, DoorThreeKnocksWhileLocked) {
    openShelf();
    // Taken before the tap, so the 0.05 seconds that tapDoor lets pass count towards the times
    // below.
    const double start = now();
    tapDoor(BathroomShelfLayer::HANDLE_DOOR);
    EXPECT_EQ(plays("knock.m4a"), std::vector<float>{1.0f});
    EXPECT_TRUE(plays("door_open_light.mp3").empty());
    EXPECT_FALSE(isOpen(BathroomShelfLayer::HANDLE_DOOR));
    EXPECT_FALSE(shelf->getHandle()->isVisible());
    // The two checks bracket a block of about half a second: input is still held at 0.45 and free
    // again at 0.55.
    until(start, 0.45);
    EXPECT_TRUE(blocked());
    until(start, 0.55);
    EXPECT_FALSE(blocked());
    expectInputFree();
}

TEST_F(BathroomShelfTest, DoorThreeOpensOnceSolvedAndGivesTheHandle) {
    playtest::complete(ProgressManager::BATHROOM_BOTTLE);
    // Fills the strip with one item for the check further down, as in the flashlight test.
    playtest::obtain(ItemManager::KEY);
    openShelf();
    tapDoor(BathroomShelfLayer::HANDLE_DOOR);
    EXPECT_TRUE(isOpen(BathroomShelfLayer::HANDLE_DOOR));
    EXPECT_TRUE(shelf->getHandle()->isVisible());
    EXPECT_TRUE(plays("knock.m4a").empty());
    EXPECT_EQ(plays("door_open_light.mp3"), std::vector<float>{1.0f});
    // Placed after the door checks, so these run even when the part about picking up the handle is
    // skipped.
    if (!facadeReachesStrip()) GTEST_SKIP() << "the item facade does not reach the play scene's strip yet";
    ASSERT_TRUE(h.tap("BathroomShelfLayer/handle"));
    h.advance(0.25);
    EXPECT_TRUE(playtest::isGot(ItemManager::HANDLE));
    EXPECT_NE(slotOf(ItemManager::HANDLE), nullptr);
    closeViewer();
    tapDoor(BathroomShelfLayer::HANDLE_DOOR);
    // Closed and opened once more: the door still opens, but the handle is in the player's hands
    // and must not come back.
    tapDoor(BathroomShelfLayer::HANDLE_DOOR);
    EXPECT_FALSE(shelf->getHandle()->isVisible());
}

// Solves the puzzle by play and not by seeding, so the shelf was built with door three locked and
// has to learn of the solution when the bottle view above it closes.
TEST_F(BathroomShelfTest, SolvingTheBottlesUnlocksDoorThreeOnReturn) {
    openShelf();
    ASSERT_TRUE(h.tap("BathroomShelfLayer/bottle"));
    h.advance(0.2);
    auto* bottles = dynamic_cast<BathroomBottleLayer*>(top());
    ASSERT_NE(bottles, nullptr);
    // Tapping these three bottles in a new game solves the puzzle.
    for (const char* name : {"1", "4", "5"}) ASSERT_TRUE(h.tap(std::string("BathroomBottleLayer/") + name));
    // Waits out what follows the solution before the back arrow is tapped.
    h.advance(3.3);
    back();
    // The same shelf object as before, so the unlocked door comes from a refresh and not from a
    // newly opened view.
    EXPECT_EQ(top(), shelf);
    EXPECT_EQ(shelf->getBottle()->opacity(), 255);
    tapDoor(BathroomShelfLayer::HANDLE_DOOR);
    EXPECT_TRUE(isOpen(BathroomShelfLayer::HANDLE_DOOR));
    EXPECT_TRUE(shelf->getHandle()->isVisible());
    EXPECT_TRUE(plays("knock.m4a").empty());
}

}  // namespace
