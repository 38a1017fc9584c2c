/*
 * Builds a snapshot of the running game as one JSON object. Scene, audio, store and touch state
 * come from global objects, while what is on screen comes from the probe passed in. For items,
 * conditions and hints it walks the ids of a CSV table, builds a record for each id and keeps the
 * ids whose record passes a test.
 */
#include "app/StateDump.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Common/Common.h"
#include "Common/Condition.h"
#include "Common/CsvData.h"
#include "Common/CsvManager.h"
#include "Common/Hint.h"
#include "Common/Item.h"
#include "Constants/CsvConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "app/GameProbe.h"
#include "engine/platform/Audio.h"
#include "engine/platform/KeyValueStore.h"

namespace app {
namespace {

// Ids of the rows of `fileName` for which `holds` is true, ascending.
std::vector<int> idsWhere(const std::string& fileName, const std::function<bool(const std::string& id)>& holds) {
    std::vector<int> ids;
    CsvData* table = CsvManager::getInstance()->getCsvData(fileName);
    // A table that is not found gives an empty list, which looks the same in the dump as a table
    // with no matching row.
    if (!table) return ids;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        if (holds(id)) ids.push_back(Orvek::Common::stoi(id));
    }
    // Sorted as numbers, not text, so 9 comes before 10 whatever the row order in the table.
    std::sort(ids.begin(), ids.end());
    return ids;
}

nlohmann::ordered_json storeEntries() {
    // Starting from an explicit object makes an empty store dump as {} instead of null.
    auto entries = nlohmann::ordered_json::object();
    for (const auto& [key, value] : engine::KeyValueStore::instance().entries()) {
        // The visit hands over the value in its stored type, so each entry keeps its own JSON
        // type. The key is captured by a named reference because C++17 lambdas cannot capture a
        // structured binding by reference directly.
        std::visit([&entries, &key = key](const auto& v) { entries[key] = v; }, value);
    }
    return entries;
}

}  // namespace

nlohmann::ordered_json dumpState(const GameProbe& probe) {
    using CsvConstants::FileName::CONDITION;
    using CsvConstants::FileName::HINT;
    using CsvConstants::FileName::ITEM;

    auto& audio = engine::Audio::instance();
    // The ordered type writes keys in insertion order, so moving an assignment below changes the
    // dump line.
    nlohmann::ordered_json state;
    state["scene"] = static_cast<int>(SceneManager::getInstance()->getSceneType());
    state["views"] = probe.views();
    state["point"] = probe.point();
    state["overlays"] = probe.overlays();
    state["blockers"] = probe.blockers();
    state["slots"] = probe.slots();
    state["selected"] = probe.selected();
    // Records read the tables through the same code the game uses.
    state["got"] = idsWhere(ITEM, [](const std::string& id) {
        const Item* item = Item::createWithId(id);
        // An id with no record is left out of the list.
        return item && item->isGet();
    });
    state["used"] = idsWhere(ITEM, [](const std::string& id) {
        const Item* item = Item::createWithId(id);
        return item && item->isUse();
    });
    state["conditions"] = idsWhere(CONDITION, [](const std::string& id) {
        const Condition* condition = Condition::createWithId(id);
        return condition && condition->isComplate();
    });
    state["hints"] = idsWhere(HINT, [](const std::string& id) {
        const Hint* hint = Hint::createWithId(id);
        return hint && hint->isOpen();
    });
    state["store"] = storeEntries();
    state["music"] = {
        {"file", audio.currentMusic()},
        {"playing", audio.isMusicPlaying()},
        {"volume", audio.musicVolume()},
    };
    state["touchLock"] = GameManager::isTouch;
    return state;
}

}  // namespace app
