// The frame loop, the fade transition between scenes and drawing.
#include <thread>

#include "SceneTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/RecordingBackend.h"

using namespace engine;
using scenetest::Probe;
using scenetest::SceneTest;

namespace {

// Returning true claims the touch and swallowing keeps it from listeners further down, so a tap is
// recorded under the name of the listener that won it. The recorder is held by reference and must
// outlive the listener.
SingleTouchListener* claimAll(Node* node, std::vector<std::string>& rec, const std::string& name) {
    auto* l = SingleTouchListener::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [&rec, name](Touch*, TouchEvent*) {
        rec.push_back(name);
        return true;
    };
    Director::instance().events().addListener(l, node);
    return l;
}

class FadeTransitionTest : public SceneTest {};

// The fade lasts 120 frames: the overlay thickens over the first 60, the drawn scene changes at
// frame 60, and the overlay thins out over the rest. Both scenes run throughout, but the outgoing
// one stays the running scene until frame 120.
TEST_F(FadeTransitionTest, TimelineOfAFadeThroughWhite) {
    // Outgoing scene A (the fixture's): late actions, a repeating action, an
    // update, a touch listener and a destructor that notes its frame.
    std::vector<std::string> touched;
    std::vector<std::string> rec;
    std::uint64_t aLastRepeat = 0, aDestroyedAt = 0;
    auto* a = Probe::create();
    root->addChild(a);
    a->scheduleUpdate();
    a->onDestroy = [&] { aDestroyedAt = frame(); };
    claimAll(root, touched, "A");
    // Weak, so the test does not keep the outgoing scene alive and can see when it is released.
    Weak<Scene> weakA = scene;

    // Incoming scene B, built (and given its actions) before the request.
    Scene* b = Scene::create();
    Layer* bRoot = Layer::create();
    b->addChild(bRoot);
    claimAll(bRoot, touched, "B");
    // The name is copied because the action fires long after this helper has returned.
    auto mark = [&](const std::string& name) {
        return Call::create([&rec, name, this] { rec.push_back(name + "@" + std::to_string(frame())); });
    };

    const std::uint64_t f0 = frame();
    // Due 114 frames after f0, well after scene B has taken over the picture at frame 60, which
    // proves that an undrawn scene A still gets its time.
    a->runAction(Sequence::create({Delay::create(1.9f), mark("A late")}));
    // Fires every 6 frames, and 120 is a multiple of 6, so a last entry of f0 + 120 means that A
    // was still stepped in the final frame of the fade.
    a->runAction(RepeatForever::create(Sequence::create({Delay::create(0.1f), Call::create([&] { aLastRepeat = frame(); })})));
    // Scene B is not on stage yet, so its actions wait. B enters at the start of frame 1 and is
    // stepped in that same frame, which puts the zero delay at f0 + 1 and the two-second one at f0
    // + 120.
    bRoot->runAction(Sequence::create({Delay::create(0.0f), mark("B start")}));
    bRoot->runAction(Sequence::create({Delay::create(2.0f), mark("B music")}));
    // This only files the request; the running scene and the transition state change when the next
    // frame begins.
    director().replaceSceneWithFade(b, 2.0f, colors::White);
    EXPECT_FALSE(b->isRunning()) << "taken at the next frame start";
    EXPECT_FALSE(director().isInTransition());

    Scene* c = nullptr;
    // One frame more than the fade, to see the queued second request being taken up.
    for (int k = 1; k <= 121; ++k) {
        h.frames(1);
        SCOPED_TRACE("after frame " + std::to_string(k));
        if (k < 120) {
            EXPECT_TRUE(director().isInTransition());
            EXPECT_TRUE(b->isRunning());
            EXPECT_TRUE(weakA && weakA->isRunning()) << "the outgoing scene keeps running";
            EXPECT_EQ(director().runningScene(), weakA.get());
            // Exactly one scene is drawn at a time, and the switch happens in frame 60 itself,
            // when the overlay is fully opaque and hides the change.
            EXPECT_EQ(director().drawnScenes(), std::vector<Scene*>{k < 60 ? weakA.get() : b});
        } else if (k == 120) {
            EXPECT_FALSE(director().isInTransition());
            EXPECT_FALSE(weakA) << "released and destroyed at the end";
            EXPECT_EQ(director().runningScene(), b);
        }
        // A quarter and three quarters of the way the overlay is at half strength, 255 * 0.5 =
        // 127.5, truncated to 127 on the way up as well as on the way down.
        if (k == 30 || k == 90) {
            EXPECT_EQ(director().transitionOverlayAlpha(), 127);
        }
        if (k == 60) {
            EXPECT_EQ(director().transitionOverlayAlpha(), 255);
        }
        // Asked for in mid-fade, this request has to wait 70 frames. The test keeps only a plain
        // pointer to c, so the pending request must hold the scene until then.
        if (k == 50) {
            c = Scene::create();
            director().replaceSceneWithFade(c, 1.0f);
        }
        if (k == 120) {
            EXPECT_FALSE(c->isRunning()) << "a second request waits for the first transition";
        }
        if (k == 121) {
            EXPECT_TRUE(c->isRunning());
        }
        // Touches tried between frames: dropped while the fade runs.
        touched.clear();
        // Only the gap after frame 120 lets a touch through: the first fade is over and the second
        // has not begun. By frame 121 the next transition is running and touches are dropped
        // again.
        h.touchDown({320, 500});
        h.touchUp({320, 500});
        EXPECT_EQ(touched, k == 120 ? std::vector<std::string>{"B"} : std::vector<std::string>{});
    }
    const auto at = [&](std::uint64_t k) { return std::to_string(f0 + k); };
    EXPECT_EQ(rec, (std::vector<std::string>{"B start@" + at(1), "A late@" + at(114), "B music@" + at(120)}));
    EXPECT_EQ(aLastRepeat, f0 + 120) << "the outgoing scene's actions run until the end";
    EXPECT_EQ(aDestroyedAt, f0 + 120);
}

// ---- frame loop ----------------------------------------------------------------------

class FrameLoopTest : public SceneTest {};

// Five kinds of work are set up beforehand and one frame is run; the order in which they report is
// the order of the phases inside a frame.
TEST_F(FrameLoopTest, FrameOrderAndMainThreadTasks) {
    std::vector<std::string> rec;
    auto* listener = SingleTouchListener::create();
    listener->onTouchBegan = [&](Touch*, TouchEvent*) {
        rec.push_back("touch");
        return false;
    };
    director().events().addListener(listener, root);
    auto* node = Probe::create();
    root->addChild(node);
    node->onUpdate = [&](float) { rec.push_back("update"); };
    node->scheduleUpdate();
    node->runAction(Sequence::create({Delay::create(0.0f), Call::create([&] { rec.push_back("action"); })}));
    int timers = 0;
    // An interval of 0 fires every frame. The address of rec serves only as the key under which
    // the timer is found again, and the counter keeps later firings out of the record.
    director().scheduler().schedule(&rec, "timer", 0.0f, [&](float) {
        if (timers++ == 0) rec.push_back("timer");
    });
    director().queueTouch(TouchPhase::Began, 0, {1, 1});
    std::thread other([&] { director().runOnMainThread([&] { rec.push_back("task"); }); });
    // Joining first makes sure the task is queued before the frame runs. The empty record then
    // shows that neither the task nor the queued touch is handled on the spot.
    other.join();
    EXPECT_TRUE(rec.empty());
    h.frames(1);
    EXPECT_EQ(rec, (std::vector<std::string>{"task", "touch", "action", "update", "timer"}));
    // This timer belongs to no node and its callback refers to locals, so it has to be removed
    // before they go out of scope.
    director().scheduler().unschedule(&rec, "timer");
}

// The call is due after 30 frames of counted time. 15 pass before the pause; the paused frames,
// the first after the resume, the stopped ones and the first after the restart add nothing; 14
// more make 29, and the last one fires it.
TEST_F(FrameLoopTest, PauseAndStoppedLoopFreezeTime) {
    auto* node = Probe::create();
    root->addChild(node);
    node->scheduleUpdate();
    int fired = 0;
    node->runAction(Sequence::create({Delay::create(0.5f), Call::create([&] { ++fired; })}));
    const auto nanos = [] { return Clock::current().steadyNanos(); };
    const float f = engine::testing::Harness::kFrame;

    h.advance(0.25);  // 15 frames
    director().pause();
    h.frames(60);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->dts.back(), 0.0f) << "updates still run, with no time";
    director().resume();
    h.frames(1);
    EXPECT_EQ(node->dts.back(), 0.0f) << "the first frame after a resume has dt 0";
    const std::int64_t before = nanos();
    const std::uint64_t frames = frame();
    director().stopLoop();
    h.frames(30);
    EXPECT_EQ(frame(), frames) << "a stopped loop does nothing";
    EXPECT_EQ(nanos(), before);
    director().startLoop();
    h.frames(1);
    EXPECT_EQ(node->dts.back(), 0.0f) << "nor does the first frame after a restart";
    h.frames(14);
    EXPECT_EQ(fired, 0);
    h.frames(1);
    EXPECT_EQ(fired, 1) << "exactly 30 frames of real time";
    EXPECT_EQ(node->dts.back(), f);
    // 16 frames run after the restart, but the first of them has dt 0, so the clock moves on by
    // only 15 frames.
    EXPECT_NEAR(static_cast<double>(nanos() - before), 15.0 / 60.0 * 1e9, 1e3) << "the clock moves with the frames";
}

TEST_F(FrameLoopTest, TasksFromOtherThreadsArriveWhileTheLoopIsStopped) {
    // A host event posted while the loop is stopped (a movie that finished)
    // is what restarts it; it must not wait for a frame that never comes.
    director().stopLoop();
    const std::uint64_t frames = frame();
    std::thread other([&] { director().runOnMainThread([&] { director().startLoop(); }); });
    other.join();
    // The loop is still stopped when this frame comes round. It runs the waiting task, which
    // restarts the loop, but does not count as a frame; the next one does.
    h.frames(1);
    EXPECT_TRUE(director().isLoopRunning());
    EXPECT_EQ(frame(), frames) << "the stopped frame itself runs nothing else";
    h.frames(1);
    EXPECT_EQ(frame(), frames + 1);
}

// ---- drawing ---------------------------------------------------------------------------

class DrawTest : public SceneTest {};

// A child with a negative order is drawn before its parent and the others after it in ascending
// order, so p's group gives 2, 1, 4, 3. Layer 8 follows with the second branch, and the plain node
// above it draws nothing itself.
TEST_F(DrawTest, DrawsInDrawingOrderWithDisplayedOpacity) {
    auto& renderer = engine::testing::installRecordingBackend();
    // Colour layers tell themselves apart by their red channel.
    auto layer = [](std::uint8_t id, std::uint8_t alpha) { return ColorLayer::create({id, 0, 0, alpha}, 10, 10); };
    ColorLayer* p = layer(1, 255);
    root->addChild(p);
    p->addChild(layer(2, 255), -1);  // before its parent
    p->addChild(layer(3, 200), 5);
    p->addChild(layer(4, 255), 0);
    ColorLayer* top = layer(5, 255);
    top->setGlobalZOrder(10);  // drawn over everything, though added first below
    // A local order of -5 alone would make this the first layer drawn; the global order outranks
    // it and moves it to the end.
    p->addChild(top, -5);
    ColorLayer* hidden = layer(6, 255);
    hidden->setVisible(false);
    // Hiding the parent must also keep this child out of the drawing, although the child itself is
    // visible.
    hidden->addChild(layer(7, 255));
    root->addChild(hidden);
    Node* faded = Node::create();
    faded->setOpacity(128);
    root->addChild(faded);
    faded->addChild(layer(8, 255));  // a colour layer under a cascading node shows at 128
    h.frames(1);
    std::vector<int> order, alpha;
    for (const auto& call : renderer.lastFrame()) {
        // Checked before the colours are read, since only rectangles are expected in this scene.
        ASSERT_EQ(call.op, "rect");
        order.push_back(call.color.r);
        alpha.push_back(call.color.a);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1, 4, 3, 8, 5}));
    EXPECT_EQ(alpha, (std::vector<int>{255, 255, 255, 200, 128, 255}));
}

TEST_F(DrawTest, SpritesTakeThePictureSizeAndTheTransitionDrawsItsOverlay) {
    auto& renderer = engine::testing::installRecordingBackend();
    scenetest::addPicture(h, "box.png");

    // A picture that cannot be found still yields a usable sprite, of size zero, and its name is
    // logged exactly once.
    Sprite* missing = Sprite::create("nowhere.png");
    EXPECT_EQ(missing->contentSize(), Size(0, 0));
    EXPECT_EQ(h.countLogged("nowhere.png"), 1u);

    Sprite* sprite = Sprite::create("box.png");
    EXPECT_EQ(sprite->contentSize(), Size(4, 2));
    sprite->setPicture("");
    EXPECT_EQ(sprite->pictureFile(), "box.png") << "an empty name changes nothing";
    sprite->setPosition(100, 100);
    sprite->setOpacity(100);
    root->addChild(sprite);
    h.frames(1);
    ASSERT_EQ(renderer.lastFrame().size(), 1u);
    const auto& call = renderer.lastFrame()[0];
    EXPECT_EQ(call.op, "image");
    EXPECT_EQ(call.detail, Files::instance().fullPath("box.png"));
    EXPECT_EQ(call.size, Size(4, 2));
    // The sprite's local origin is its corner. With a 4 by 2 picture centred on (100, 100), that
    // corner lies at (100 - 2, 100 - 1).
    EXPECT_EQ(call.world.apply({0, 0}), Vec2(98, 99)) << "anchored at its centre";
    EXPECT_EQ(call.color.a, 100);

    // After 30 of 120 frames the old picture is still drawn first, with the overlay at alpha 127
    // on top. After 60 the empty new scene has replaced it and the overlay is the only call left.
    director().replaceSceneWithFade(Scene::create(), 2.0f, {255, 255, 255});
    h.frames(30);
    ASSERT_FALSE(renderer.lastFrame().empty());
    EXPECT_EQ(renderer.lastFrame().front().op, "image") << "the old scene is still drawn";
    EXPECT_EQ(renderer.lastFrame().back().op, "fade");
    EXPECT_EQ(renderer.lastFrame().back().color, (Color4{255, 255, 255, 127}));
    h.frames(30);
    EXPECT_EQ(renderer.lastFrame().size(), 1u) << "after the swap only the overlay over the empty new scene";
}

}  // namespace
