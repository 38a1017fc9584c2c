// Drawing costs: whole frames stepped by the director into an offscreen
// 640 x 1136 picture with SDL's software renderer.
//   BM_PlayScreenFrame/1: the play screen (GameScene.csb) with the living room
//     in its room area, the inventory strip (ItemListLayer.csb) in its header
//     and the menu (MenuLayer.csb over its black veil at 204) open, for 300
//     frames. The counter median_us is the median frame (microseconds); nodes is how many
//     visible nodes each frame draws.
//   BM_PlayScreenFrame/0: the same scene and frames with the headless backend
//     (nothing drawn), for comparison.
//   BM_DrawNodes/N: one frame of N nodes spread over the screen, a third each
//     pictures, colour rectangles and CJK texts; its growth with N.
//
// Pictures that the resources do not hold yet are stood in for by flat-colour
// pictures of the size they are drawn at, made for the run in a temporary
// folder searched last, so the frame costs what it will with a full set of
// pictures (a real picture, found first, is always used).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Constants/Constants.h"
#include "engine/Engine.h"
#include "engine/backends/sdl/Offscreen.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
const char* const kLayouts[] = {"GameScene.csb", "LivingLayer.csb", "ItemListLayer.csb", "MenuLayer.csb"};
const char* const kPictureKeys[] = {"picture", "normal", "pressed", "disabled", "bar", "progress", "thumb"};

// The folder of stand-in pictures, removed when the program ends.
struct StandIns {
    fs::path dir;
    StandIns() {
        std::string pattern = (fs::temp_directory_path() / "brimvale-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~StandIns() {
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }
};

StandIns& standIns() {
    static StandIns folder;
    return folder;
}

void writeFlatPicture(const fs::path& path, int width, int height, std::uint32_t seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, static_cast<Uint8>(seed), static_cast<Uint8>(seed >> 8),
                             static_cast<Uint8>(seed >> 16), 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// The picture names of a layout tree with the largest size each is drawn at.
void collectPictures(const nlohmann::json& node, std::map<std::string, std::pair<int, int>>& out) {
    if (!node.is_object()) return;
    int w = 64, h = 64;
    if (const auto size = node.find("size"); size != node.end() && size->is_array() && size->size() == 2 &&
                                             (*size)[0].is_number() && (*size)[1].is_number()) {
        w = std::max(1, (*size)[0].get<int>());
        h = std::max(1, (*size)[1].get<int>());
    }
    for (const char* key : kPictureKeys) {
        const auto it = node.find(key);
        if (it == node.end() || !it->is_string() || it->get<std::string>().empty()) continue;
        auto& best = out[it->get<std::string>()];
        best = {std::max(best.first, w), std::max(best.second, h)};
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) collectPictures(child, out);
}

// Fresh engine state with the game's search folders and the stand-ins, once per benchmark.
void prepareFiles() {
    Director::resetInstance();
    ReleasePool::instance().drain();
    Clock::install(std::make_unique<VirtualClock>());
    setLogSink([](std::string_view) {});
    Files& files = Files::instance();
    files.reset();
    for (const std::string& folder : Constants::SearchPath::LIST) files.addSearchPath(folder);

    static bool made = false;
    if (!made && !standIns().dir.empty()) {
        made = true;
        std::map<std::string, std::pair<int, int>> pictures;
        for (const char* layout : kLayouts)
            collectPictures(nlohmann::json::parse(files.readText(layout), nullptr, false), pictures);
        std::uint32_t seed = 0x9e3779b9u;
        for (const auto& [name, size] : pictures) {
            seed = seed * 1664525u + 1013904223u;
            if (files.fullPath(name).empty()) writeFlatPicture(standIns().dir / name, size.first, size.second, seed);
        }
        writeFlatPicture(standIns().dir / "bench_tile.png", 48, 48, 0x3070c0u);
    }
    files.addSearchPath(standIns().dir.string());
}

void useBackend(bool draw) {
    if (draw)
        Director::instance().setBackend(std::make_unique<sdl::OffscreenBackend>(640, 1136));
    else
        Director::instance().setBackend(makeHeadlessBackend());
}

Scene* playScreenWithMenu() {
    Scene* scene = Scene::create();
    Node* root = ui::loadLayout("GameScene.csb");
    scene->addChild(root);
    if (Node* area = root->childByName("layer")) area->addChild(ui::loadLayout("LivingLayer.csb"));
    if (Node* header = root->childByName("header")) header->addChild(ui::loadLayout("ItemListLayer.csb"));
    ColorLayer* veil = ColorLayer::create({0, 0, 0, 204});
    veil->addChild(ui::loadLayout("MenuLayer.csb"));
    scene->addChild(veil, 100);
    return scene;
}

std::size_t visibleNodes(Node* root) {
    std::size_t n = 0;
    forEachInDrawOrder(root, false, [&](Node*) { ++n; });
    return n;
}

void finish() {
    Director::resetInstance();
    ReleasePool::instance().drain();
    setLogSink({});
}

void BM_PlayScreenFrame(benchmark::State& state) {
    prepareFiles();
    useBackend(state.range(0) != 0);
    Director& director = Director::instance();
    Scene* scene = playScreenWithMenu();
    director.runWithScene(scene);
    director.step(kFrame);  // pictures and texts reach the caches
    std::vector<double> ms;
    ms.reserve(300);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director.step(kFrame);
        ms.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_us"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
    state.counters["nodes"] = static_cast<double>(visibleNodes(scene));
    finish();
}
BENCHMARK(BM_PlayScreenFrame)->Arg(1)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_DrawNodes(benchmark::State& state) {
    prepareFiles();
    useBackend(true);
    Director& director = Director::instance();
    Scene* scene = Scene::create();
    const int n = static_cast<int>(state.range(0));
    const char* const labels[] = {"菜单", "提示", "设置", "好", "是", "否", "继续游戏", "新游戏"};
    for (int i = 0; i < n; ++i) {
        const Vec2 at(static_cast<float>(20 + (i * 37) % 600), static_cast<float>(20 + (i * 53) % 1100));
        Node* node = nullptr;
        switch (i % 3) {
            case 0: node = ui::ImageWidget::create("bench_tile.png"); break;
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
    director.step(kFrame);
    for (auto _ : state) director.step(kFrame);
    state.SetComplexityN(n);
    finish();
}
BENCHMARK(BM_DrawNodes)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
