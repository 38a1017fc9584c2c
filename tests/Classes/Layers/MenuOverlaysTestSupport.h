#pragma once
// Shared pieces of the menu, hint viewer, settings panel and tutorial tests:
// a recording play root as the current layer (with the packaged tables and
// the game's folders), readers for what lies on it, progress helpers and a
// host that answers the rewarded-movie question as told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Condition.h"
#include "Common/CsvManager.h"
#include "Common/Hint.h"
#include "Common/Item.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Platform/NativeLauncher.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace overlaytest {

class OverlayFixture : public scenetest::SceneFixture {
protected:
    OverlayFixture() {
        engine::HostBridge::instance().clear();
        engine::HostBridge::instance().clearCalls();
        GameManager::isTouch = false;
        root = startRecordingRoot();
        probe = scenetest::TouchProbe::create();
        root->addChild(probe, -1);
    }
    ~OverlayFixture() override {
        engine::HostBridge::instance().clear();
        GameManager::isTouch = false;
    }

    // The children of the root of type T, in drawing order.
    template <class T>
    std::vector<T*> onRoot() const {
        std::vector<T*> out;
        for (engine::Node* child : root->sortedChildren())
            if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
        return out;
    }
    // The gains "file" was played at, in order.
    std::vector<float> plays(const std::string& file) const { return scenetest::effectVolumes(h.audioCalls(), file); }
    std::size_t hostCalls(const std::string& method) const {
        return scenetest::hostCallsNamed(h.hostCalls(), method).size();
    }
    // True when a tap in the middle of the screen gets through to the layer
    // under every overlay (no overlay or blocker in the way).
    bool tapReachesBelow(engine::Vec2 at = {320, 150}) {
        const int before = probe->began;
        h.tap(at);
        return probe->began > before;
    }
    // The number of input blockers (bare BaseLayers at global z 1000) on the root.
    int blockers() const {
        int n = 0;
        for (engine::Node* child : root->children())
            if (typeid(*child) == typeid(BaseLayer) && child->globalZOrder() == 1000) ++n;
        return n;
    }

    static void complete(ProgressManager::ConditionType type) {
        ProgressManager::getInstance()->complateCondition(type);
    }
    static bool isComplete(ProgressManager::ConditionType type) {
        return ProgressManager::getInstance()->getCondition(type)->isComplate();
    }
    static void useItem(ItemManager::ItemType type) {
        Item* item = ItemManager::getInstance()->getItem(type);
        item->obtainItem();
        item->use();
        CsvManager::getInstance()->saveAll();
    }
    std::string saved(const std::string& table) const {
        return engine::readFile(h.dataDir() + table).value_or("<none>");
    }
    // The host answers isFinishRewardedVideoAd with `finished`, counting the questions.
    void answerMovieFinished(const bool* finished) {
        engine::HostBridge::instance().registerMethod(
            NativeLauncher::HOST_CLASS, "isFinishRewardedVideoAd", "()Z", [this, finished](const auto&) {
                ++movieQuestions;
                return *finished;
            });
    }

    scenetest::RecordingScene* root = nullptr;
    scenetest::TouchProbe* probe = nullptr;
    int movieQuestions = 0;
};

}  // namespace overlaytest
