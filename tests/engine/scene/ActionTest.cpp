// Timing and values of actions, relative moves, and callbacks that tear down
// or restart their own target.
#include <cmath>

#include "SceneTestSupport.h"
#include "engine/core/Object.h"

using namespace engine;
using scenetest::Probe;
using scenetest::SceneTest;

namespace {

// Events are recorded as "<name>@<frame>".
using Recorder = std::vector<std::string>;

// The recorder is captured by reference, so it must outlive the action, while the name is copied.
// The frame number is read when the call fires, not when it is created, and it is the director's
// absolute count, which the tests have to bring back to a relative one.
Call* mark(Recorder& rec, const std::string& name) {
    return Call::create([&rec, name] { rec.push_back(name + "@" + std::to_string(Director::instance().frameCount())); });
}

// One row of the timing table. The action is made through a function rather than stored, so that
// it is created while its own case runs and writes to that case's recorder.
struct TimingCase {
    const char* name;
    std::uint8_t startOpacity;
    std::function<Action*(Recorder&)> make;
    std::vector<float> dts;  // one frame each
    // Frames count from 1, so a checkpoint at 30 is compared after the 30th entry of dts has been
    // stepped. A frame beyond the end of dts would never be compared.
    std::vector<std::pair<int, int>> opacityAt;  // (frame, opacity) checkpoints
    Recorder expected;
    int finalOpacity;
};

class ActionTimingTest : public SceneTest {};

// Steps one fresh node per case through its list of frame times, comparing opacity at the
// checkpoints on the way, then checks the recorded calls, the final opacity and that the action
// has left the node.
TEST_F(ActionTimingTest, TimingAndValues) {
    const float f = engine::testing::Harness::kFrame;
    auto frames = [&](int n) { return std::vector<float>(static_cast<std::size_t>(n), f); };
    // Half a second is 30 frames. Intermediate opacities are truncated: a one-second fade from 0
    // gives 255 * 30/60 = 127.5, seen as 127, and 255 * 59/60 = 250.75, seen as 250. The eased
    // fade has rate 2, so a quarter of the way in it stands at 0.5 * (2 * 0.25)^2 = 0.125, or 31
    // of 255, and at three quarters at 0.875, or 223.
    const std::vector<TimingCase> cases = {
        {"delay then call fires in the frame that reaches the delay", 255,
         [](Recorder& r) { return Sequence::create({Delay::create(0.5f), mark(r, "call")}); }, frames(40), {}, {"call@30"},
         255},
        {"delay 0 then call fires in the first step", 255,
         [](Recorder& r) { return Sequence::create({Delay::create(0.0f), mark(r, "call")}); }, frames(3), {}, {"call@1"}, 255},
        {"one huge step runs every call of a sequence once, in order", 255,
         [](Recorder& r) {
             // The timed parts add up to 2.5 seconds, so a first step of 10 seconds covers the
             // whole chain. Time left over from one child has to be passed on to the next within
             // the same step; the two ordinary frames that follow show that no call fires again.
             return Sequence::create({mark(r, "a"), Delay::create(1.0f), mark(r, "b"), FadeTo::create(1.0f, 0), mark(r, "c"),
                                      Delay::create(0.5f), mark(r, "d")});
         },
         {10.0f, f, f}, {}, {"a@1", "b@1", "c@1", "d@1"}, 0},
        {"fade-in from 0 ends exactly at 255, truncating on the way", 0, [](Recorder&) { return FadeIn::create(1.0f); },
         frames(70), {{30, 127}, {59, 250}}, {}, 255},
        {"fade-in from 1 ends exactly at 255", 1, [](Recorder&) { return FadeIn::create(1.0f); }, frames(61), {}, {}, 255},
        {"fade-in from 77 ends exactly at 255", 77, [](Recorder&) { return FadeIn::create(0.3f); }, frames(20), {}, {}, 255},
        {"fade-in from 254 ends exactly at 255", 254, [](Recorder&) { return FadeIn::create(2.0f); }, frames(121), {}, {}, 255},
        {"fade-out truncates towards zero and ends at 0", 255, [](Recorder&) { return FadeOut::create(1.0f); }, frames(60),
         {{30, 127}}, {}, 0},
        {"repeat x3 of fade-out/fade-in re-captures each round and ends at 255", 255,
         [](Recorder& r) {
             // A round lasts 12 frames, 6 down and 6 up, so the third begins after frame 24,
             // reaches 0 at frame 30 and ends at 36. The fade-in has to start from the 0 its own
             // round left behind, which is why start values are captured anew per round.
             return Sequence::create(
                 {Repeat::create(Sequence::create({FadeOut::create(0.1f), FadeIn::create(0.1f)}), 3), mark(r, "end")});
         },
         frames(40), {{6, 0}, {12, 255}, {30, 0}}, {"end@36"}, 255},
        {"ease in-out of (fade, call) fires the call at the very end", 0,
         [](Recorder& r) { return EaseInOut::create(Sequence::create({FadeIn::create(1.0f), mark(r, "end")}), 2.0f); },
         frames(70), {{15, 31}, {45, 223}, {59, 254}}, {"end@60"}, 255},
        {"spawn ends with its longest child and both reach their targets", 255,
         [](Recorder& r) {
             // The fade is done at frame 30 and must then hold 100 while the scale goes on to
             // frame 60. The mark behind the spawn shows that the sequence waits for the slower
             // child.
             return Sequence::create({Spawn::create({FadeTo::create(0.5f, 100), ScaleTo::create(1.0f, 2.0f)}), mark(r, "end")});
         },
         frames(70), {{30, 100}}, {"end@60"}, 100},
    };

    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder rec;
        Node* node = Node::create();
        root->addChild(node);
        node->setOpacity(c.startOpacity);
        // Read before runAction, so the first step afterwards is start + 1 and comes out as frame
        // 1 in the expectations.
        const std::uint64_t start = frame();
        node->runAction(c.make(rec));
        EXPECT_TRUE(rec.empty()) << "nothing fires inside runAction";
        // Frame numbers in the expectations count from the first frame after runAction.
        for (std::size_t i = 0; i < c.dts.size(); ++i) {
            // The director is stepped directly because a case chooses its own frame times,
            // including the single step of 10 seconds.
            director().step(c.dts[i]);
            for (const auto& [at, opacity] : c.opacityAt)
                if (static_cast<std::uint64_t>(at) == i + 1) {
                    EXPECT_EQ(node->opacity(), opacity) << "at frame " << at;
                }
        }
        // Rebases the absolute frame numbers: with start at 100, an entry "call@130" becomes
        // "call@30". This keeps the table independent of how many frames ran before the case.
        Recorder relative;
        for (const std::string& e : rec) {
            const auto atSign = e.find('@');
            relative.push_back(e.substr(0, atSign + 1) + std::to_string(std::stoull(e.substr(atSign + 1)) - start));
        }
        EXPECT_EQ(relative, c.expected);
        EXPECT_EQ(node->opacity(), c.finalOpacity);
        // A finished action must take itself off the node; nothing here stops it by hand.
        EXPECT_EQ(node->runningActionCount(), 0u);
        node->removeFromParent();
    }
}

TEST_F(ActionTimingTest, EndValuesAreExactAndStartValuesAreCapturedAtStart) {
    Node* node = Node::create();
    root->addChild(node);
    // Uneven start values make float rounding likely, so the exact comparisons further down hold
    // only if the last step sets the target itself instead of adding up increments.
    node->setPosition(13.3f, -7.1f);
    node->setScale(0.8f);
    node->setRotation(10.0f);
    node->runAction(MoveTo::create(0.7f, {320.0f, 368.0f}));
    node->runAction(ScaleTo::create(0.7f, 1.05f));
    node->runAction(RotateTo::create(0.7f, 1260.0f));
    // Half of the 0.7 seconds. Rotation has covered 625 of its 1250 degrees and stands near 635;
    // taking the shortest way round would give a quite different value.
    h.advance(0.35);
    EXPECT_NEAR(node->rotation(), 10.0f + 1250.0f * 0.5f, 1.0f) << "rotate-to goes linearly through every turn";
    // Brings the total to 0.85 seconds, past the end of the three actions, so an overshoot would
    // show up too.
    h.advance(0.5);
    EXPECT_EQ(node->position(), Vec2(320.0f, 368.0f));
    EXPECT_EQ(node->scale(), 1.05f);
    EXPECT_EQ(node->rotation(), 1260.0f);

    // Repeat forever restarts its inner action each round, capturing again.
    node->setScale(1.0f);
    // A round scales from 1 to 2 in half a second and then puts the scale back to 1. After 1.25
    // seconds two rounds are complete and the third is half way, hence 1.5.
    node->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(0.5f, 2.0f), Call::create([node] { node->setScale(1.0f); })})));
    h.advance(1.25);
    EXPECT_NEAR(node->scale(), 1.5f, 0.02f);
}

// ---- relative moves -------------------------------------------------------------

struct MoveCase {
    const char* name;
    Vec2 start;
    std::function<void(Node*)> begin;
    // May be null when a case needs no outside interference. It runs before the frame is stepped,
    // so an action it starts at frame 31 takes its first step in frame 31.
    std::function<void(Node*, int frame)> eachFrame;  // before each frame, frame counted from 1
    // Must not be empty and must be in ascending order of frame, because the last entry decides
    // how many frames the case runs.
    std::vector<std::pair<int, Vec2>> expected;      // (frame, position) checkpoints
};

class StackableMoveTest : public SceneTest {};

// A move adds its increment to wherever the node is now and does not write an absolute position,
// which lets several moves and outside setters share one node. Positions are compared with a small
// tolerance because the increments accumulate in floats.
TEST_F(StackableMoveTest, MovesAddTheirIncrementsToTheCurrentPosition) {
    // One period is a second: up by dy for 30 frames, then down again. With dy at 20 the offset is
    // 10 at frame 15, 20 at frame 30 and 0 at frame 60.
    auto bob = [](float dy) {
        return RepeatForever::create(Sequence::create({MoveBy::create(0.5f, {0, dy}), MoveBy::create(0.5f, {0, -dy})}));
    };
    // In the case with the outside setter, the move adds 10 a frame and the setter takes 4.5 away,
    // so frame 60 shows 600 - 270 = 330. At frame 61 the move is over and only the setter acts,
    // giving 325.5.
    const std::vector<MoveCase> cases = {
        {"a slide and a forever bob on one node both progress", {640, 300},
         [&](Node* n) {
             n->runAction(MoveBy::create(2.0f, {-640, 0}));
             n->runAction(bob(20));
         },
         nullptr, {{15, {560, 310}}, {30, {480, 320}}, {60, {320, 300}}, {120, {0, 300}}}},
        {"an outside setPositionX each frame adds to the move", {0, 0},
         [](Node* n) { n->runAction(MoveBy::create(1.0f, {600, 0})); },
         [](Node* n, int) { n->setPositionX(n->positionX() - 4.5f); }, {{60, {600 - 270, 0}}, {61, {600 - 274.5f, 0}}}},
        {"two overlapping bobs add", {0, 100},
         [](Node* n) { n->runAction(MoveBy::create(1.0f, {0, 50})); },
         [](Node* n, int frame) {
             // The second move overlaps the first for 30 frames. At frame 60 the first has added
             // its full 50 and the second half of its 20, so y is 100 + 50 + 10 = 160; the
             // remaining 10 arrive by frame 90.
             if (frame == 31) n->runAction(MoveBy::create(1.0f, {0, 20}));
         },
         {{30, {0, 125}}, {60, {0, 160}}, {90, {0, 170}}}},
        {"a move-to is a move-by from where it starts", {100, 100},
         [](Node* n) { n->runAction(MoveTo::create(1.0f, {200, 100})); },
         [](Node* n, int frame) {
             // Both moves run over the same 60 frames. If the move-to wrote its absolute target,
             // it would pull y back to 100 and the 60 of the move-by would be lost.
             if (frame == 1) n->runAction(MoveBy::create(1.0f, {0, 60}));
         },
         {{60, {200, 160}}}},
        {"forever (move-by, set x) keeps its period", {640, 0},
         [](Node* n) {
             // The reset fires in the same frame in which the move ends, so frame 60 already shows
             // 640 and a round takes exactly 60 frames. The checkpoints at 600 and 630 would
             // reveal a frame lost per round.
             n->runAction(RepeatForever::create(
                 Sequence::create({MoveBy::create(1.0f, {-640, 0}), Call::create([n] { n->setPositionX(640); })})));
         },
         nullptr, {{30, {320, 0}}, {60, {640, 0}}, {90, {320, 0}}, {600, {640, 0}}, {630, {320, 0}}}},
    };

    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        root->addChild(node);
        node->setPosition(c.start);
        c.begin(node);
        const int last = c.expected.back().first;
        for (int i = 1; i <= last; ++i) {
            if (c.eachFrame) c.eachFrame(node, i);
            h.frames(1);
            for (const auto& [at, p] : c.expected)
                if (at == i) {
                    EXPECT_NEAR(node->positionX(), p.x, 0.05f) << "x at frame " << at;
                    EXPECT_NEAR(node->positionY(), p.y, 0.05f) << "y at frame " << at;
                }
        }
        // Two of the cases leave a forever action running; removing the node ends it before the
        // next case starts.
        node->removeFromParent();
    }
}

// ---- re-entrant callbacks ---------------------------------------------------------

class ReentrantCallbackTest : public SceneTest {};

TEST_F(ReentrantCallbackTest, CallsMayRemoveStopOrRestartTheirOwnTarget) {
    // A three-level chain under the root: grand -> parent -> target.
    struct Chain { Weak<Node> grand, parent, target; Recorder rec; };
    auto build = [&](Chain& c) {
        Node* grand = Node::create();
        Node* parent = Node::create();
        auto* target = Probe::create();
        root->addChild(grand);
        grand->addChild(parent);
        parent->addChild(target);
        target->onDestroy = [&c] { c.rec.push_back("destroyed"); };
        c.grand = grand;
        c.parent = parent;
        c.target = target;
        return target;
    };

    {
        SCOPED_TRACE("a call removes its target's grand-parent");
        Chain c;
        Node* target = build(c);
        // The removal happens inside a call run by the target's own action. The target must
        // survive until that call returns and be destroyed later in the same frame, which gives
        // the order removed, alive, destroyed. The mark next in the sequence has no delay before
        // it and still must not run.
        target->runAction(Sequence::create({Delay::create(0.1f), Call::create([&c] {
                                               c.grand->removeFromParent();
                                               c.rec.push_back("removed");
                                               // Still alive while the call runs.
                                               c.rec.push_back(c.target ? "alive" : "gone");
                                           }),
                                            mark(c.rec, "never")}));
        // A second, independent action on the same target, due at 0.2 seconds, shows that removal
        // ends more than the sequence that caused it.
        target->runAction(Sequence::create({Delay::create(0.2f), mark(c.rec, "never either")}));
        h.advance(0.1);
        EXPECT_EQ(c.rec, (Recorder{"removed", "alive", "destroyed"}));
        EXPECT_FALSE(c.grand);
        EXPECT_FALSE(c.target);
        h.advance(0.5);
        EXPECT_EQ(c.rec.size(), 3u);
    }
    {
        SCOPED_TRACE("a call stops every action of its own target");
        Chain c;
        Node* target = build(c);
        // The stop comes at half of this fade, so opacity stays near 255 / 2. The tolerance of 2
        // leaves room for the order in which the fade and the stop run within that frame.
        target->runAction(FadeOut::create(1.0f));
        target->runAction(Sequence::create(
            {Delay::create(0.5f), Call::create([target] { target->stopAllActions(); }), mark(c.rec, "after stop")}));
        target->runAction(Sequence::create({Delay::create(0.6f), mark(c.rec, "later")}));
        h.advance(2.0);
        EXPECT_TRUE(c.rec.empty());
        EXPECT_EQ(target->runningActionCount(), 0u);
        EXPECT_NEAR(target->opacity(), 128, 2) << "the fade stopped half way";
        // Destroys the target while c still exists, since its destroy hook holds a reference to c.
        c.grand->removeFromParent();
    }
    {
        SCOPED_TRACE("a call starts new actions on its target");
        Chain c;
        Node* target = build(c);
        std::uint64_t outer = 0;
        // The two new actions are added while the target's actions are being stepped. They must
        // neither disturb that pass nor be stepped by it: even the one with a zero delay fires
        // only in frame outer + 1.
        target->runAction(Sequence::create({Delay::create(0.1f), Call::create([&, target] {
                                               outer = frame();
                                               target->runAction(Sequence::create({Delay::create(0.0f), mark(c.rec, "inner")}));
                                               target->runAction(FadeTo::create(0.5f, 0));
                                           })}));
        h.advance(1.0);
        ASSERT_EQ(c.rec.size(), 1u);
        EXPECT_EQ(c.rec[0], "inner@" + std::to_string(outer + 1)) << "a new action takes its first step next frame";
        EXPECT_EQ(target->opacity(), 0);
        c.grand->removeFromParent();
    }
}

}  // namespace
