#pragma once
// Shared pieces of the strip, viewer and close-up tests: the play scene
// entered from a title with chosen items in hand, taps on the strip's slots
// and on close-up nodes, readers for the slots, the open viewers, the saved
// item table and the sounds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Common/Item.h"
#include "Layers/ItemListLayer.h"
#include "Layers/ItemViewLayer.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/GameScene.h"
#include "tests/Classes/ObjectLayers/PlayTestSupport.h"

namespace itemtest {

using Type = ItemManager::ItemType;

class ItemFixture : public playtest::PlayFixture {
protected:
    // The play scene, with `held` found (and not used) beforehand, as a
    // continued game that restores them; returns once input is free.
    GameScene* startWith(std::initializer_list<Type> held) {
        for (Type type : held) playtest::obtain(type);
        startPlay();
        strip = scene ? scene->getItemListLayer() : nullptr;
        return scene;
    }

    // ---- the strip --------------------------------------------------------
    std::vector<int> tags() const {
        std::vector<int> out;
        for (int i = 0; i < ItemListLayer::SLOT_COUNT; ++i) out.push_back(strip->getSlot(i)->tag());
        return out;
    }
    std::vector<int> opacities() const {
        std::vector<int> out;
        for (int i = 0; i < ItemListLayer::SLOT_COUNT; ++i) out.push_back(strip->getSlot(i)->opacity());
        return out;
    }
    std::string picture(int slot) const { return strip->getSlotImage(slot)->pictureFile(); }
    int slotOf(Type type) const {
        for (int i = 0; i < ItemListLayer::SLOT_COUNT; ++i)
            if (strip->getSlot(i)->tag() == type) return i;
        return -1;
    }
    void tapSlot(int slot) { h.tap(h.worldCenter(strip->getSlot(slot))); }
    // Selects the item with one tap on its slot.
    void select(Type type) {
        const int slot = slotOf(type);
        ASSERT_GE(slot, 0) << "item " << type << " is in no slot";
        tapSlot(slot);
        ASSERT_EQ(strip->getCurrentItemType(), type);
    }
    // Opens the item's viewer as the player does (select, tap again) and waits
    // until the close-up's own nodes show and the opening blocker is gone.
    ItemViewLayer* openViewer(Type type) {
        if (strip->getCurrentItemType() != type) select(type);
        tapSlot(slotOf(type));
        h.advance(0.6);
        return viewer();
    }

    // ---- viewers ----------------------------------------------------------
    std::vector<ItemViewLayer*> viewers() const {
        std::vector<ItemViewLayer*> out;
        for (engine::Node* child : scene->children())
            if (auto* viewer = dynamic_cast<ItemViewLayer*>(child)) out.push_back(viewer);
        return out;
    }
    ItemViewLayer* viewer() const {
        const auto all = viewers();
        return all.size() == 1 ? all.front() : nullptr;
    }
    template <class T>
    T* closeUp() const {
        ItemViewLayer* open = viewer();
        return open ? dynamic_cast<T*>(open->getContent()) : nullptr;
    }
    void closeViewer() {
        ItemViewLayer* open = viewer();
        ASSERT_NE(open, nullptr);
        h.tap(h.worldCenter(open->getCloseButton()));
        h.advance(0.3);
    }
    void tapNode(const engine::Node* node) { h.tap(h.worldCenter(node)); }
    // A tap whose release starts the clock that `until` reads.
    void tapTimed(const engine::Node* node) {
        const engine::Vec2 at = h.worldCenter(node);
        h.touchDown(at);
        h.frames(1);
        tappedAt = engine::Director::instance().totalTime();
        h.touchUp(at);
    }
    // Runs frames until `seconds` after the last timed tap.
    void until(double seconds) {
        while (engine::Director::instance().totalTime() - tappedAt < seconds - 1e-6) h.frames(1);
    }

    // ---- progress and records ---------------------------------------------
    static bool got(Type type) { return ItemManager::getInstance()->getItem(type)->isGet(); }
    static bool used(Type type) { return ItemManager::getInstance()->getItem(type)->isUse(); }
    // The row of the item as saved in the writable folder ("1001,1,0").
    std::string savedRow(Type type) const {
        const std::string table = engine::readFile(h.dataDir() + "Item.csv").value_or("");
        const std::string id = std::to_string(static_cast<int>(type)) + ",";
        const auto at = table.find("\n" + id);
        if (at == std::string::npos) return "<none>";
        const auto end = table.find('\n', at + 1);
        std::string row = table.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        if (!row.empty() && row.back() == '\r') row.pop_back();
        return row;
    }
    static void setComplete(ProgressManager::ConditionType type) { playtest::complete(type); }

    // ---- sounds and blockers ---------------------------------------------
    std::vector<float> plays(const std::string& file) const { return scenetest::effectVolumes(h.audioCalls(), file); }
    std::size_t playCount(const std::string& file) const { return plays(file).size(); }
    int blockers() const { return playtest::blockersOn(scene); }

    ItemListLayer* strip = nullptr;
    double tappedAt = 0;
};

}  // namespace itemtest
