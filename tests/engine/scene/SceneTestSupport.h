#pragma once
// Shared pieces of the scene tests: a harness with a running scene, and a
// node that reports its updates and its destruction.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/platform/Files.h"
#include "engine/scene/Touch.h"
#include "engine/testing/Harness.h"

namespace scenetest {

// A plain node whose update and destructor call hooks.
class Probe : public engine::Node {
public:
    static Probe* create() {
        auto* p = new Probe();
        p->init();
        p->autorelease();
        return p;
    }
    ~Probe() override {
        if (onDestroy) onDestroy();
    }
    void update(float dt) override {
        ++updates;
        dts.push_back(dt);
        if (onUpdate) onUpdate(dt);
    }
    int updates = 0;
    std::vector<float> dts;
    std::function<void(float)> onUpdate;
    std::function<void()> onDestroy;
};

// Writes a 4 x 2 PNG picture named `name` into a search folder of the harness.
inline void addPicture(const engine::testing::Harness& h, const std::string& name) {
    static const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
        0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x7f, 0xa8, 0x7d, 0x63, 0x00, 0x00, 0x00, 0x12, 0x49,
        0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x19, 0x33, 0xa0, 0x0b, 0x00, 0x00, 0x0f, 0x21,
        0x0f, 0xf1, 0x04, 0x37, 0xc6, 0x9f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    h.writeFile("pictures/" + name, std::string_view(reinterpret_cast<const char*>(png), sizeof png));
    auto& files = engine::Files::instance();
    const std::string folder = h.tempDir() + "pictures";
    bool known = false;
    for (const auto& p : files.searchPaths()) known = known || p.find(folder) == 0;
    if (!known) files.addSearchPath(folder);
}

// A harness with a running scene holding one window-sized layer.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        scene = engine::Scene::create();
        root = engine::Layer::create();
        scene->addChild(root);
        h.runScene(scene);
    }
    engine::Director& director() { return engine::Director::instance(); }
    std::uint64_t frame() { return director().frameCount(); }

    engine::testing::Harness h;
    engine::Scene* scene = nullptr;
    engine::Layer* root = nullptr;
};

}  // namespace scenetest
