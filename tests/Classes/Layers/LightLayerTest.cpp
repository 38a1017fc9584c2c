/*
 * Checks the flashlight's close-up, where the player turns the light over, opens the lid and puts
 * the battery in or takes it out. The outcome is spread over the stored light flag, the battery's
 * slot in the strip and the close-up's own nodes, so the tests read all three. Before the blinds
 * are done the battery's slot is only hidden and the battery can come out again; after them it is
 * used up for good. The order of taps matters, as the lid can be reached only on the turned side
 * and its first tap does nothing but open it.
 */
#include "Layers/LightLayer.h"

#include <gtest/gtest.h>

#include "tests/Classes/Layers/ItemListTestSupport.h"

namespace {

using itemtest::Type;

class LightLayerTest : public itemtest::ItemFixture {
protected:
    // Null unless exactly one viewer is open and its content is a LightLayer, so the tests assert
    // on the result.
    LightLayer* openLight() {
        openViewer(ItemManager::FLASHLIGHT);
        return closeUp<LightLayer>();
    }
    // Turns the flashlight over and opens its lid.
    void openLid(LightLayer* light) {
        // The lid belongs to the side that this tap brings up, so the two taps cannot be swapped.
        // A failed ASSERT leaves only this helper; the calling test goes on.
        tapNode(light->getLight());
        ASSERT_TRUE(light->getBack()->isVisible());
        tapNode(light->getLid());
        // The lid's opacity stands for its state: 255 is open, 0 is closed.
        ASSERT_EQ(light->getLid()->opacity(), 255);
    }
    // Reads the stored flag, not what the close-up shows; the two may differ until the next
    // opening.
    static bool lightFlag() { return DataManager::getInstance()->getLightFlg(); }
};

// batteryIn goes into the stored light flag and batteryUsed into the item's own used mark; the two
// are separate records.
struct LightStartCase {
    const char* name;
    bool batteryIn;
    bool batteryUsed;
};

class LightStartTest : public LightLayerTest, public ::testing::WithParamInterface<LightStartCase> {};

TEST_P(LightStartTest, TheCloseUpFollowsTheStoredState) {
    const LightStartCase& c = GetParam();
    DataManager::getInstance()->saveLightFlg(c.batteryIn);
    if (c.batteryUsed) playtest::use(ItemManager::BATTERY);
    startWith({ItemManager::FLASHLIGHT});
    select(ItemManager::FLASHLIGHT);
    // Taps the slot directly because openViewer would run 0.6 s, by which time the close-up's
    // nodes already show and the hidden start could not be seen.
    tapSlot(0);
    LightLayer* light = closeUp<LightLayer>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->pictureFile(), c.batteryIn ? "light_shine.png" : "light.png");
    EXPECT_EQ(light->getShine()->isVisible(), c.batteryIn);
    // A battery that is merely in leaves the light free to be turned over; only a used up one
    // locks it.
    EXPECT_EQ(light->getLight()->isTouchEnabled(), !c.batteryUsed);
    // The lid side starts hidden, the lid closed and the battery unseen.
    EXPECT_FALSE(light->getBack()->isVisible());
    EXPECT_EQ(light->getLid()->opacity(), 0);
    EXPECT_EQ(light->getBattery()->opacity(), 0);
    // Its own nodes show once the viewer has opened.
    engine::Node* root = light->getLight()->parent();
    EXPECT_FALSE(root->isVisible());
    h.advance(0.55);
    EXPECT_TRUE(root->isVisible());
}

INSTANTIATE_TEST_SUITE_P(States, LightStartTest,
                         ::testing::Values(LightStartCase{"empty", false, false}, LightStartCase{"batteryIn", true, false},
                                           LightStartCase{"batteryUsedUp", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LightLayerTest, TheFirstTapOnTheLidOnlyOpensIt) {
    startWith({ItemManager::FLASHLIGHT, ItemManager::BATTERY});
    LightLayer* light = openLight();
    ASSERT_NE(light, nullptr);
    tapNode(light->getLight());
    EXPECT_TRUE(light->getBack()->isVisible());
    // The fitting item is in hand before the lid is opened, so only the closed lid can keep the
    // battery out.
    select(ItemManager::BATTERY);
    tapNode(light->getLid());
    EXPECT_EQ(light->getLid()->opacity(), 255);
    EXPECT_EQ(plays("door_close_light.m4a"), (std::vector<float>{1.0f}));
    // The flag and the selection are both untouched, so the tap was not spent on the battery.
    EXPECT_FALSE(lightFlag());
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::BATTERY);
}

TEST_F(LightLayerTest, TheBatteryGoesInHiddenInTheStripWhileTheBlindsAreOpen) {
    startWith({ItemManager::FLASHLIGHT, ItemManager::BATTERY});
    LightLayer* light = openLight();
    ASSERT_NE(light, nullptr);
    openLid(light);
    select(ItemManager::BATTERY);
    tapNode(light->getLid());

    // The records change within the tap; the animation that follows only shows them.
    EXPECT_TRUE(lightFlag());
    EXPECT_TRUE(playtest::isComplete(ProgressManager::FLASHLIGHT_BATTERY));
    EXPECT_TRUE(light->getShine()->isVisible());
    // The battery's slot is hidden but kept.
    ASSERT_EQ(slotOf(ItemManager::BATTERY), 0);
    EXPECT_FALSE(strip->getSlot(0)->isVisible());
    // The hidden battery still counts as an item, next to the flashlight.
    EXPECT_EQ(strip->getCurrentItemCount(), 2);
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::NONE);
    EXPECT_FALSE(used(ItemManager::BATTERY));

    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    // The sequence from here, in seconds after the tap: battery in view at 0.55, lid side fading
    // at 2.05, put away at 2.65 with input still blocked, input free by 3.1.
    h.advance(0.55);
    EXPECT_EQ(light->getBattery()->opacity(), 255);
    EXPECT_EQ(plays("greate.mp3"), (std::vector<float>{1.0f}));
    h.advance(1.5);
    EXPECT_LT(light->getBack()->opacity(), 255);
    h.advance(0.6);
    // The lid side is put back for the next time.
    EXPECT_FALSE(light->getBack()->isVisible());
    // Back to full opacity while hidden, or the lid side would be invisible when the light is
    // turned over again.
    EXPECT_EQ(light->getBack()->opacity(), 255);
    EXPECT_EQ(light->getLid()->opacity(), 0);
    EXPECT_EQ(light->getBattery()->opacity(), 0);
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    h.advance(0.45);
    expectInputFree();
    EXPECT_TRUE(light->getShine()->isVisible());
}

TEST_F(LightLayerTest, TheBatteryComesOutAgain) {
    // Stored before the scene starts, so the strip comes up with the battery's slot hidden but
    // still holding its place.
    DataManager::getInstance()->saveLightFlg(true);
    startWith({ItemManager::FLASHLIGHT, ItemManager::BATTERY, ItemManager::YARN});
    ASSERT_EQ(slotOf(ItemManager::BATTERY), 1);
    ASSERT_FALSE(strip->getSlot(1)->isVisible());
    LightLayer* light = openLight();
    ASSERT_NE(light, nullptr);
    openLid(light);
    EXPECT_EQ(light->getBattery()->opacity(), 255);
    // An item that does not fit is in hand, and the tap takes the battery out all the same.
    select(ItemManager::YARN);
    tapNode(light->getLid());
    EXPECT_FALSE(lightFlag());
    EXPECT_TRUE(strip->getSlot(1)->isVisible());
    EXPECT_EQ(plays("greate.mp3"), (std::vector<float>{1.0f}));
    h.advance(0.55);
    EXPECT_EQ(light->getBattery()->opacity(), 0);
    // The lid side stays open and the light keeps shining until the next opening.
    EXPECT_TRUE(light->getBack()->isVisible());
    EXPECT_TRUE(light->getShine()->isVisible());
    expectInputFree();
    // With nothing in and nothing fitting selected the lid does nothing more.
    tapNode(light->getLid());
    // Still 1, from taking the battery out; had this tap moved the battery again, the sound would
    // have played twice.
    EXPECT_EQ(playCount("greate.mp3"), 1u);
}

TEST_F(LightLayerTest, AfterTheBlindsTheBatteryIsUsedUpInTheLight) {
    setComplete(ProgressManager::REMOTE_BLINDS);
    startWith({ItemManager::FLASHLIGHT, ItemManager::BATTERY});
    LightLayer* light = openLight();
    ASSERT_NE(light, nullptr);
    openLid(light);
    select(ItemManager::BATTERY);
    tapNode(light->getLid());
    EXPECT_TRUE(lightFlag());
    // Here the slot is really gone, unlike before the blinds, where it is kept and only hidden.
    EXPECT_EQ(slotOf(ItemManager::BATTERY), -1);
    EXPECT_TRUE(used(ItemManager::BATTERY));
    // Locked at once, so the battery cannot be reached again even in this viewer.
    EXPECT_FALSE(light->getLight()->isTouchEnabled());
    h.advance(3.05);
    expectInputFree();
    // No spanner was found, so the flashlight stays in the strip after closing and can be opened
    // again. The old pointer dies with the viewer and is replaced below.
    closeViewer();

    // Opened again, it shines and cannot be turned over.
    light = openLight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->pictureFile(), "light_shine.png");
    EXPECT_TRUE(light->getShine()->isVisible());
    tapNode(light->getLight());
    EXPECT_FALSE(light->getBack()->isVisible());
}

// The blinds are not done in these cases, so the rule that uses up the flashlight and the remote
// together plays no part.
struct LightEndCase {
    const char* name;
    bool spanner;
    bool batteryIn;
    bool removed;
};

class LightUsedUpTest : public LightLayerTest, public ::testing::WithParamInterface<LightEndCase> {};

TEST_P(LightUsedUpTest, AnEmptyFlashlightLeavesOnceTheSpannerIsFound) {
    const LightEndCase& c = GetParam();
    if (c.spanner) playtest::obtain(ItemManager::SPANNER);
    DataManager::getInstance()->saveLightFlg(c.batteryIn);
    startWith({ItemManager::FLASHLIGHT, ItemManager::KEY});
    ASSERT_NE(openLight(), nullptr);
    // It is the flashlight's own viewer that must close: with the same progress as the first row,
    // closing the key's viewer keeps the flashlight, as the "blindsOpen" row of ViewerUseUpTest
    // shows.
    closeViewer();
    EXPECT_EQ(slotOf(ItemManager::FLASHLIGHT) < 0, c.removed);
    EXPECT_EQ(used(ItemManager::FLASHLIGHT), c.removed);
}

INSTANTIATE_TEST_SUITE_P(Cases, LightUsedUpTest,
                         ::testing::Values(LightEndCase{"emptyAfterSpanner", true, false, true},
                                           LightEndCase{"emptyBeforeSpanner", false, false, false},
                                           LightEndCase{"litAfterSpanner", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
