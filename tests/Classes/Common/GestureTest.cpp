/*
 * Checks how one touch is judged as a tap, a long tap or a swipe. The fixture puts a gesture
 * listener on a layer of a running scene, and its callbacks append names, positions and directions
 * to lists. Tests send touches and let time pass through the harness, then compare the lists, so
 * both the kind of report and its order count. A touch held still for the long-tap time or moved
 * beyond the swipe distance is settled as that kind, and a later movement does not change it; a
 * touch released before either is a tap. The default limits are 0.1 seconds and 10 units.
 */
#include "Common/EventListenerGesture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/Harness.h"

namespace {

using Direction = EventListenerGesture::SwipeDirection;

// A running scene with a gesture listener on a layer, recording every report.
class Gesture : public ::testing::Test {
protected:
    Gesture() {
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        gesture = EventListenerGesture::create();
        // The callbacks capture the fixture, so a listener that holds copies of them writes into
        // these same lists.
        gesture->onTap = [this](engine::Vec2 p) {
            events.push_back("tap");
            taps.push_back(p);
        };
        gesture->onLongTapBegan = [this](engine::Vec2 p) {
            events.push_back("longBegan");
            longAt.push_back(p);
        };
        gesture->onLongTapEnded = [this](engine::Vec2) { events.push_back("longEnded"); };
        gesture->onSwipe = [this](Direction d) {
            events.push_back("swipe");
            swipes.push_back(d);
        };
        engine::Director::instance().events().addListener(gesture, layer);
        h.runScene(scene);
    }

    // Members are built before the constructor's body runs, so the engine is up when the scene and
    // layer are created.
    engine::testing::Harness h;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    EventListenerGesture* gesture = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Vec2> taps, longAt;
    std::vector<Direction> swipes;
};

TEST_F(Gesture, AQuickTouchIsATap) {
    h.touchDown({100, 100});
    h.frames(2);
    h.touchMove({103, 101});
    // The last step goes from (103, 101) to (104, 101), so the tap reports (1, 0) and not the
    // position or the whole way of (4, 1).
    h.touchUp({104, 101});
    // Waits well past the long-tap time, to show that no check from the finished touch still
    // fires.
    h.advance(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"tap"}));
    // Reported with the touch's last movement.
    EXPECT_EQ(taps[0], (engine::Vec2{1, 0}));
}

TEST_F(Gesture, ATouchHeldStillBecomesALongTap) {
    h.touchDown({200, 300});
    // 0.15 seconds is just beyond the default 0.1, so the report comes while the finger is still
    // down.
    h.advance(0.15);
    EXPECT_EQ(events, (std::vector<std::string>{"longBegan"}));
    EXPECT_EQ(longAt[0], (engine::Vec2{200, 300}));
    h.advance(0.5);  // reported once
    h.touchUp({200, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"longBegan", "longEnded"}));
}

TEST_F(Gesture, TheLongTapTimeCanBeChanged) {
    gesture->setLongTapThreshouldSeconds(0.5f);
    h.touchDown({200, 300});
    h.advance(0.4);
    EXPECT_TRUE(events.empty());
    // The touch has now been held for 0.6 seconds in all, past the new limit of 0.5; at 0.4
    // nothing had been reported.
    h.advance(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"longBegan"}));
}

TEST_F(Gesture, SwipesNeedMoreThanTheDistanceAfterTruncation) {
    struct Case {
        float dx, dy;
        Direction expected;  // SWIPE_NONE: no swipe
    };
    // Each distance loses its fraction before it is compared and must then be greater than 10:
    // 10.9 becomes 10 and fails, -10.9 becomes -10 and fails, 11 passes. The horizontal part is
    // judged first, so (11, 11) is a swipe to the right, while (5, -12) fails sideways and counts
    // as down.
    const Case cases[] = {
        {10, 0, EventListenerGesture::SWIPE_NONE},      {11, 0, EventListenerGesture::SWIPE_RIGHT},
        {10.9f, 0, EventListenerGesture::SWIPE_NONE},   {-10.9f, 0, EventListenerGesture::SWIPE_NONE},
        {-11, 0, EventListenerGesture::SWIPE_LEFT},     {0, 11, EventListenerGesture::SWIPE_UP},
        {0, -11, EventListenerGesture::SWIPE_DOWN},     {0, 10, EventListenerGesture::SWIPE_NONE},
        {11, 11, EventListenerGesture::SWIPE_RIGHT},    {-11, 11, EventListenerGesture::SWIPE_LEFT},
        {11.5f, -11.2f, EventListenerGesture::SWIPE_RIGHT}, {5, -12, EventListenerGesture::SWIPE_DOWN},
        {10.9f, 10.9f, EventListenerGesture::SWIPE_NONE},
    };
    for (const Case& c : cases) {
        // All cases use the same listener and lists, so the lists are emptied here, and the
        // listener itself must start afresh with each touch.
        events.clear();
        swipes.clear();
        const engine::Vec2 start{300, 500};
        h.touchDown(start);
        h.touchMove({start.x + c.dx, start.y + c.dy});
        h.touchUp({start.x + c.dx, start.y + c.dy});
        h.frames(1);
        if (c.expected == EventListenerGesture::SWIPE_NONE) {
            // A movement that is too short is not lost: the release still reports a tap.
            EXPECT_EQ(events, (std::vector<std::string>{"tap"})) << c.dx << "," << c.dy;
        } else {
            EXPECT_EQ(events, (std::vector<std::string>{"swipe"})) << c.dx << "," << c.dy;
            EXPECT_EQ(swipes, (std::vector<Direction>{c.expected})) << c.dx << "," << c.dy;
        }
    }
}

TEST_F(Gesture, ASwipeIsReportedOnceAndRulesOutALongTap) {
    h.touchDown({300, 500});
    h.touchMove({320, 500});
    // 200 units down would be a swipe of its own, but the touch was settled by the first move. The
    // wait that follows and the release add no long tap and no tap either.
    h.touchMove({300, 300});
    h.advance(0.5);
    h.touchUp({300, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"swipe"}));
}

TEST_F(Gesture, ALongTapRulesOutASwipe) {
    h.touchDown({300, 500});
    h.advance(0.15);
    // 100 units is far beyond the swipe distance, yet the long tap has already begun, so only its
    // end is reported.
    h.touchMove({400, 500});
    h.touchUp({400, 500});
    EXPECT_EQ(events, (std::vector<std::string>{"longBegan", "longEnded"}));
}

TEST_F(Gesture, ASecondFingerIsNotFollowed) {
    h.touchDown({100, 100}, 0);
    h.touchDown({500, 500}, 1);
    h.touchMove({500, 300}, 1);  // would be a swipe if it were followed
    h.touchUp({500, 300}, 1);
    h.touchUp({100, 100}, 0);
    // The single tap comes from the first finger, whose touch is not disturbed by the second one's
    // movement or release.
    EXPECT_EQ(events, (std::vector<std::string>{"tap"}));
}

TEST_F(Gesture, ThresholdsOfZeroOrBelowAreRefusedAndLogged) {
    const float zero = 0.0f, negative = -1.0f, twenty = 20.0f;
    gesture->setLongTapThreshouldSeconds(zero);
    gesture->setSwipeThreshouldDistance(negative);
    // A refused value leaves the old one in place, here the defaults.
    EXPECT_FLOAT_EQ(gesture->longTapThreshouldSeconds(), 0.1f);
    EXPECT_FLOAT_EQ(gesture->swipeThreshouldDistance(), 10.0f);
    EXPECT_TRUE(h.logged("setLongTapThreshouldSeconds : EventListenerGesture::LongTapThreshouldTime can set over 0.0f!"));
    EXPECT_TRUE(
        h.logged("setSwipeThreshouldDistance : EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!"));

    gesture->setSwipeThreshouldDistance(twenty);
    h.touchDown({300, 500});
    // 15 units would be a swipe at the default distance of 10 but is below the new 20, so the
    // touch ends as a tap.
    h.touchMove({315, 500});
    h.touchUp({315, 500});
    EXPECT_EQ(events, (std::vector<std::string>{"tap"}));
}

TEST_F(Gesture, ACancelledTouchLeavesNothingBehind) {
    h.touchDown({300, 500});
    h.touchMove({320, 500});
    h.touchCancel({320, 500});
    EXPECT_EQ(events, (std::vector<std::string>{"swipe"}));

    // The next touch is judged afresh.
    events.clear();
    h.touchDown({300, 500});
    h.frames(1);
    // Cancelled before the long-tap time is over, so neither a tap nor a long tap may follow.
    h.touchCancel({300, 500});
    h.advance(0.5);  // no long-tap check is left running
    EXPECT_TRUE(events.empty());
    h.touchDown({300, 500});
    h.advance(0.15);
    h.touchUp({300, 500});
    EXPECT_EQ(events, (std::vector<std::string>{"longBegan", "longEnded"}));
}

TEST_F(Gesture, ACloneCopiesTheCallbacksAndThresholds) {
    const float distance = 30.0f;
    gesture->setSwipeThreshouldDistance(distance);
    h.touchDown({300, 500});  // a touch in progress is not copied
    EventListenerGesture* copy = gesture->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->swipeThreshouldDistance(), 30.0f);
    EXPECT_FLOAT_EQ(copy->longTapThreshouldSeconds(), 0.1f);
    // Ends the touch on the original listener; the tap it reports is then cleared, so that only
    // reports from the copy are left to compare.
    h.touchUp({300, 500});
    events.clear();

    engine::Layer* other = engine::Layer::create();
    scene->addChild(other);
    // With the original removed, the one swipe below can only come from the copy.
    engine::Director::instance().events().removeListener(gesture);
    engine::Director::instance().events().addListener(copy, other);
    h.frames(1);
    h.touchDown({300, 500});
    // 40 units pass the copied limit of 30, and the report reaches the fixture's lists through the
    // copied callback.
    h.touchMove({340, 500});
    h.touchUp({340, 500});
    EXPECT_EQ(events, (std::vector<std::string>{"swipe"}));
    EXPECT_EQ(swipes, (std::vector<Direction>{EventListenerGesture::SWIPE_RIGHT}));
}

TEST_F(Gesture, AListenerWithoutItsBeganHandlerIsNotAvailable) {
    EXPECT_TRUE(gesture->checkAvailable());
    EventListenerGesture* broken = EventListenerGesture::create();
    // A newly created listener has this handler already, so it has to be taken away to make the
    // check fail.
    broken->onTouchBegan = nullptr;
    EXPECT_FALSE(broken->checkAvailable());
    // Stops the test when nothing was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(h.assertions().empty());
    EXPECT_EQ(h.assertions().back().message, "Invalid EventListenerGesture!");
    EXPECT_EQ(h.assertions().back().function, "checkAvailable");
    EXPECT_EQ(h.assertions().back().line, 155);
}

}  // namespace
