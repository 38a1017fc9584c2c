// Per-frame updates, interval updates and keyed callbacks.
#include "SceneTestSupport.h"
#include "engine/core/Object.h"
#include "engine/scene/Scheduler.h"

using namespace engine;
using scenetest::Probe;
using scenetest::SceneTest;

namespace {

// Registers updates and callbacks with the scheduler, steps the harness by whole frames and
// compares call counts. Sixty frames make one second, so an interval in seconds turns into an
// exact frame number. Nodes are scheduled through their own methods and follow the stage, while
// keyed callbacks go straight to the scheduler under a target pointer and a string. The blocks of
// a test share one clock and one root layer.
class SchedulerTest : public SceneTest {
protected:
    Scheduler& scheduler() { return director().scheduler(); }
};

TEST_F(SchedulerTest, NodeUpdates) {
    const float f = engine::testing::Harness::kFrame;
    {
        SCOPED_TRACE("a per-frame update registered twice runs once a frame");
        auto* node = Probe::create();
        root->addChild(node);
        node->scheduleUpdate();
        node->scheduleUpdate();
        h.frames(10);
        EXPECT_EQ(node->updates, 10);
        EXPECT_EQ(node->dts.back(), f);
        node->removeFromParent();
    }
    {
        SCOPED_TRACE("an interval of 1.0 fires first one second after registration, with the time since the last call");
        auto* node = Probe::create();
        root->addChild(node);
        node->scheduleUpdate(1.0f);
        node->scheduleUpdate(1.0f);
        h.frames(59);
        EXPECT_EQ(node->updates, 0);
        h.frames(1);
        ASSERT_EQ(node->updates, 1);
        EXPECT_NEAR(node->dts[0], 1.0f, 1e-4);
        h.frames(60);
        EXPECT_EQ(node->updates, 2);
        node->removeFromParent();
    }
    {
        SCOPED_TRACE("an interval shorter than a frame fires at most once a frame");
        auto* node = Probe::create();
        root->addChild(node);
        // About sixteen intervals pass within one frame, yet they are not made up for: 5 frames
        // give 5 calls.
        node->scheduleUpdate(0.001f);
        h.frames(5);
        EXPECT_EQ(node->updates, 5);
        node->removeFromParent();
    }
    {
        SCOPED_TRACE("updates of a node off stage are held, and go with clean-up");
        // The Ptr keeps the node alive while it has no parent, before it is added and between
        // removal and return.
        Ptr<Probe> node(Probe::create());
        node->scheduleUpdate(0.5f);
        h.frames(60);
        EXPECT_EQ(node->updates, 0);
        root->addChild(node);
        // The 60 frames spent off stage count for nothing, so 0.5 s takes 30 frames from here: 29
        // without a call, then one.
        h.frames(29);
        EXPECT_EQ(node->updates, 0) << "the interval counts only time on stage";
        h.frames(1);
        EXPECT_EQ(node->updates, 1);
        // Without clean-up the registration survives and resumes on return; removeFromParent(true)
        // below drops it for good.
        node->removeFromParent(false);
        h.frames(60);
        EXPECT_EQ(node->updates, 1);
        root->addChild(node);
        h.frames(30);
        EXPECT_EQ(node->updates, 2);
        node->removeFromParent(true);
        root->addChild(node);
        h.frames(60);
        EXPECT_EQ(node->updates, 2);
    }
    {
        SCOPED_TRACE("a node may unschedule itself from its update");
        auto* node = Probe::create();
        root->addChild(node);
        // Probe::update raises the counter before it calls this hook, so the third call sees 3 and
        // is the last.
        node->onUpdate = [node](float) {
            if (node->updates == 3) node->unscheduleUpdate();
        };
        node->scheduleUpdate();
        h.frames(10);
        EXPECT_EQ(node->updates, 3);
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, KeyedCallbacksOnAnyTarget) {
    // Not a Node: the scheduler needs only an address to file the keys under.
    struct Gesture { int ticks = 0; int other = 0; } target;
    // Interval 0.05 s: every third frame; unschedules itself on its third call
    // and starts another key from inside the callback.
    scheduler().schedule(&target, "inTouch", 0.05f, [&](float dt) {
        EXPECT_NEAR(dt, 0.05f, 1e-4);
        if (++target.ticks == 3) {
            scheduler().unschedule(&target, "inTouch");
            scheduler().schedule(&target, "other", 0.0f, [&](float) { ++target.other; });
        }
    });
    EXPECT_TRUE(scheduler().isScheduled(&target, "inTouch"));
    // Ticks fall on frames 3, 6 and 9, so "other" is added in the last of these frames and first
    // runs in the next one.
    h.frames(9);
    EXPECT_EQ(target.ticks, 3);
    EXPECT_FALSE(scheduler().isScheduled(&target, "inTouch"));
    EXPECT_EQ(target.other, 0) << "added during the update: runs from the next frame";
    h.frames(5);
    EXPECT_EQ(target.ticks, 3);
    EXPECT_EQ(target.other, 5);

    // Scheduling a key again replaces it, also from inside its own callback.
    int first = 0, second = 0;
    scheduler().schedule(&target, "swap", 0.0f, [&](float) {
        ++first;
        scheduler().schedule(&target, "swap", 0.0f, [&](float) { ++second; });
    });
    // Frame 1 runs the first callback, which replaces itself; frames 2 and 3 run the second.
    // "other" is still scheduled and gains 3 calls here, hence 5 + 3 below.
    h.frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    scheduler().unscheduleAllForTarget(&target);
    h.frames(2);
    EXPECT_EQ(target.other, 5 + 3);
    EXPECT_EQ(second, 2);
}

}  // namespace
