/*
 * Plays through the close-up that serves both the bottle and the remote, and through the single
 * battery that the remote shares with the flashlight. Tests fill the item strip, open a close-up,
 * tap its widgets and then check pictures, sounds, flags, saved rows and slots at set times. Long
 * sequences block input until they end, so each has to be waited out before the next tap can
 * count. Progress decides much of the outcome: closing the blinds changes what a tap on the remote
 * does, whether the remote leaves the strip and whether the battery is spent.
 */
#include "Layers/RemoteLayer.h"

#include <gtest/gtest.h>

#include "Layers/LightLayer.h"
#include "tests/Classes/Layers/ItemListTestSupport.h"

namespace {

using itemtest::Type;

class RemoteLayerTest : public itemtest::ItemFixture {
protected:
    // The bottle is shown by the same layer, so the tests that start from it pass BOTTLE here. The
    // tests assert that the result is not null before using it.
    RemoteLayer* openRemote(Type type = ItemManager::REMOTE) {
        openViewer(type);
        return closeUp<RemoteLayer>();
    }
    LightLayer* openLight() {
        openViewer(ItemManager::FLASHLIGHT);
        return closeUp<LightLayer>();
    }
    // Turns the close-up over, opens its lid and taps it with the battery selected.
    void putBatteryIn(engine::ui::Widget* turn, engine::ui::Widget* back, engine::ui::Widget* lid) {
        // Takes the widgets instead of a layer, so the same steps serve the remote and the
        // flashlight.
        tapNode(turn);
        ASSERT_TRUE(back->isVisible());
        // Opacity 0 means that the lid is closed. The first tap on a closed lid only opens it, so
        // the battery needs a second one.
        if (lid->opacity() == 0) tapNode(lid);
        select(ItemManager::BATTERY);
        tapNode(lid);
        // Covers the whole sequence: 0.55 s until the battery shows, 2.0 s until the close-up
        // turns back and 0.5 s until input is free.
        h.advance(3.05);
    }
    // Turns the close-up over, opens its lid and takes the battery out.
    void takeBatteryOut(engine::ui::Widget* turn, engine::ui::Widget* back, engine::ui::Widget* lid) {
        tapNode(turn);
        ASSERT_TRUE(back->isVisible());
        if (lid->opacity() == 0) tapNode(lid);
        // With the lid open and the battery inside, a tap takes it out; nothing has to be selected
        // first.
        tapNode(lid);
        h.advance(0.6);
    }
    // The blinds pictures on the play scene.
    std::vector<engine::ui::ImageWidget*> blinds() const {
        std::vector<engine::ui::ImageWidget*> out;
        // The children come in drawing order, so the picture at z 200 is first and the one at 201
        // second. The z limit keeps the scene's other pictures out.
        for (engine::Node* child : scene->sortedChildren())
            if (child->localZOrder() >= RemoteLayer::BLIND_Z)
                if (auto* image = dynamic_cast<engine::ui::ImageWidget*>(child)) out.push_back(image);
        return out;
    }
    // True while the battery is in the remote; lightFlag() tells the same for the flashlight.
    static bool remoteFlag() { return DataManager::getInstance()->getRemoteFlg(); }
    static bool lightFlag() { return DataManager::getInstance()->getLightFlg(); }
};

// ---- the bottle -----------------------------------------------------------------

TEST_F(RemoteLayerTest, TheHammerBreaksTheBottleIntoTheRemote) {
    // The times given to until() are points on one timeline counted from the tap, not waits to be
    // added up. Pairs such as 4.45 and 4.55 close in on a single event, here the glass breaking at
    // 4.5 s.
    startWith({ItemManager::BOTTLE, ItemManager::HAMMER, ItemManager::KEY});
    RemoteLayer* bottle = openRemote(ItemManager::BOTTLE);
    ASSERT_NE(bottle, nullptr);
    EXPECT_EQ(bottle->pictureFile(), "bottle.png");
    // Inside the bottle the remote is unseen but takes the tap.
    EXPECT_EQ(bottle->getRemote()->opacity(), 0);
    EXPECT_TRUE(bottle->getRemote()->isTouchEnabled());
    EXPECT_FALSE(bottle->getBottleTonkachi()->isTouchEnabled());
    EXPECT_FALSE(bottle->getBlack()->isTouchEnabled());
    select(ItemManager::HAMMER);

    tapTimed(bottle->getRemote());
    until(0.5);
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    EXPECT_GT(bottle->getBottleTonkachi()->opacity(), 0);
    EXPECT_EQ(bottle->getBlack()->opacity(), 0);
    until(3.0);
    EXPECT_GT(bottle->getBlack()->opacity(), 0);
    until(4.45);
    EXPECT_EQ(playCount("glass-break4.mp3"), 0u);
    until(4.55);
    EXPECT_EQ(plays("glass-break4.mp3"), (std::vector<float>{1.0f}));
    until(5.95);
    // The screen is fully black just before the type changes at 6 s, so the swap from bottle to
    // remote is never seen.
    EXPECT_EQ(bottle->getBlack()->opacity(), 255);
    EXPECT_EQ(bottle->getItemType(), ItemManager::BOTTLE);
    until(6.05);
    EXPECT_EQ(bottle->getItemType(), ItemManager::REMOTE);
    EXPECT_EQ(bottle->pictureFile(), "remote.png");
    EXPECT_EQ(bottle->getRemote()->opacity(), 255);
    EXPECT_FALSE(bottle->getBottleTonkachi()->isVisible());
    until(7.95);
    // The strip is ordered by item number, not by the order given to startWith(): the bottle,
    // 1016, was named first but sits third. 0 is an empty slot. Hammer and bottle stay until 8 s,
    // two seconds after the picture has changed.
    EXPECT_EQ(tags(), (std::vector<int>{1009, 1012, 1016, 0, 0, 0}));
    EXPECT_EQ(playCount("greate.mp3"), 0u);
    until(8.05);
    EXPECT_EQ(bottle->getBlack()->opacity(), 0);
    EXPECT_EQ(plays("greate.mp3"), (std::vector<float>{1.0f}));
    EXPECT_EQ(tags(), (std::vector<int>{1009, 1013, 0, 0, 0, 0}));
    EXPECT_TRUE(used(ItemManager::HAMMER));
    EXPECT_TRUE(used(ItemManager::BOTTLE));
    EXPECT_EQ(savedRow(ItemManager::REMOTE), "1013,1,0");
    EXPECT_EQ(playCount("itemGet.mp3"), 0u);
    // The items have already changed hands, but input comes back only at the end of the sequence,
    // about a second later.
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    until(9.05);
    expectInputFree();
    // Now a remote, it turns over.
    tapNode(bottle->getRemote());
    EXPECT_TRUE(bottle->getBack()->isVisible());
}

TEST_F(RemoteLayerTest, WithABrokenLayoutTheBottleStillBreaksAndInputComesBack) {
    // The override is no usable layout. The close-up must still open, log the file and run the
    // sequence to its end, or the player would be left with blocked input.
    writeOverride("RemoteLayer.csb", "[1, 2]");
    startWith({ItemManager::BOTTLE, ItemManager::HAMMER});
    RemoteLayer* bottle = openRemote(ItemManager::BOTTLE);
    ASSERT_NE(bottle, nullptr);
    EXPECT_TRUE(h.logged("RemoteLayer.csb"));
    // Called directly, so the test does not depend on a widget from the layout to tap.
    bottle->breakBottle();
    h.advance(9.05);
    EXPECT_EQ(bottle->getItemType(), ItemManager::REMOTE);
    EXPECT_EQ(tags(), (std::vector<int>{1013, 0, 0, 0, 0, 0}));
    expectInputFree();
}

class BottleWithoutHammerTest : public RemoteLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(BottleWithoutHammerTest, AnyOtherToolDoesNothing) {
    startWith({ItemManager::BOTTLE, ItemManager::YARN, ItemManager::BATTERY});
    RemoteLayer* bottle = openRemote(ItemManager::BOTTLE);
    ASSERT_NE(bottle, nullptr);
    select(static_cast<Type>(GetParam()));
    tapNode(bottle->getRemote());
    // Long enough to notice a wrong start: with the hammer, its picture already shows at 0.5 s.
    h.advance(2.5);
    EXPECT_EQ(bottle->getItemType(), ItemManager::BOTTLE);
    EXPECT_EQ(bottle->getBottleTonkachi()->opacity(), 0);
    EXPECT_FALSE(bottle->getBack()->isVisible());
    EXPECT_EQ(tags(), (std::vector<int>{1001, 1014, 1016, 0, 0, 0}));
    expectInputFree();
}

// The bottle itself, the yarn and the battery, which are the three items the test puts in the
// strip.
INSTANTIATE_TEST_SUITE_P(Tools, BottleWithoutHammerTest, ::testing::Values(1016, 1001, 1014));

// ---- the battery and the display ----------------------------------------------

TEST_F(RemoteLayerTest, WithItsBatteryTheRemoteShowsTheDisplay) {
    startWith({ItemManager::REMOTE, ItemManager::BATTERY});
    RemoteLayer* remote = openRemote();
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->getRemote()->opacity(), 255);
    // The display button is visible in its own right while the display that holds it is still
    // hidden.
    EXPECT_TRUE(remote->getDisplayButton()->isVisible());
    EXPECT_FALSE(remote->getDisplay()->isVisible());

    tapNode(remote->getRemote());
    EXPECT_TRUE(remote->getBack()->isVisible());
    // The first tap on the closed lid only opens it.
    select(ItemManager::BATTERY);
    tapNode(remote->getLid());
    EXPECT_EQ(plays("door_close_light.m4a"), (std::vector<float>{1.0f}));
    EXPECT_FALSE(remoteFlag());
    tapNode(remote->getLid());
    EXPECT_TRUE(remoteFlag());
    // Before the spanner is found the battery keeps a hidden slot.
    EXPECT_FALSE(strip->getSlot(1)->isVisible());
    EXPECT_FALSE(used(ItemManager::BATTERY));
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    h.advance(0.55);
    EXPECT_EQ(remote->getBattery()->opacity(), 255);
    EXPECT_EQ(playCount("greate.mp3"), 1u);
    h.advance(2.0);
    // The close-up turns back and shuts its lid by itself, so the next battery step has to turn it
    // over and open the lid again.
    EXPECT_FALSE(remote->getBack()->isVisible());
    EXPECT_EQ(remote->getLid()->opacity(), 0);
    h.advance(0.5);
    expectInputFree();

    tapNode(remote->getRemote());
    // With the battery in and the blinds still open, the same tap that showed the back before now
    // shows the display.
    EXPECT_TRUE(remote->getDisplay()->isVisible());
    EXPECT_FALSE(remote->getBack()->isVisible());
}

TEST_F(RemoteLayerTest, AfterTheSpannerTheBatteryIsUsedUpInTheRemote) {
    // Having found the spanner is the only difference from the test above. The battery now leaves
    // the strip for good instead of keeping a hidden slot.
    playtest::obtain(ItemManager::SPANNER);
    startWith({ItemManager::REMOTE, ItemManager::BATTERY});
    RemoteLayer* remote = openRemote();
    ASSERT_NE(remote, nullptr);
    putBatteryIn(remote->getRemote(), remote->getBack(), remote->getLid());
    EXPECT_TRUE(remoteFlag());
    EXPECT_EQ(slotOf(ItemManager::BATTERY), -1);
    EXPECT_TRUE(used(ItemManager::BATTERY));
    expectInputFree();
}

TEST_F(RemoteLayerTest, TheDisplayButtonClosesTheBlindsOnce) {
    // Sets the flag directly to skip the battery sequence, which has its own tests.
    DataManager::getInstance()->saveRemoteFlg(true);
    startWith({ItemManager::REMOTE, ItemManager::BATTERY});
    // A view open above the living room: both rebuild with the blinds closed.
    open("kitchen");
    h.advance(0.2);
    RemoteLayer* remote = openRemote();
    ASSERT_NE(remote, nullptr);
    tapNode(remote->getRemote());
    ASSERT_TRUE(remote->getDisplay()->isVisible());
    // Opening the views may have added entries, so the list is emptied to leave only the rebuilds
    // caused by the button.
    playtest::rebuilds().clear();

    tapTimed(remote->getDisplayButton());
    EXPECT_EQ(plays("remocon_powerBtn.m4a"), (std::vector<float>{0.4f}));
    EXPECT_FALSE(remote->getDisplayButton()->isVisible());
    std::vector<engine::ui::ImageWidget*> pictures = blinds();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0]->pictureFile(), "blind_1.png");
    EXPECT_EQ(pictures[1]->pictureFile(), "blind_2.png");
    EXPECT_EQ(pictures[0]->localZOrder(), 200);
    EXPECT_EQ(pictures[1]->localZOrder(), 201);
    EXPECT_EQ(pictures[0]->position(), engine::Vec2(320, 568));
    // The pictures remove themselves during the sequence, so weak handles are taken while both
    // still exist.
    engine::Weak<engine::ui::ImageWidget> first(pictures[0]), second(pictures[1]);

    until(0.95);
    EXPECT_EQ(first->opacity(), 0);
    until(1.95);
    EXPECT_FALSE(playtest::isComplete(ProgressManager::REMOTE_BLINDS));
    EXPECT_TRUE(playtest::rebuilds().empty());
    // The first picture fades in between 1 s and 2 s. At 1.95 s a linear fade would be at about
    // 0.95 * 255 = 242, which is above 200 but not yet full.
    EXPECT_GT(first->opacity(), 200);
    until(2.05);
    EXPECT_EQ(first->opacity(), 255);
    // Progress is saved and the views are rebuilt once the first picture is opaque, which hides
    // the change. The living room is rebuilt before the kitchen that lies over it.
    EXPECT_TRUE(playtest::isComplete(ProgressManager::REMOTE_BLINDS));
    EXPECT_EQ(playtest::rebuilds(), (std::vector<std::string>{"living", "kitchen"}));
    EXPECT_TRUE(living()->getPoints()[2]->childByName("close")->isVisible());
    until(3.5);
    EXPECT_GT(second->opacity(), 0);
    until(5.05);
    EXPECT_FALSE(first.get());
    // The first picture is gone by 5.05 s, but the second still covers the scene, so input stays
    // blocked until it has gone too.
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    until(7.05);
    EXPECT_FALSE(second.get());
    expectInputFree();

    // The remote now turns over instead.
    tapNode(remote->getRemote());
    EXPECT_TRUE(remote->getBack()->isVisible());
    // Opening the close-up anew shows that the hidden button follows from the progress and not
    // from the state of the old layer.
    closeViewer();
    remote = openRemote();
    ASSERT_NE(remote, nullptr);
    EXPECT_FALSE(remote->getDisplayButton()->isVisible());
    tapNode(remote->getRemote());
    EXPECT_FALSE(remote->getDisplay()->isVisible());
    EXPECT_TRUE(remote->getBack()->isVisible());
}

// `removed` is the expected result. It is true when the blinds are closed and the battery is
// either out of the remote or used up; with the blinds open the remote stays even without a
// battery.
struct RemoteEndCase {
    const char* name;
    bool blinds;
    bool batteryIn;
    bool batteryUsed;
    bool removed;
};

class RemoteUsedUpTest : public RemoteLayerTest, public ::testing::WithParamInterface<RemoteEndCase> {};

TEST_P(RemoteUsedUpTest, AfterTheBlindsARemoteWithoutAUsableBatteryLeaves) {
    const RemoteEndCase& c = GetParam();
    if (c.blinds) setComplete(ProgressManager::REMOTE_BLINDS);
    if (c.batteryUsed) playtest::use(ItemManager::BATTERY);
    DataManager::getInstance()->saveRemoteFlg(c.batteryIn);
    startWith({ItemManager::REMOTE, ItemManager::KEY});
    ASSERT_NE(openRemote(), nullptr);
    // The strip is checked after the viewer closes, because that is when a spent remote leaves it.
    closeViewer();
    EXPECT_EQ(slotOf(ItemManager::REMOTE) < 0, c.removed);
    EXPECT_EQ(used(ItemManager::REMOTE), c.removed);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteUsedUpTest,
                         ::testing::Values(RemoteEndCase{"blindsOpen", false, false, false, false},
                                           RemoteEndCase{"batteryOut", true, false, false, true},
                                           RemoteEndCase{"batteryIn", true, true, false, false},
                                           RemoteEndCase{"batteryUsedUp", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- one battery, two places ----------------------------------------------------

TEST_F(RemoteLayerTest, RemoteFirstThenFlashlightEndsWithTheLightShining) {
    // The battery starts in the remote, closes the blinds and then moves to the flashlight. Each
    // step needs the one before it, as the battery can be taken out only after the blinds sequence
    // has ended.
    startWith({ItemManager::REMOTE, ItemManager::BATTERY, ItemManager::FLASHLIGHT});
    RemoteLayer* remote = openRemote();
    ASSERT_NE(remote, nullptr);
    putBatteryIn(remote->getRemote(), remote->getBack(), remote->getLid());
    // With the battery in and the blinds open, the remote shows only its display.
    tapNode(remote->getRemote());
    ASSERT_TRUE(remote->getDisplay()->isVisible());
    EXPECT_FALSE(remote->getBack()->isVisible());
    tapNode(remote->getDisplayButton());
    h.advance(7.05);
    expectInputFree();
    // The blinds closed, the battery comes out again.
    tapNode(remote->getRemote());
    takeBatteryOut(remote->getRemote(), remote->getBack(), remote->getLid());
    EXPECT_FALSE(remoteFlag());
    EXPECT_TRUE(strip->getSlot(slotOf(ItemManager::BATTERY))->isVisible());
    closeViewer();
    // A remote without its battery leaves once the blinds are closed.
    EXPECT_EQ(slotOf(ItemManager::REMOTE), -1);

    LightLayer* light = openLight();
    ASSERT_NE(light, nullptr);
    putBatteryIn(light->getLight(), light->getBack(), light->getLid());
    EXPECT_TRUE(lightFlag());
    // The flashlight uses the battery up here because the remote is already finished. In the test
    // below, where the flashlight comes first, the same step leaves it unused.
    EXPECT_TRUE(used(ItemManager::BATTERY));
    EXPECT_TRUE(playtest::isComplete(ProgressManager::FLASHLIGHT_BATTERY));
    closeViewer();
    // The flashlight stays in the third slot; the two emptied slots before it are not closed up.
    EXPECT_EQ(tags(), (std::vector<int>{0, 0, 1015, 0, 0, 0}));
    expectInputFree();
}

TEST_F(RemoteLayerTest, FlashlightFirstThenRemoteEndsWithTheLightShining) {
    startWith({ItemManager::REMOTE, ItemManager::BATTERY, ItemManager::FLASHLIGHT});
    LightLayer* light = openLight();
    ASSERT_NE(light, nullptr);
    putBatteryIn(light->getLight(), light->getBack(), light->getLid());
    EXPECT_TRUE(lightFlag());
    // The remote still needs the battery at this point, so putting it into the flashlight must not
    // spend it, or the blinds could no longer be closed.
    EXPECT_FALSE(used(ItemManager::BATTERY));
    takeBatteryOut(light->getLight(), light->getBack(), light->getLid());
    EXPECT_FALSE(lightFlag());
    closeViewer();
    // Unlike the finished remote, a flashlight without its battery keeps its place in the strip
    // when the viewer closes.
    EXPECT_EQ(slotOf(ItemManager::FLASHLIGHT), 2);

    RemoteLayer* remote = openRemote();
    ASSERT_NE(remote, nullptr);
    putBatteryIn(remote->getRemote(), remote->getBack(), remote->getLid());
    tapNode(remote->getRemote());
    tapNode(remote->getDisplayButton());
    h.advance(7.05);
    tapNode(remote->getRemote());
    takeBatteryOut(remote->getRemote(), remote->getBack(), remote->getLid());
    closeViewer();
    EXPECT_EQ(slotOf(ItemManager::REMOTE), -1);

    light = openLight();
    ASSERT_NE(light, nullptr);
    putBatteryIn(light->getLight(), light->getBack(), light->getLid());
    EXPECT_TRUE(lightFlag());
    EXPECT_TRUE(used(ItemManager::BATTERY));
    // With the battery spent the flashlight no longer takes taps, so it cannot be turned over to
    // remove the battery again.
    EXPECT_FALSE(light->getLight()->isTouchEnabled());
    closeViewer();
    // The same strip as after the other order: whichever device gets the battery first, only the
    // shining flashlight is left.
    EXPECT_EQ(tags(), (std::vector<int>{0, 0, 1015, 0, 0, 0}));
    expectInputFree();
}

}  // namespace
