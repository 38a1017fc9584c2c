#pragma once
// Shared pieces of the scene and overlay tests: a harness with the game's
// search folders (behind an override folder where a test can put broken
// resources), scene roots that record what reaches them, a counting touch
// probe, and readers for the recorded sound and host calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Base/BaseLayer.h"
#include "Base/OrvekScene.h"
#include "Constants/Constants.h"
#include "Manager/SceneManager.h"
#include "engine/Engine.h"
#include "engine/scene/Create.h"
#include "engine/testing/Harness.h"

namespace scenetest {

// A scene root that records the calls of its touch entry points.
class RecordingScene : public Orvek::Scene {
public:
    struct Call {
        std::string hook;
        engine::Vec2 location;
    };
    static RecordingScene* create() { return engine::initAndAutorelease(new RecordingScene()); }
    void touch(engine::Vec2 p) override { calls.push_back({"touch", p}); }
    void touchMoved(engine::Vec2 p) override { calls.push_back({"touchMoved", p}); }
    void touchEnded(engine::Vec2 p) override { calls.push_back({"touchEnded", p}); }
    std::vector<std::string> hooks() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.hook);
        return out;
    }
    std::vector<Call> calls;

protected:
    RecordingScene() = default;
};

// A full-window BaseLayer (swallowing) that counts the touches it claims.
class TouchProbe : public BaseLayer {
public:
    static TouchProbe* create() { return engine::initAndAutorelease(new TouchProbe(), engine::Color4{0, 0, 0, 0}); }
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override {
        const bool claimed = BaseLayer::onTouchBegan(touch, event);
        if (claimed) ++began;
        return claimed;
    }
    void onTouchEnded(engine::Touch*, engine::TouchEvent*) override { ++ended; }
    int began = 0;
    int ended = 0;
};

// The gain of every play of `file`: the effects volume set right before it.
inline std::vector<float> effectVolumes(const std::vector<engine::AudioCall>& calls, const std::string& file) {
    std::vector<float> out;
    float volume = 1.0f;
    for (const engine::AudioCall& call : calls) {
        if (call.op == "setEffectsVolume") volume = call.value;
        if (call.op == "playEffect" && call.file == file) out.push_back(volume * call.value);
    }
    return out;
}

inline int musicStarts(const std::vector<engine::AudioCall>& calls, const std::string& file) {
    int n = 0;
    for (const engine::AudioCall& call : calls)
        if (call.op == "playMusic" && call.file == file) ++n;
    return n;
}

inline int audioOps(const std::vector<engine::AudioCall>& calls, const std::string& op) {
    int n = 0;
    for (const engine::AudioCall& call : calls)
        if (call.op == op) ++n;
    return n;
}

// The host methods called, in order, with their arguments as text.
inline std::vector<std::string> hostMethods(const std::vector<engine::HostCall>& calls) {
    std::vector<std::string> out;
    for (const engine::HostCall& call : calls) {
        std::string line = call.method + "(";
        for (std::size_t i = 0; i < call.args.size(); ++i) {
            if (i) line += ", ";
            if (const auto* text = std::get_if<std::string>(&call.args[i])) {
                line += *text;
            } else {
                line += std::to_string(std::get<int>(call.args[i]));
            }
        }
        out.push_back(line + ")");
    }
    return out;
}

inline std::vector<std::string> hostCallsNamed(const std::vector<engine::HostCall>& calls, const std::string& method) {
    std::vector<std::string> out;
    for (const std::string& line : hostMethods(calls))
        if (line.rfind(method + "(", 0) == 0) out.push_back(line);
    return out;
}

class SceneFixture : public ::testing::Test {
protected:
    // With `gameSearchPaths` the folders the game's start-up appends are
    // added (after the override folder); the start-up tests add them through
    // the game itself.
    explicit SceneFixture(bool gameSearchPaths = true) {
        overrides = h.tempDir() + "override/";
        std::filesystem::create_directories(overrides);
        if (!gameSearchPaths) return;
        engine::Files::instance().addSearchPath(overrides);
        for (const std::string& folder : Constants::SearchPath::LIST) engine::Files::instance().addSearchPath(folder);
    }

    // A resource that shadows the packaged one of the same name.
    void writeOverride(const std::string& name, const std::string& content) const {
        std::ofstream(overrides + name, std::ios::binary | std::ios::trunc) << content;
    }

    // Builds the scene of `type` through the scene manager with `maker` as its
    // root and runs it; returns the root.
    Orvek::Scene* start(SceneManager::SceneType type, SceneManager::RootLayerMaker maker) {
        SceneManager* manager = SceneManager::getInstance();
        manager->setRootLayerMaker(type, std::move(maker));
        engine::Scene* scene = manager->scene(type);
        h.runScene(scene);
        return manager->currentLayer;
    }

    // A plain recording root as the current layer (for overlays).
    RecordingScene* startRecordingRoot(SceneManager::SceneType type = SceneManager::GAME) {
        return static_cast<RecordingScene*>(start(type, [] { return RecordingScene::create(); }));
    }

    engine::testing::Harness h;
    std::string overrides;
};

}  // namespace scenetest
