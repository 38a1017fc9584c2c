/*
 * Checks how touches are routed between stacked layers and when a handler set through
 * BaseLayer::setWidgetEvent runs. The first fixture builds a scene with two overlapping probes
 * that count their touches; the second adds a button to the lower probe and counts its taps. The
 * tests send touches through the harness and compare the counters. GameManager::isTouch is shared
 * by the whole program, so the fixture clears it before and after each test.
 */
#include "Base/BaseLayer.h"

#include <gtest/gtest.h>

#include "../Manager/ManagerTestSupport.h"
#include "Manager/GameManager.h"

namespace {

using coretest::TouchProbe;

// A scene with a full-window probe at the bottom and a 200 x 200 probe on top
// of it at (100, 100).
class BaseLayerRouting : public ::testing::Test {
protected:
    // The higher z-order puts the small probe in front, so it is offered a touch before the
    // full-window one.
    BaseLayerRouting() {
        scene = engine::Scene::create();
        below = TouchProbe::create();
        above = TouchProbe::create();
        above->setContentSize({200, 200});
        above->setPosition(100, 100);
        scene->addChild(below, 0);
        scene->addChild(above, 1);
        h.runScene(scene);
        GameManager::isTouch = false;
    }
    ~BaseLayerRouting() override { GameManager::isTouch = false; }

    // Declared first, so the harness is constructed before the constructor body creates any node
    // and runs the scene.
    engine::testing::Harness h;
    engine::Scene* scene = nullptr;
    TouchProbe* below = nullptr;
    TouchProbe* above = nullptr;
};

TEST_F(BaseLayerRouting, ATouchInsideTheBoxIsClaimedAndSwallowed) {
    h.tap({150, 150});
    EXPECT_EQ(above->began, 1);
    EXPECT_EQ(above->ended, 1);
    EXPECT_EQ(below->began, 0);
}

TEST_F(BaseLayerRouting, ATouchOutsideTheBoxPassesToTheLayersBelow) {
    h.tap({400, 800});
    EXPECT_EQ(above->began, 0);
    EXPECT_EQ(below->began, 1);
    EXPECT_EQ(below->ended, 1);
}

TEST_F(BaseLayerRouting, WithSwallowingOffBothLayersSeeTheTouch) {
    // The same point as in the claiming test, so the swallow flag alone makes the difference to
    // the lower probe.
    above->setSwallowTouches(false);
    h.tap({150, 150});
    EXPECT_EQ(above->began, 1);
    EXPECT_EQ(below->began, 1);
}

TEST_F(BaseLayerRouting, ATransparentLayerStillSwallows) {
    BaseLayer* veil = BaseLayer::create();
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->fillColor().a, 0);
    EXPECT_TRUE(veil->isSwallowTouches());
    // Order 2 puts the veil in front of both probes. The two taps cover a point over the small
    // probe and one over the lower probe alone.
    scene->addChild(veil, 2);
    h.frames(1);
    h.tap({150, 150});
    h.tap({400, 800});
    EXPECT_EQ(above->began, 0);
    EXPECT_EQ(below->began, 0);
}

// A button inside a layer, wired through setWidgetEvent.
class WidgetEvent : public BaseLayerRouting {
protected:
    // Centred on (320, 568), the 100 x 100 button spans 270 to 370 across and 518 to 618 up, clear
    // of the small probe in front.
    WidgetEvent() {
        button = engine::ui::Button::create();
        button->setContentSize({100, 100});
        button->setPosition(320, 568);
        below->addChild(button);
        BaseLayer::setWidgetEvent(button, [this] { ++taps; });
        h.frames(1);
    }
    engine::ui::Button* button = nullptr;
    int taps = 0;
};

TEST_F(WidgetEvent, RunsOnceWhenTheFingerIsLiftedOnTheWidget) {
    h.touchDown({320, 568});
    h.frames(1);
    // (330, 570) is still inside the button, so the release counts as a tap.
    h.touchMove({330, 570});
    h.frames(1);
    EXPECT_EQ(taps, 0);  // began and moved do nothing
    h.touchUp({330, 570});
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetEvent, LiftingTheFingerElsewhereRunsNothing) {
    h.touchDown({320, 568});
    h.frames(1);
    // (600, 100) is outside the button, so the widget reports Cancelled on release instead of
    // Ended.
    h.touchMove({600, 100});
    h.touchUp({600, 100});
    h.frames(1);
    EXPECT_EQ(taps, 0);
}

TEST_F(WidgetEvent, TapsUnderTheTouchLockAreIgnoredAndNotRemembered) {
    GameManager::isTouch = true;
    h.tap({320, 568});
    EXPECT_EQ(taps, 0);
    GameManager::isTouch = false;
    // Frames run after the lock is lifted would bring out a tap that had been queued rather than
    // dropped.
    h.frames(5);
    EXPECT_EQ(taps, 0);
    h.tap({320, 568});
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetEvent, ANewHandlerReplacesTheOldOne) {
    int other = 0;
    // A widget holds a single callback, so this displaces the fixture's handler and taps stays at
    // 0.
    BaseLayer::setWidgetEvent(button, [&other] { ++other; });
    h.tap({320, 568});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(other, 1);
}

}  // namespace
