#pragma once
// Shared pieces of the platform tests: a harness with a clean host bridge, a
// host that records what each method received and answers as told, the
// progress tables in a temporary packaged folder, and a running scene built
// through the scene manager with a plain root layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Base/OrvekScene.h"
#include "Constants/Constants.h"
#include "Manager/SceneManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/Engine.h"
#include "engine/scene/Create.h"
#include "engine/testing/Harness.h"

namespace platformtest {

class PlainRoot : public Orvek::Scene {
public:
    static PlainRoot* create() { return engine::initAndAutorelease(new PlainRoot()); }
};

// The calls that reached the host (found methods only), in order.
struct HostRecord {
    std::string method;
    std::string signature;
    std::vector<engine::HostArg> args;
};

class PlatformFixture : public ::testing::Test {
protected:
    PlatformFixture() {
        engine::HostBridge::instance().clear();
        engine::HostBridge::instance().clearCalls();
        engine::setLanguageCodeProvider(nullptr);
        packaged_ = h.tempDir() + "packaged/";
        std::filesystem::create_directories(packaged_);
        // Test tables first, then the game's own folders (layouts, pictures).
        engine::Files::instance().addSearchPath(packaged_);
        for (const std::string& folder : Constants::SearchPath::LIST) engine::Files::instance().addSearchPath(folder);
    }
    ~PlatformFixture() override {
        engine::HostBridge::instance().clear();
        engine::setLanguageCodeProvider(nullptr);
    }

    // Registers every host method; the questions answer `answers[name]` (false when absent).
    void installRecordingHost() {
        for (const auto& m : NativeLauncher::hostMethods()) {
            engine::HostBridge::instance().registerMethod(
                NativeLauncher::HOST_CLASS, m.name, m.signature,
                [this, name = m.name, signature = m.signature](const std::vector<engine::HostArg>& args) {
                    received.push_back({name, signature, args});
                    const auto it = answers.find(name);
                    return it != answers.end() && it->second;
                });
        }
    }

    std::vector<std::string> receivedMethods() const {
        std::vector<std::string> names;
        for (const auto& r : received) names.push_back(r.method);
        return names;
    }

    void writePackaged(const std::string& name, const std::string& content) const {
        std::ofstream(packaged_ + name, std::ios::binary | std::ios::trunc) << content;
    }

    // Item.csv 1001..1029 and Condition.csv 2001..2018, all flags "0", and the given hint table.
    void writeTables(const std::string& hints) const {
        std::string items = "id,isGet,isUse";
        for (int id = 1001; id <= 1029; ++id) items += "\n" + std::to_string(id) + ",0,0";
        std::string conditions = "id,isComplate";
        for (int id = 2001; id <= 2018; ++id) conditions += "\n" + std::to_string(id) + ",0";
        writePackaged("Item.csv", items);
        writePackaged("Condition.csv", conditions);
        writePackaged("Hint_1.5.1.csv", hints);
    }

    // A running scene whose root is a plain layer; it is the current layer.
    Orvek::Scene* startScene() {
        SceneManager* manager = SceneManager::getInstance();
        manager->setRootLayerMaker(SceneManager::TITLE, [] { return PlainRoot::create(); });
        h.runScene(manager->scene(SceneManager::TITLE));
        return manager->currentLayer;
    }

    // Children of `parent` whose dynamic type is T, in drawing order.
    template <class T>
    static std::vector<T*> childrenOf(engine::Node* parent) {
        std::vector<T*> found;
        for (engine::Node* child : parent->sortedChildren())
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        return found;
    }

    engine::testing::Harness h;
    std::vector<HostRecord> received;
    std::map<std::string, bool> answers;

private:
    std::string packaged_;
};

}  // namespace platformtest
