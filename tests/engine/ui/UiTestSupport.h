#pragma once
// Shared pieces of the widget, layout and particle tests: a harness with the
// fixture folder on the search paths and a running scene, and a look-up of
// what the recording renderer drew.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Backend.h"
#include "engine/platform/Files.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/testing/Harness.h"
#include "engine/testing/RecordingBackend.h"

namespace uitest {

// Pictures of known sizes live in tests/engine/ui/fixtures (relative to the
// source root, which the harness uses as the resource root).
inline constexpr const char* kFixtures = "tests/engine/ui/fixtures";
inline constexpr const char* kCard = "ui_card_100x50.png";  // 100 x 50
inline constexpr const char* kTile = "ui_tile_40x30.png";   // 40 x 30
inline constexpr const char* kBar = "ui_bar_200x20.png";    // 200 x 20
inline constexpr const char* kKnob = "ui_knob_16x24.png";   // 16 x 24

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().addSearchPath(kFixtures);
        scene_ = engine::Scene::create();
        harness_.runScene(scene_);
        harness_.clearLog();
    }

    engine::Scene* scene() const { return scene_; }
    engine::testing::Harness& h() { return harness_; }

    // Log lines that contain `text`.
    std::size_t logCount(const std::string& text) const { return harness_.countLogged(text); }

    engine::testing::Harness harness_;
    engine::Scene* scene_ = nullptr;
};

// The first fenced block of `language` in a file of the source tree (the
// harness's resource root); "" when absent.
inline std::string docExample(const std::string& relativePath, const std::string& language) {
    const std::string text = engine::Files::instance().readText(relativePath);
    const std::string open = "```" + language + "\n";
    const auto start = text.find(open);
    if (start == std::string::npos) return {};
    const auto end = text.find("```", start + open.size());
    return end == std::string::npos ? std::string() : text.substr(start + open.size(), end - start - open.size());
}

// The calls of the last frame with this op whose detail (a picture path or a
// text) ends with `suffix`.
inline std::vector<engine::testing::DrawCall> drawn(const engine::testing::RecordingRenderer& r, const std::string& op,
                                                    const std::string& suffix = "") {
    std::vector<engine::testing::DrawCall> out;
    for (const auto& c : r.lastFrame()) {
        if (c.op != op) continue;
        if (c.detail.size() >= suffix.size() && c.detail.compare(c.detail.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(c);
    }
    return out;
}

}  // namespace uitest
