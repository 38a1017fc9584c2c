// Drawing costs: frames drawn into an offscreen 640 x 1136 picture with SDL's
// software renderer, next to the same frames stepped without drawing.
//   BM_PlayScreenFrame/drawn:0 and drawn:1: the game itself, started as the desktop
//     starts it (fresh data folder) and played through the title, "new" and
//     the tutorial into the living room, then the strip's "菜单" tapped: the
//     play screen with the living room, the strip and the menu open. Then 300
//     frames. drawn:0 is the headless frame (the director's step: actions,
//     schedulers, touches; nothing drawn); drawn:1 is the same step plus the
//     drawing a window does in it (the director's drawFrame into the canvas).
//   BM_DrawNodes/N: 300 frames of N nodes spread over the screen, a third
//     each pictures, colour rectangles and CJK texts, drawn the same way; the
//     growth of the frame with N.
// The counter median_us is the median frame in microseconds (the machine's
// other work shows in the mean more than in the median); nodes is how many
// visible nodes each frame draws.
// Every picture drawn is one of the game's own (res/); a picture that does not
// resolve stops the benchmark with its name.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Base/BrimvaleApp.h"
#include "Constants/Constants.h"
#include "engine/Engine.h"
#include "engine/backends/sdl/Offscreen.h"
#include "platform/DesktopHost.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

// Log lines of the drawing that name a picture it could not draw.
std::vector<std::string>& missingPictures() {
    static std::vector<std::string> lines;
    return lines;
}

void quietLog() {
    setLogSink([](std::string_view line) {
        if (line.find("cannot draw the picture") != std::string_view::npos) missingPictures().emplace_back(line);
    });
}

// True (and the benchmark stopped with the names) when a picture did not draw.
bool stopOnMissingPictures(benchmark::State& state) {
    if (missingPictures().empty()) return false;
    std::string names;
    for (const std::string& line : missingPictures()) names += line + "; ";
    state.SkipWithError(names.c_str());
    return true;
}

void frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().step(kFrame);
}

// Seconds of game time, rounded up to whole frames.
void wait(double seconds) { frames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6))); }

// A tap at the world centre of the node `path` names, as the scripted runner
// taps; false when no visible node matches.
bool tap(const char* path) {
    Director& director = Director::instance();
    Node* node = director.runningScene() ? findNodeByPath(director.runningScene(), path) : nullptr;
    if (!node) return false;
    const Size size = node->contentSize();
    const Vec2 at = node->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
    director.dispatchTouch(TouchPhase::Began, 0, at);
    frames(1);
    director.dispatchTouch(TouchPhase::Ended, 0, at);
    return true;
}

// The game, once per run of the program and never stopped: its singletons
// keep its scene, so the node benchmark, which resets the director, runs first.
struct Game {
    std::string failure;  // what went wrong on the way to the menu
    fs::path dataDir;

    Game() {
        std::string pattern = (fs::temp_directory_path() / "brimvale-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            failure = "no temporary data folder";
            return;
        }
        dataDir = pattern;
        Director::resetInstance();
        ReleasePool::instance().drain();
        Clock::install(std::make_unique<VirtualClock>());
        quietLog();
        Files::instance().reset();
        Files::instance().setWritablePath(dataDir.string());
        platform::DesktopHost::install();
        Director::instance().setBackend(makeHeadlessBackend());
        Application* app = brimvaleMain();
        if (!app) {
            failure = "the game could not be created";
            return;
        }
        app->requestSurfaceAttributes();
        if (!app->launchFinished()) {
            failure = "the game did not start";
            return;
        }
        // The title's commands take touches after 9.5 s; the tutorial opens
        // 1 s after the play scene (4 s of fades); a slide goes in 1.5 s.
        wait(11);
        if (!tap("new")) failure = "no \"new\" on the title";
        wait(6);
        for (int slide = 0; slide < 6 && failure.empty(); ++slide) {
            if (!tap("touch")) failure = "no tutorial slide to tap";
            wait(slide < 5 ? 2.6 : 1.6);
        }
        if (failure.empty() && !tap("itemList/menu")) failure = "no strip on the play screen";
        wait(0.6);
        Scene* scene = Director::instance().runningScene();
        const bool menuOverTheRoom =
            scene && findNodeByPath(scene, "LivingLayer/front") && findNodeByPath(scene, "MenuLayer/hint");
        if (failure.empty() && !menuOverTheRoom)
            failure = "the living room with the menu open is not on the screen";
    }
    ~Game() {
        std::error_code ignored;
        if (!dataDir.empty()) fs::remove_all(dataDir, ignored);
    }
};

bool g_gameStarted = false;

Game& game() {
    g_gameStarted = true;
    static Game instance;
    return instance;
}

std::size_t visibleNodes(Node* root) {
    std::size_t n = 0;
    forEachInDrawOrder(root, false, [&](Node*) { ++n; });
    return n;
}

// The benchmark's frames, each one director step, then (with a canvas) the
// frame drawn into it; counters: the median frame in microseconds and the
// visible nodes. The first frame, before timing, fills the caches of pictures
// and texts; a picture that did not draw stops the benchmark.
void timeFrames(benchmark::State& state, sdl::OffscreenCanvas* canvas) {
    Director& director = Director::instance();
    missingPictures().clear();
    director.step(kFrame);
    if (canvas) director.drawFrame(canvas->canvas());
    if (stopOnMissingPictures(state)) return;
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director.step(kFrame);
        if (canvas) director.drawFrame(canvas->canvas());
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us.empty() ? 0.0 : us[us.size() / 2];
    state.counters["nodes"] = static_cast<double>(visibleNodes(director.runningScene()));
}

// Registered first: it resets the director, which the game, once started, keeps.
void BM_DrawNodes(benchmark::State& state) {
    if (g_gameStarted) {
        state.SkipWithError("runs before the game is started (the game keeps the director)");
        return;
    }
    Director::resetInstance();
    ReleasePool::instance().drain();
    Clock::install(std::make_unique<VirtualClock>());
    quietLog();
    missingPictures().clear();
    Files& files = Files::instance();
    files.reset();
    for (const std::string& folder : Constants::SearchPath::LIST) files.addSearchPath(folder);
    Director& director = Director::instance();
    director.setBackend(makeHeadlessBackend());
    headless::FontText fonts;
    sdl::OffscreenCanvas offscreen(640, 1136, fonts);

    Scene* scene = Scene::create();
    const int n = static_cast<int>(state.range(0));
    const char* const labels[] = {"菜单", "提示", "设置", "好", "是", "否", "继续游戏", "新游戏"};
    for (int i = 0; i < n; ++i) {
        const Vec2 at(static_cast<float>(20 + (i * 37) % 600), static_cast<float>(20 + (i * 53) % 1100));
        Node* node = nullptr;
        switch (i % 3) {
            case 0: node = ui::ImageWidget::create("living_disc_1.png"); break;  // 50 x 50
            case 1: {
                ColorLayer* rect = ColorLayer::create({200, 80, 40, 160}, 48, 48);
                rect->setPosition(at.x - 24, at.y - 24);
                scene->addChild(rect);
                continue;
            }
            default: node = ui::Text::create(labels[i % 8], "", 24); break;
        }
        node->setPosition(at);
        scene->addChild(node);
    }
    director.runWithScene(scene);
    if (offscreen.ok())
        timeFrames(state, &offscreen);
    else
        state.SkipWithError("no offscreen canvas");
    state.SetComplexityN(n);
    Director::resetInstance();
    ReleasePool::instance().drain();
}
BENCHMARK(BM_DrawNodes)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Arg(1600)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_PlayScreenFrame(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    Game& playing = game();
    if (!playing.failure.empty()) {
        state.SkipWithError(playing.failure.c_str());
        return;
    }
    Director& director = Director::instance();
    if (!director.runningScene()) {
        state.SkipWithError("the game's scene is gone (the director was reset after the game started)");
        return;
    }
    headless::FontText fonts;
    sdl::OffscreenCanvas offscreen(640, 1136, fonts);
    if (draw && !offscreen.ok()) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    timeFrames(state, draw ? &offscreen : nullptr);
}
BENCHMARK(BM_PlayScreenFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
