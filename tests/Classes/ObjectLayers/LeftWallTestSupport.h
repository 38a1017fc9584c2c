#pragma once
// Shared pieces of the tests of the left wall's views (bed, bird cage, hanger
// rack, clothes, pond): the play scene with seeded progress, views opened on
// it as their openers do, the strip read and tapped as the player would, and
// timing helpers on the engine's virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Common/CsvManager.h"
#include "Layers/FrameLayer.h"
#include "Layers/ItemListLayer.h"
#include "Layers/ItemViewLayer.h"
#include "Manager/DataManager.h"
#include "tests/Classes/ObjectLayers/PlayTestSupport.h"

namespace leftwalltest {

// The state of progress a test starts from: Seed().holding({1018}).usedUp({1003}).lure(1003).
struct Seed {
    // Found and not used: the strip restores them, in table order.
    Seed& holding(std::vector<int> ids) { held = std::move(ids); return *this; }
    // Found and used up.
    Seed& usedUp(std::vector<int> ids) { used = std::move(ids); return *this; }
    Seed& with(std::vector<int> conditions) { done = std::move(conditions); return *this; }
    // The stored lure on the rod.
    Seed& lure(int type) { storedLure = type; return *this; }

    std::vector<int> held;
    std::vector<int> used;
    std::vector<int> done;
    int storedLure = 0;
};

class LeftWallFixture : public playtest::PlayFixture {
protected:
    // Marks the progress, then enters the play scene as a continued game does.
    GameScene* startWith(const Seed& seed) {
        for (int id : seed.held) playtest::obtain(static_cast<ItemManager::ItemType>(id));
        for (int id : seed.used) playtest::use(static_cast<ItemManager::ItemType>(id));
        for (int id : seed.done) playtest::complete(static_cast<ProgressManager::ConditionType>(id));
        CsvManager::getInstance()->saveAll();
        if (seed.storedLure != 0)
            DataManager::getInstance()->saveCurrentLureType(static_cast<ItemManager::ItemType>(seed.storedLure));
        return startPlay();
    }

    // Opens the view above the top view, as a tap on its opener does, and
    // waits until its opening is over.
    template <class View>
    View* openView() {
        // The new view puts itself on top of the stack as it is built.
        ObjectLayer* opener = top();
        View* view = View::create();
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        opener->addChild(view);
        h.advance(0.2);
        return view;
    }

    // A child of the view's only point.
    static engine::ui::Widget* part(const ObjectLayer* view, const std::string& name) {
        engine::Node* node = view->getPoints().at(0)->childByName(name);
        EXPECT_NE(node, nullptr) << name;
        return dynamic_cast<engine::ui::Widget*>(node);
    }

    double now() const { return engine::Director::instance().totalTime(); }
    // Advances until `seconds` after `from`.
    void until(double from, double seconds) {
        while (now() - from < seconds - 1e-6) h.frames(1);
    }
    // A tap at the node's world centre; returns the time its handler ran (the
    // touch's end), one frame before the tap returns.
    double tapOn(const engine::Node* node) {
        const engine::Vec2 at = h.worldCenter(node);
        h.touchDown(at);
        h.frames(1);
        h.touchUp(at);
        const double endedAt = now();
        h.frames(1);
        return endedAt;
    }

    ItemListLayer* strip() const { return scene->getItemListLayer(); }
    // The item of each slot, 0 for an empty one.
    std::vector<int> slots() const {
        std::vector<int> ids;
        for (int i = 0; i < ItemListLayer::SLOT_COUNT; ++i) ids.push_back(strip()->getSlot(i)->tag());
        return ids;
    }
    bool inStrip(int id) const {
        for (int slot : slots())
            if (slot == id) return true;
        return false;
    }
    // Selects the item with a tap on its slot, as the player does.
    void select(int id) {
        for (int i = 0; i < ItemListLayer::SLOT_COUNT; ++i) {
            if (strip()->getSlot(i)->tag() != id) continue;
            h.tap(h.worldCenter(strip()->getSlot(i)));
            ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), id);
            return;
        }
        FAIL() << "item " << id << " is in no slot";
    }

    // The message boxes on the play scene and their texts.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (engine::Node* child : scene->children())
            if (auto* box = dynamic_cast<FrameLayer*>(child)) texts.push_back(box->getText()->string());
        return texts;
    }

    // Closes the item viewer a pick-up opened, with its close button.
    void closeViewer() {
        h.advance(0.35);
        for (engine::Node* child : scene->children())
            if (auto* viewer = dynamic_cast<ItemViewLayer*>(child)) h.tap(h.worldCenter(viewer->getCloseButton()));
        h.advance(0.35);
        ASSERT_EQ(ItemViewLayer::getOpenCount(), 0);
    }

    // The gains "file" was played at, in order.
    std::vector<float> plays(const std::string& file) const { return scenetest::effectVolumes(h.audioCalls(), file); }

    static bool got(int id) { return playtest::isGot(id); }
    static bool used(int id) { return Item::createWithId(std::to_string(id))->isUse(); }
    static bool done(int id) { return playtest::isComplete(static_cast<ProgressManager::ConditionType>(id)); }
    // The row of the saved item or condition table ("1001,1,0").
    std::string savedRow(const std::string& table, int id) const {
        const std::string text = engine::readFile(h.dataDir() + table).value_or("");
        const std::string key = "\n" + std::to_string(id) + ",";
        const std::size_t at = text.find(key);
        if (at == std::string::npos) return "<none>";
        const std::size_t end = text.find('\n', at + 1);
        std::string row = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        if (!row.empty() && row.back() == '\r') row.pop_back();
        return row;
    }
};

}  // namespace leftwalltest
