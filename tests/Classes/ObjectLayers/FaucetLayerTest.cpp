/*
 * Checks the faucet close-up above the bathtub: what it shows for a given progress, how the
 * selected handle is fitted, and how a turn of it fills the tub. The tests mark progress first,
 * because openFaucet() starts the play scene and goes through the tub to the faucet. The two
 * animation tests note the time right before their tap and step on from it with until(), looking
 * shortly before and after a change. Parts are read through the faucet's getters or by path from
 * the top view, so a path lookup needs the faucet on top.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "ObjectLayers/BathTabLayer.h"
#include "ObjectLayers/FaucetLayer.h"
#include "tests/Classes/ObjectLayers/BathroomTestSupport.h"

namespace {

class FaucetTest : public bathroomtest::BathroomFixture {
protected:
    // The tub, then the faucet above it, as the player opens them.
    FaucetLayer* openFaucet() {
        startPlay();
        tub = openView<BathTabLayer>();
        EXPECT_TRUE(h.tap("BathTabLayer/handle"));
        h.advance(0.2);
        // ASSERT_* cannot be used in a function that returns a value, so a failed opening is
        // recorded here and the caller gets null.
        auto* faucet = dynamic_cast<FaucetLayer*>(top());
        EXPECT_NE(faucet, nullptr);
        return faucet;
    }
    engine::ui::Widget* part(const char* name) const {
        return dynamic_cast<engine::ui::Widget*>(engine::findNodeByPath(top(), std::string("FaucetLayer/") + name));
    }
    // Hidden parts are not found by path; these are all shown.
    std::uint8_t opacityOf(const char* name) const {
        // A missing part gives 0, the same number several tests expect of a faded part; the
        // EXPECT_NE is what makes such a case fail.
        engine::ui::Widget* widget = part(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget ? widget->opacity() : 0;
    }
    static bool blocked() { return GameManager::getInstance()->blockLayer() != nullptr; }

    BathTabLayer* tub = nullptr;
};

// ---- what the faucet shows when it opens -------------------------------------

struct FaucetState {
    const char* name;
    bool handleUsed;
    bool filled;
    // Opacity 0 still leaves the handle in place for a tap, which is how the bare fitting can be
    // tapped before the handle is on it.
    std::uint8_t handle;
    bool handleTouchable;
    std::uint8_t water;
};
// Cases print as their name.
inline void PrintTo(const FaucetState& c, std::ostream* os) { *os << c.name; }

class FaucetStates : public FaucetTest, public ::testing::WithParamInterface<FaucetState> {};

// HandleFitted, for example, marks the handle as used but leaves FAUCET open: the handle shows at
// 255 and takes taps, and the water stays at 0.
TEST_P(FaucetStates, ShowWhatTheProgressSays) {
    if (GetParam().handleUsed) playtest::use(ItemManager::HANDLE);
    if (GetParam().filled) playtest::complete(ProgressManager::FAUCET);
    FaucetLayer* faucet = openFaucet();
    ASSERT_NE(faucet, nullptr);
    EXPECT_EQ(faucet->getHandle()->opacity(), GetParam().handle);
    EXPECT_EQ(faucet->getHandle()->isTouchEnabled(), GetParam().handleTouchable);
    EXPECT_EQ(faucet->getWater()->opacity(), GetParam().water);
    // These two pictures belong to the turn itself, so they are transparent in every row, even
    // once the tub is filled.
    EXPECT_EQ(opacityOf("handle_open"), 0);
    EXPECT_EQ(opacityOf("faucet"), 0);
}

INSTANTIATE_TEST_SUITE_P(FaucetLayer, FaucetStates,
                         ::testing::Values(FaucetState{"NewGame", false, false, 0, true, 0},
                                           FaucetState{"HandleFitted", true, false, 255, true, 0},
                                           FaucetState{"Filled", true, true, 255, false, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- fitting the handle ------------------------------------------------------

class FaucetWithoutHandle : public FaucetTest, public ::testing::WithParamInterface<bool> {};

// Handle and key are both in the player's hands here, so what is missing is the right selection,
// not the item.
TEST_P(FaucetWithoutHandle, ATapDoesNothing) {
    playtest::obtain(ItemManager::HANDLE);
    playtest::obtain(ItemManager::KEY);
    FaucetLayer* faucet = openFaucet();
    // With a false parameter select() is not called at all, so the NothingSelected case cannot be
    // skipped.
    if (GetParam() && !select(ItemManager::KEY))
        GTEST_SKIP() << "the item facade does not reach the play scene's strip yet";
    ASSERT_TRUE(h.tap("FaucetLayer/handle"));
    h.advance(0.2);
    EXPECT_FALSE(ItemManager::getInstance()->getItem(ItemManager::HANDLE)->isUse());
    EXPECT_TRUE(plays("greate.mp3").empty());
    EXPECT_TRUE(plays("water_close.mp3").empty());
    EXPECT_EQ(faucet->getHandle()->opacity(), 0);
    EXPECT_FALSE(playtest::isComplete(ProgressManager::FAUCET));
    expectInputFree();
}

INSTANTIATE_TEST_SUITE_P(FaucetLayer, FaucetWithoutHandle, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AnotherItemSelected" : "NothingSelected"; });

TEST_F(FaucetTest, TheSelectedHandleIsFittedAndUsedUp) {
    playtest::obtain(ItemManager::HANDLE);
    FaucetLayer* faucet = openFaucet();
    if (!select(ItemManager::HANDLE)) GTEST_SKIP() << "the item facade does not reach the play scene's strip yet";
    // Taken after select(), so that the time spent on selecting does not count towards the fade.
    const double start = now();
    ASSERT_TRUE(h.tap("FaucetLayer/handle"));
    EXPECT_TRUE(ItemManager::getInstance()->getItem(ItemManager::HANDLE)->isUse());
    // Checked before the clock moves on: use and save belong to the tap, not to the end of the
    // fade.
    EXPECT_TRUE(savedRow("Item.csv", "1017,1,1"));
    EXPECT_EQ(slotOf(ItemManager::HANDLE), nullptr);
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), ItemManager::NONE);
    EXPECT_EQ(plays("greate.mp3"), std::vector<float>{1.0f});
    EXPECT_TRUE(blocked());
    until(start, 0.5);
    EXPECT_GT(faucet->getHandle()->opacity(), 0);
    EXPECT_LT(faucet->getHandle()->opacity(), 255);
    EXPECT_TRUE(blocked());
    until(start, 1.05);
    EXPECT_EQ(faucet->getHandle()->opacity(), 255);
    EXPECT_FALSE(blocked());
    // Fitting does not turn it.
    EXPECT_FALSE(playtest::isComplete(ProgressManager::FAUCET));
    EXPECT_TRUE(plays("water_close.mp3").empty());

    // The next tap, whatever is selected, turns it.
    ASSERT_TRUE(h.tap("FaucetLayer/handle"));
    // The selection was emptied by the fitting, so this turn happens with no item selected.
    EXPECT_TRUE(playtest::isComplete(ProgressManager::FAUCET));
    h.advance(FaucetLayer::TWIST_SECONDS + 0.1);
    expectInputFree();
}

// ---- turning it --------------------------------------------------------------

TEST_F(FaucetTest, TurningTheHandleFillsTheTubOverSixSecondsWithInputBlocked) {
    playtest::use(ItemManager::HANDLE);
    FaucetLayer* faucet = openFaucet();
    ASSERT_NE(faucet, nullptr);
    const double start = now();
    ASSERT_TRUE(h.tap("FaucetLayer/handle"));

    // t = 0: saved at once, the handle starts to turn.
    EXPECT_TRUE(playtest::isComplete(ProgressManager::FAUCET));
    EXPECT_TRUE(savedRow("Condition.csv", "2013,1"));
    EXPECT_EQ(plays("water_close.mp3"), std::vector<float>{1.0f});
    EXPECT_TRUE(blocked());
    // Halfway through the first second the two handle pictures cross: the closed one is fading out
    // while the open one fades in.
    until(start, 0.5);
    EXPECT_LT(faucet->getHandle()->opacity(), 255);
    EXPECT_GT(opacityOf("handle_open"), 0);
    EXPECT_TRUE(plays("addwater_bathTab.m4a").empty());

    // t = 1: the filling sound, and the water starts to run.
    until(start, 1.05);
    EXPECT_EQ(plays("addwater_bathTab.m4a"), std::vector<float>{1.0f});
    EXPECT_EQ(faucet->getHandle()->opacity(), 0);
    EXPECT_EQ(opacityOf("handle_open"), 255);
    until(start, 2.05);
    EXPECT_EQ(opacityOf("faucet"), 255);

    // t = 4: the handle turns back and goes dead, the water stops.
    until(start, 3.95);
    // The closed handle is transparent by now but still enabled; until the fourth second it is the
    // blocker that holds taps off.
    EXPECT_TRUE(faucet->getHandle()->isTouchEnabled());
    until(start, 4.05);
    EXPECT_FALSE(faucet->getHandle()->isTouchEnabled());
    until(start, 5.05);
    EXPECT_EQ(faucet->getHandle()->opacity(), 255);
    EXPECT_EQ(opacityOf("handle_open"), 0);
    EXPECT_EQ(opacityOf("faucet"), 0);
    // The handle is back and the running water gone a second before the tub is full, so the last
    // second belongs to the tub's water alone.
    EXPECT_LT(faucet->getWater()->opacity(), 255);

    // t = 6: the tub is full, and input comes back.
    until(start, 5.95);
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(plays("greate.mp3").empty());
    until(start, 6.05);
    EXPECT_EQ(faucet->getWater()->opacity(), 255);
    EXPECT_EQ(plays("greate.mp3"), std::vector<float>{1.0f});
    expectInputFree();

    // The dead handle does nothing more.
    ASSERT_TRUE(h.tap("FaucetLayer/handle"));
    // The tap still finds the handle by its path, so the proof is in the sound count, which stays
    // at the one turn made above.
    h.advance(0.5);
    EXPECT_EQ(plays("water_close.mp3").size(), 1u);
    expectInputFree();
}

TEST_F(FaucetTest, ReopenedAfterTheTurnItShowsTheWaterAndStaysStill) {
    playtest::use(ItemManager::HANDLE);
    openFaucet();
    ASSERT_TRUE(h.tap("FaucetLayer/handle"));
    h.advance(FaucetLayer::TWIST_SECONDS + 0.1);
    back();
    ASSERT_TRUE(h.tap("BathTabLayer/handle"));
    h.advance(0.2);
    auto* again = dynamic_cast<FaucetLayer*>(top());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getWater()->opacity(), 255);
    EXPECT_EQ(again->getHandle()->opacity(), 255);
    EXPECT_FALSE(again->getHandle()->isTouchEnabled());
    ASSERT_TRUE(h.tap("FaucetLayer/handle"));
    h.advance(0.2);
    // The count covers the whole test: the one play is from the first turn, and the tap after
    // reopening adds none.
    EXPECT_EQ(plays("water_close.mp3").size(), 1u);
    expectInputFree();
}

}  // namespace
