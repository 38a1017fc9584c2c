#pragma once
// Shared pieces of the game-core tests: a harness with the progress tables in
// a temporary packaged folder, a scene built through SceneManager with a test
// root layer, and a full-window layer that counts the touches reaching it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Base/BaseLayer.h"
#include "Base/OrvekScene.h"
#include "Common/Common.h"
#include "Manager/SceneManager.h"
#include "engine/Engine.h"
#include "engine/scene/Create.h"
#include "engine/testing/Harness.h"

namespace coretest {

// A scene root that notes what `currentLayer` was while it initialised.
class TestRoot : public Orvek::Scene {
public:
    static TestRoot* create() { return engine::initAndAutorelease(new TestRoot()); }
    bool init() override {
        if (!Orvek::Scene::init()) return false;
        layerDuringInit = SceneManager::getInstance()->currentLayer;
        if (onInit) onInit();
        return true;
    }
    Orvek::Scene* layerDuringInit = nullptr;
    static inline std::function<void()> onInit;
};

// A full-window transparent BaseLayer that counts the touches it claims.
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

// Item.csv 1001..1029, all "0,0".
inline std::string itemTable() {
    std::string text = "id,isGet,isUse";
    for (int id = 1001; id <= 1029; ++id) text += "\n" + Orvek::Common::to_string(id) + ",0,0";
    return text;
}

// Condition.csv 2001..2018 all "0", plus the gull-hunt rows given.
inline std::string conditionTable(const std::vector<int>& extra = {}) {
    std::string text = "id,isComplate";
    for (int id = 2001; id <= 2018; ++id) text += "\n" + Orvek::Common::to_string(id) + ",0";
    for (int id : extra) text += "\n" + Orvek::Common::to_string(id) + ",0";
    return text;
}

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        packaged = h.tempDir() + "packaged/";
        std::filesystem::create_directories(packaged);
        engine::Files::instance().addSearchPath(packaged);
    }

    static void write(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
    void writePackaged(const std::string& name, const std::string& content) const { write(packaged + name, content); }
    std::string savedBytes(const std::string& name) const {
        return engine::readFile(h.dataDir() + name).value_or("<none>");
    }
    // The packaged item and condition tables and a hint table.
    void writeTables(const std::string& hints) const {
        writePackaged("Item.csv", itemTable());
        writePackaged("Condition.csv", conditionTable({2101, 2102}));
        writePackaged("Hint_1.5.1.csv", hints);
    }

    // Builds a scene through SceneManager with a TestRoot and runs it.
    TestRoot* startScene(SceneManager::SceneType type = SceneManager::TITLE) {
        SceneManager* manager = SceneManager::getInstance();
        manager->setRootLayerMaker(type, [] { return TestRoot::create(); });
        engine::Scene* scene = manager->scene(type);
        h.runScene(scene);
        return static_cast<TestRoot*>(manager->currentLayer);
    }

    engine::testing::Harness h;
    std::string packaged;
};

}  // namespace coretest
