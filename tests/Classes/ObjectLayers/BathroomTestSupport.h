#pragma once
// Shared pieces of the bathroom tests: the play scene with seeded progress,
// the bathroom views opened on it as their openers do, the strip's slots
// tapped like a player selects an item, and readers for sounds, message
// boxes and the saved tables.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Common/CsvManager.h"
#include "Layers/FrameLayer.h"
#include "Layers/ItemListLayer.h"
#include "Layers/ItemViewLayer.h"
#include "Manager/DataManager.h"
#include "ObjectLayers/BathroomBottleLayer.h"
#include "tests/Classes/ObjectLayers/PlayTestSupport.h"

namespace bathroomtest {

using playtest::blockersOn;

class BathroomFixture : public playtest::PlayFixture {
protected:
    BathroomFixture() {
        BathroomBottleLayer::currentBottlesOpacity = BathroomBottleLayer::defaultBottlesOpacity;
        // Effects at full volume, so that a sound's gain is the volume the game asks for.
        DataManager::getInstance()->saveSeVolume(100);
    }
    ~BathroomFixture() override {
        BathroomBottleLayer::currentBottlesOpacity = BathroomBottleLayer::defaultBottlesOpacity;
    }
    // A failed case shows what the game logged.
    void TearDown() override {
        if (!HasFailure()) return;
        for (const std::string& line : h.logLines()) std::cerr << "log: " << line << "\n";
    }

    // Builds the view as the tap of its opener does (a child of the view on
    // top) and waits for its opening to end.
    template <class View>
    View* openView() {
        ObjectLayer* opener = top();
        View* view = View::create();
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        opener->addChild(view);
        h.advance(0.2);
        return view;
    }
    // The same with a stand-in view made in code.
    playtest::StandInView* openStandIn(const std::string& name) {
        ObjectLayer* opener = top();
        playtest::StandInView* view = playtest::StandInView::create(name);
        opener->addChild(view);
        h.advance(0.2);
        return view;
    }

    // The back arrow, and the end of the close.
    void back() {
        ASSERT_TRUE(scene->getBackButton()->isVisible());
        h.tap(h.worldCenter(scene->getBackButton()));
        h.advance(0.2);
    }

    // The item viewer that a pick-up or a found gull opens; null when none is open.
    ItemViewLayer* viewer() const {
        for (engine::Node* child : scene->sortedChildren())
            if (auto* open = dynamic_cast<ItemViewLayer*>(child)) return open;
        return nullptr;
    }
    // Closes that viewer with its close button, as the player does, and waits
    // until it is gone.
    void closeViewer() {
        ItemViewLayer* open = viewer();
        ASSERT_NE(open, nullptr);
        h.advance(0.5);
        h.tap(h.worldCenter(open->getCloseButton()));
        h.advance(0.5);
        ASSERT_EQ(viewer(), nullptr);
    }

    // The strip's slot holding `type`, or null.
    engine::ui::Widget* slotOf(ItemManager::ItemType type) const {
        ItemListLayer* strip = scene->getItemListLayer();
        for (int i = 0; strip && i < ItemListLayer::SLOT_COUNT; ++i) {
            engine::ui::Widget* slot = strip->getSlot(i);
            if (slot && slot->tag() == static_cast<int>(type)) return slot;
        }
        return nullptr;
    }
    // Taps the slot of the item once, as the player selects a tool; false
    // when the selection does not reach the views (the strip has no such
    // item, or the item facade is not wired to the strip).
    bool select(ItemManager::ItemType type) {
        engine::ui::Widget* slot = slotOf(type);
        if (!slot) return false;
        h.tap(h.worldCenter(slot));
        return ItemManager::getInstance()->getCurrentItemType() == type;
    }
    // True when the item facade reaches the play scene's strip.
    bool facadeReachesStrip() const {
        ItemListLayer* strip = scene->getItemListLayer();
        return strip && ItemManager::getInstance()->getCurrentItemCount() == strip->getCurrentItemCount() &&
               strip->getCurrentItemCount() > 0;
    }

    // Seeds the strip (before the play scene starts) with the items
    // 1001, 1002, … until it holds `count`, skipping `except`.
    static void holdItems(int count, ItemManager::ItemType except = ItemManager::NONE) {
        int id = ItemManager::YARN;
        for (int held = 0; held < count; ++id) {
            if (id == except) continue;
            playtest::obtain(static_cast<ItemManager::ItemType>(id));
            ++held;
        }
    }

    std::vector<float> plays(const std::string& file) const { return scenetest::effectVolumes(h.audioCalls(), file); }
    int messageBoxes() const {
        int n = 0;
        for (engine::Node* child : scene->children())
            if (dynamic_cast<FrameLayer*>(child)) ++n;
        return n;
    }
    // The saved copy of a table, as the next start reads it.
    std::string saved(const std::string& table) const {
        return engine::readFile(h.dataDir() + table).value_or("<none>");
    }
    // The saved table holds the row, e.g. "2013,1".
    bool savedRow(const std::string& table, const std::string& row) const {
        std::istringstream lines(saved(table));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line == row) return true;
        }
        return false;
    }

    // Runs frames until `seconds` after `from` (the director's time).
    void until(double from, double seconds) {
        while (engine::Director::instance().totalTime() - from < seconds - 1e-6) h.frames(1);
    }
    static double now() { return engine::Director::instance().totalTime(); }
};

}  // namespace bathroomtest
