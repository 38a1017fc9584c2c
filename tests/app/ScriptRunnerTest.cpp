/*
 * These tests run small scripts through ScriptRunner against a live scene and check the effects.
 * The fixture puts up a scene with a layer that records touches, then hands the runner a fake
 * application, a probe with settable slots and a string stream. Touch commands are judged by the
 * recorded phases, points and frame numbers, timing by the director's frame count, and printed
 * output by the stream. Failures are judged by the exit status and the stored error, whose line is
 * the script line that stopped the run.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Base/BaseLayer.h"
#include "Base/OrvekScene.h"
#include "Manager/SceneManager.h"
#include "app/GameProbe.h"
#include "engine/Engine.h"
#include "engine/scene/Create.h"
#include "engine/testing/Harness.h"
#include "platform/MovieRewardKit.h"

namespace {

using engine::Vec2;

// The application as the runner sees it: background and foreground stop and
// restart the frame loop, as the game's own application object does.
class FakeApp : public engine::Application {
public:
    bool launchFinished() override { return true; }
    // Stopping the loop is what makes time stand still for a script in the background; the counter
    // shows that the runner made the call.
    void enteredBackground() override {
        ++backgrounds;
        engine::Director::instance().stopLoop();
    }
    void enteringForeground() override {
        ++foregrounds;
        engine::Director::instance().startLoop();
    }
    int backgrounds = 0;
    int foregrounds = 0;
};

// Notes every touch phase that reaches it, with the frame it came in.
class TouchRecorder : public BaseLayer {
public:
    // The colour is fully transparent and is passed on to the layer's init.
    static TouchRecorder* create() {
        return engine::initAndAutorelease(new TouchRecorder(), engine::Color4{0, 0, 0, 0});
    }
    // The phase is 'b' for began, 'm' for moved or 'e' for ended. The frame is the director's
    // count when the touch arrived, so tests can tell phases sent in one frame from those a frame
    // apart.
    struct Event {
        char phase;
        Vec2 at;
        std::uint64_t frame;
    };
    // The return value stays BaseLayer's own, so recording does not change the layer's answer to
    // the touch.
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override {
        note('b', touch);
        return BaseLayer::onTouchBegan(touch, event);
    }
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent*) override { note('m', touch); }
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent*) override { note('e', touch); }
    std::vector<Event> events;

private:
    void note(char phase, engine::Touch* touch) {
        events.push_back({phase, touch->location(), engine::Director::instance().frameCount()});
    }
};

class Root : public Orvek::Scene {
public:
    static Root* create() { return engine::initAndAutorelease(new Root()); }
};

// A probe with a strip that holds the given items at the given points.
class StripProbe : public app::GameProbe {
public:
    std::map<int, Vec2> slotsAt;
    // An item without an entry gives nullopt, which the runner reports as a script error at the
    // "select" line.
    std::optional<Vec2> slotCenter(int itemId) const override {
        const auto it = slotsAt.find(itemId);
        if (it == slotsAt.end()) return std::nullopt;
        return it->second;
    }
};

// Fixture for the runner tests. Several scripts may be run in one test: the scene, the recorded
// events, the printed output and the error carry over from one run to the next.
class Runner : public ::testing::Test {
protected:
    Runner() {
        SceneManager* manager = SceneManager::getInstance();
        // The maker has to be registered before scene() is asked for the title, and currentLayer
        // is read once that scene is running.
        manager->setRootLayerMaker(SceneManager::TITLE, [] { return Root::create(); });
        h.runScene(manager->scene(SceneManager::TITLE));
        root = manager->currentLayer;
        recorder = TouchRecorder::create();
        // The negative z puts the recorder beneath layers that tests add later, which also makes
        // it the first overlay in a dump.
        root->addChild(recorder, -10);
        h.frames(1);
    }

    // Runs the script; the exit status.
    int run(const std::string& source) {
        // A parse error returns before a runner exists, so none of the script takes effect. Parse
        // errors and run errors end up in the same member, and tests read it the same way for
        // both.
        const auto parsed = app::parseScript(source);
        if (parsed.error) {
            error = *parsed.error;
            return app::kExitScriptError;
        }
        app::ScriptRunner runner(application, probe, out);
        return runner.run(parsed.commands, error);
    }

    std::uint64_t frame() const { return engine::Director::instance().frameCount(); }

    // As the first member, the harness is constructed before the others and destroyed after them.
    engine::testing::Harness h;
    FakeApp application;
    StripProbe probe;
    std::ostringstream out;
    app::ScriptError error;
    Orvek::Scene* root = nullptr;
    TouchRecorder* recorder = nullptr;
};

TEST_F(Runner, WaitAndFramesAdvanceWholeFramesOfGameTime) {
    const auto before = frame();
    // 0.1 s is 6 frames, then 7, then 60 for one second, and "wait 0" adds none.
    ASSERT_EQ(run("wait 0.1\nframes 7\nwait 1\nwait 0\n"), app::kExitOk);
    EXPECT_EQ(frame() - before, 6u + 7u + 60u);
}

TEST_F(Runner, InTheBackgroundTimeStandsStill) {
    const auto before = frame();
    // The 60 frames of "wait 1" and the 5 after it pass without advancing the count, and the
    // script still goes on; the 2 frames after "foreground" are all that is counted.
    ASSERT_EQ(run("background\nwait 1\nframes 5\nforeground\nframes 2\n"), app::kExitOk);
    EXPECT_EQ(frame() - before, 2u);
    EXPECT_EQ(application.backgrounds, 1);
    EXPECT_EQ(application.foregrounds, 1);
}

TEST_F(Runner, TapIsADownAFrameAndAnUpAtTheSamePoint) {
    ASSERT_EQ(run("tap 100 200\n"), app::kExitOk);
    ASSERT_EQ(recorder->events.size(), 2u);
    EXPECT_EQ(recorder->events[0].phase, 'b');
    EXPECT_EQ(recorder->events[1].phase, 'e');
    EXPECT_EQ(recorder->events[0].at, Vec2(100, 200));
    EXPECT_EQ(recorder->events[1].at, Vec2(100, 200));
    // The frame between down and up lets the game see the press before the release.
    EXPECT_EQ(recorder->events[1].frame, recorder->events[0].frame + 1);
}

TEST_F(Runner, RawPhasesAreDispatchedAtOnce) {
    const auto before = frame();
    ASSERT_EQ(run("down 10 20\nmove 30 40\nup 50 60\n"), app::kExitOk);
    // Raw phases run no frame of their own; a script that needs time between them must add "wait"
    // or "frames".
    EXPECT_EQ(frame(), before);
    ASSERT_EQ(recorder->events.size(), 3u);
    EXPECT_EQ(recorder->events[1].phase, 'm');
    EXPECT_EQ(recorder->events[1].at, Vec2(30, 40));
    EXPECT_EQ(recorder->events[2].at, Vec2(50, 60));
}

TEST_F(Runner, DragMovesOncePerFrameAlongTheLineAndLiftsAtTheEnd) {
    ASSERT_EQ(run("drag 100 100 400 700 0.05\n"), app::kExitOk);  // 3 frames
    const auto& e = recorder->events;
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].phase, 'b');
    EXPECT_EQ(e[0].at, Vec2(100, 100));
    // The line from (100, 100) to (400, 700) is split into 3 equal steps of (100, 200). The first
    // move already lies one step along, and the last is exactly on the end point.
    const Vec2 expected[] = {{200, 300}, {300, 500}, {400, 700}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e[1 + i].phase, 'm');
        EXPECT_NEAR(e[1 + i].at.x, expected[i].x, 1e-3);
        EXPECT_NEAR(e[1 + i].at.y, expected[i].y, 1e-3);
        EXPECT_EQ(e[1 + i].frame, e[0].frame + 1 + i);
    }
    EXPECT_EQ(e[4].phase, 'e');
    EXPECT_EQ(e[4].at, Vec2(400, 700));
    // The lift comes in the same frame as the last move, with no extra frame after it.
    EXPECT_EQ(e[4].frame, e[3].frame);
}

TEST_F(Runner, TapAndDragByPathUseTheVisibleNodeDrawnOnTop) {
    // Two panels hold a "button"; the hidden one and the one below must not be taken.
    const auto addPanel = [this](const char* name, Vec2 at, int z, bool visible) {
        // The name sits on the panel and the button is its child, so "upper/button" picks a panel
        // while plain "button" matches in all three.
        auto* panel = engine::Node::create();
        panel->setName(name);
        panel->setVisible(visible);
        root->addChild(panel, z);
        auto* button = engine::Node::create();
        button->setName("button");
        button->setContentSize({40, 20});
        button->setPosition(at);
        panel->addChild(button);
    };
    addPanel("lower", {10, 10}, 1, true);
    addPanel("upper", {300, 500}, 2, true);
    addPanel("hidden", {600, 600}, 3, false);
    // Plain "button" must choose the upper panel (z 2) over the lower (z 1), and pass over the
    // hidden one despite its z of 3. The drag's numbers are an offset from the node's centre: 0.02
    // s is 1.2 frames, rounded up to 2, so each move covers half of -100 and y goes 510, 460, 410.
    ASSERT_EQ(run("tap button\ndrag upper/button 0 -100 0.02\ntap lower/button\n"), app::kExitOk);
    const auto& e = recorder->events;
    // tap: down, up; drag over 2 frames: down, move, move, up; tap: down, up.
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e[0].at, Vec2(320, 510));  // the node's anchor is (0, 0): centre = position + half the size
    EXPECT_EQ(e[2].at, Vec2(320, 510));
    EXPECT_EQ(e[3].at, Vec2(320, 460));
    EXPECT_EQ(e[5].at, Vec2(320, 410));
    EXPECT_EQ(e[6].at, Vec2(30, 20));
}

TEST_F(Runner, APathThatMatchesNothingStopsTheRunAtItsLine) {
    const auto before = frame();
    EXPECT_EQ(run("wait 0.1\n# look for it\ntap nowhere/button\nwait 1\n"), app::kExitScriptError);
    EXPECT_EQ(error.line, 3);
    EXPECT_NE(error.message.find("nowhere/button"), std::string::npos);
    EXPECT_EQ(frame() - before, 6u);
    EXPECT_EQ(run("drag nothing 1 2 0.1\n"), app::kExitScriptError);
    EXPECT_EQ(error.line, 1);
}

TEST_F(Runner, SelectTapsTheSlotHoldingTheItem) {
    probe.slotsAt = {{1001, {60, 1040}}, {1013, {160, 1040}}};
    ASSERT_EQ(run("select 1013\n"), app::kExitOk);
    ASSERT_EQ(recorder->events.size(), 2u);
    EXPECT_EQ(recorder->events[0].at, Vec2(160, 1040));
    EXPECT_EQ(recorder->events[1].phase, 'e');

    EXPECT_EQ(run("select 1001\nselect 1002\n"), app::kExitScriptError);
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find("1002"), std::string::npos);
}

TEST_F(Runner, TypeFillsTheOpenTextBoxAndFinishesEditing) {
    // This parses well and fails when run, because no text box is open.
    EXPECT_EQ(run("type no box yet\n"), app::kExitScriptError);
    EXPECT_EQ(error.line, 1);

    auto* box = engine::ui::TextInputBox::create({300, 100}, "");
    ASSERT_NE(box, nullptr);
    root->addChild(box);
    box->openKeyboard();
    ASSERT_TRUE(box->isEditing());
    // The doubled backslash reaches the script as \n within the line and becomes a line break in
    // the box; the plain \n after "second" ends the command. The space after the break is kept.
    ASSERT_EQ(run("type 第一行\\n second\n"), app::kExitOk);
    EXPECT_EQ(box->text(), "第一行\n second");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(engine::ui::TextInputBox::activeBox(), nullptr);
}

TEST_F(Runner, HostCallsReachTheNativeFunctions) {
    // The provider is global to the engine, so it is cleared again below, which also sets up the
    // false case.
    engine::setLanguageCodeProvider([] { return 9; });
    ASSERT_EQ(run("host executeCpp written by the host\nhost isJapan\n"), app::kExitOk);
    EXPECT_TRUE(h.logged("written by the host"));
    EXPECT_EQ(out.str(), "isJapan: true\n");
    engine::setLanguageCodeProvider(nullptr);
    // Output adds up over runs, so it is emptied before the second answer is compared.
    out.str("");
    ASSERT_EQ(run("host isJapan\n"), app::kExitOk);
    EXPECT_EQ(out.str(), "isJapan: false\n");
}

TEST_F(Runner, KitEventsGoToTheRegisteredDelegate) {
    struct Delegate : platform::MovieRewardDelegate {
        std::vector<std::string> seen;
        void prepareSuccess(const char*) override { seen.push_back("prepareSuccess"); }
        void startPlaying(const char*, const char*) override { seen.push_back("startPlaying"); }
        void finishedPlaying(const char*) override { seen.push_back("finishedPlaying"); }
        void failedPlaying(const char*) override { seen.push_back("failedPlaying"); }
        void adClose(const char*) override { seen.push_back("adClose"); }
    } delegate;
    // Start without a delegate, whatever ran before, so that the first event finds no listener.
    platform::MovieRewardKit::reset();
    ASSERT_EQ(run("adkit adClose\n"), app::kExitOk);  // nobody listens yet: logged, not an error
    EXPECT_TRUE(h.logged("adClose not sent"));
    platform::MovieRewardKit::initializeWithAppID("");
    platform::MovieRewardKit::setDelegate("", &delegate);
    ASSERT_EQ(run("adkit startPlaying\nadkit failedPlaying\nadkit adClose\n"), app::kExitOk);
    EXPECT_EQ(delegate.seen, (std::vector<std::string>{"startPlaying", "failedPlaying", "adClose"}));
    // The delegate is a local whose address the kit was given, so the kit is reset before it goes
    // out of scope.
    platform::MovieRewardKit::reset();
}

TEST_F(Runner, ScreenshotWritesTheFrameAsAPicture) {
    const std::string file = h.tempDir() + "shot.png";
    ASSERT_EQ(run("wait 0.1\nscreenshot " + file + "\ndump\n"), app::kExitOk);
    EXPECT_TRUE(std::filesystem::exists(file));
    // Output from "dump" shows that the script went on after the screenshot.
    EXPECT_NE(out.str(), "");
}

TEST_F(Runner, DumpPrintsOneJsonLineWithExactlyTheKeysInOrder) {
    ASSERT_EQ(run("dump\n"), app::kExitOk);
    const std::string text = out.str();
    ASSERT_FALSE(text.empty());
    // The first line break must also be the last character: one line, properly ended.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    // The ordered type keeps the keys as printed; plain nlohmann::json would sort them and hide a
    // wrong order.
    const auto state = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : state.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "views", "point", "overlays", "blockers", "slots", "selected",
                                              "got", "used", "conditions", "hints", "store", "music", "touchLock"}));
    EXPECT_EQ(state["scene"], 0);
    EXPECT_TRUE(state["views"].is_array());
    EXPECT_TRUE(state["slots"].is_array());
    EXPECT_TRUE(state["store"].is_object());
    EXPECT_TRUE(state["music"].contains("file"));
    EXPECT_TRUE(state["music"].contains("playing"));
    EXPECT_TRUE(state["music"].contains("volume"));
    EXPECT_EQ(state["touchLock"], false);
}

TEST_F(Runner, DumpCountsBlockersAndNamesOverlays) {
    // A type of its own gives this layer a name that can be told from a bare BaseLayer.
    struct Overlay : BaseLayer {
        static Overlay* create() { return engine::initAndAutorelease(new Overlay(), engine::Color4{0, 0, 0, 0}); }
    };
    auto* blocker = BaseLayer::create();
    // The global z of 1000 sets this bare layer apart from the one below, which stays at 0 and is
    // not counted.
    blocker->setGlobalZOrder(1000);
    root->addChild(blocker, 1000);
    root->addChild(BaseLayer::create());  // a bare layer at global z 0 is neither
    root->addChild(Overlay::create(), 100);
    ASSERT_EQ(run("dump\n"), app::kExitOk);
    const auto state = nlohmann::json::parse(out.str());
    EXPECT_EQ(state["blockers"], 1);
    // The recorder (at z -10) and the overlay, bottom first; the bare layers are left out.
    ASSERT_EQ(state["overlays"].size(), 2u);
    const std::string first = state["overlays"][0];
    const std::string second = state["overlays"][1];
    // A substring is enough, since the printed type name may carry more, such as its enclosing
    // scope.
    EXPECT_NE(first.find("TouchRecorder"), std::string::npos) << first;
    EXPECT_NE(second.find("Overlay"), std::string::npos) << second;
}

}  // namespace
