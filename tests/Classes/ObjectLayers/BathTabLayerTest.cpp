/*
 * Opens the bathtub view in a running play scene and checks what it shows and how it answers taps.
 * Progress and items are set up before the view opens, since its look is derived from them: water
 * from the filled tub, the handle from its use, and the two pick-ups from the water together with
 * their own rows. Taps then lead to the faucet view above the tub or move an item into the strip.
 * The last test goes through the faucet and back to show that the open tub refreshes itself.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "ObjectLayers/BathTabLayer.h"
#include "ObjectLayers/FaucetLayer.h"
#include "tests/Classes/ObjectLayers/BathroomTestSupport.h"

namespace {

class BathTabTest : public bathroomtest::BathroomFixture {};

// ---- what the tub shows ------------------------------------------------------

struct TubState {
    const char* name;
    bool filled;      // 2013
    bool handleUsed;  // 1017 fitted
    bool driverGot;
    bool bottleGot;
    // What the view should show for the flags above. Water and handle are judged by opacity, the
    // two pick-ups by visibility.
    std::uint8_t water, handle;
    bool driver, bottle;
};
// Cases print as their name.
inline void PrintTo(const TubState& c, std::ostream* os) { *os << c.name; }

class BathTabStates : public BathTabTest, public ::testing::WithParamInterface<TubState> {};

TEST_P(BathTabStates, ShowWhatTheProgressSays) {
    const TubState& s = GetParam();
    if (s.filled) playtest::complete(ProgressManager::FAUCET);
    if (s.handleUsed) playtest::use(ItemManager::HANDLE);
    if (s.driverGot) playtest::obtain(ItemManager::SCREWDRIVER);
    if (s.bottleGot) playtest::obtain(ItemManager::BOTTLE);
    startPlay();
    auto* tub = openView<BathTabLayer>();
    ASSERT_NE(tub, nullptr);
    EXPECT_EQ(tub->getWater()->opacity(), s.water);
    EXPECT_EQ(tub->getHandle()->opacity(), s.handle);
    // The handle stays visible even at opacity 0, because the spot must still take the tap that
    // opens the faucet before a handle is fitted.
    EXPECT_TRUE(tub->getHandle()->isVisible());
    EXPECT_EQ(tub->getDriver()->isVisible(), s.driver);
    EXPECT_EQ(tub->getBottle()->isVisible(), s.bottle);
}

INSTANTIATE_TEST_SUITE_P(
    BathTab, BathTabStates,
    ::testing::Values(TubState{"NewGame", false, false, false, false, 0, 0, false, false},
                      TubState{"HandleFitted", false, true, false, false, 0, 255, false, false},
                      TubState{"Filled", true, true, false, false, 255, 255, true, true},
                      TubState{"FilledDriverTaken", true, true, true, false, 255, 255, false, true},
                      TubState{"FilledBothTaken", true, true, true, true, 255, 255, false, false},
                      // The pick-ups wait for the water even when their rows say "not got".
                      TubState{"ItemsGotBeforeTheWater", false, false, true, true, 0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- taps --------------------------------------------------------------------

class BathTabHandle : public BathTabTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BathTabHandle, OpensTheFaucetFittedOrNot) {
    if (GetParam()) playtest::use(ItemManager::HANDLE);
    startPlay();
    auto* tub = openView<BathTabLayer>();
    ASSERT_TRUE(h.tap("BathTabLayer/handle"));
    auto* faucet = dynamic_cast<FaucetLayer*>(top());
    ASSERT_NE(faucet, nullptr);
    // The faucet is added as a child of the tub, so the tub remains in place beneath it.
    EXPECT_EQ(faucet->parent(), tub);
}

INSTANTIATE_TEST_SUITE_P(BathTab, BathTabHandle, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Fitted" : "NotFitted"; });

struct PickUpCase {
    const char* name;
    const char* path;
    ItemManager::ItemType item;
};
// Cases print as their name.
inline void PrintTo(const PickUpCase& c, std::ostream* os) { *os << c.name; }

class BathTabPickUps : public BathTabTest, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(BathTabPickUps, AreTakenIntoTheStripAndStayAway) {
    playtest::complete(ProgressManager::FAUCET);
    playtest::obtain(ItemManager::KEY);
    startPlay();
    // Skipped at run time when the facade cannot reach the strip, since the slot checks below
    // would then fail for a reason that has nothing to do with the tub.
    if (!facadeReachesStrip()) GTEST_SKIP() << "the item facade does not reach the play scene's strip yet";
    auto* tub = openView<BathTabLayer>();
    engine::ui::Widget* widget = GetParam().item == ItemManager::SCREWDRIVER ? tub->getDriver() : tub->getBottle();
    ASSERT_TRUE(h.tap(GetParam().path));
    // Touch goes off at the tap itself, before time advances, so a second tap during the fade
    // cannot take the item again.
    EXPECT_FALSE(widget->isTouchEnabled());
    h.advance(0.25);
    EXPECT_TRUE(playtest::isGot(GetParam().item));
    EXPECT_NE(slotOf(GetParam().item), nullptr);
    EXPECT_TRUE(savedRow("Item.csv", std::to_string(GetParam().item) + ",1,0"));
    // The fade ends at opacity 0 within the 0.25 s; the rebuild below checks visibility, which
    // loading derives from the saved state.
    EXPECT_EQ(widget->opacity(), 0);
    // A rebuild keeps it away.
    tub->loadLayer();
    EXPECT_FALSE(widget->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BathTab, BathTabPickUps,
                         ::testing::Values(PickUpCase{"Screwdriver", "BathTabLayer/driver", ItemManager::SCREWDRIVER},
                                           PickUpCase{"Bottle", "BathTabLayer/bottle", ItemManager::BOTTLE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BathTabTest, AFullStripRefusesThePickUp) {
    playtest::complete(ProgressManager::FAUCET);
    // Six items leave no free slot, so the tap below has nowhere to put the screwdriver.
    holdItems(6);
    startPlay();
    if (!facadeReachesStrip()) GTEST_SKIP() << "the item facade does not reach the play scene's strip yet";
    auto* tub = openView<BathTabLayer>();
    ASSERT_TRUE(h.tap("BathTabLayer/driver"));
    EXPECT_EQ(messageBoxes(), 1);
    h.advance(0.3);
    EXPECT_TRUE(tub->getDriver()->isVisible());
    // After a refusal the pick-up must stay tappable, or the player could not take it later once a
    // slot is free.
    EXPECT_TRUE(tub->getDriver()->isTouchEnabled());
    EXPECT_FALSE(playtest::isGot(ItemManager::SCREWDRIVER));
}

TEST_F(BathTabTest, FillingTheTubAboveItShowsTheWaterAndThePickUpsOnReturn) {
    // The handle is fitted but the faucet is not complete, so the tub starts without water, as in
    // the HandleFitted case.
    playtest::use(ItemManager::HANDLE);
    startPlay();
    auto* tub = openView<BathTabLayer>();
    ASSERT_TRUE(h.tap("BathTabLayer/handle"));
    h.advance(0.2);
    ASSERT_NE(dynamic_cast<FaucetLayer*>(top()), nullptr);
    ASSERT_TRUE(h.tap("FaucetLayer/handle"));
    // The twist has to finish before the view closes; the extra 0.1 s keeps the check clear of the
    // exact end.
    h.advance(FaucetLayer::TWIST_SECONDS + 0.1);
    back();
    // The same tub object is on top again, so the water and pick-ups below come from a refresh and
    // not from a newly opened view.
    EXPECT_EQ(top(), tub);
    EXPECT_EQ(tub->getWater()->opacity(), 255);
    EXPECT_EQ(tub->getHandle()->opacity(), 255);
    EXPECT_NE(h.find("BathTabLayer/driver"), nullptr);
    EXPECT_NE(h.find("BathTabLayer/bottle"), nullptr);
    expectInputFree();
}

}  // namespace
