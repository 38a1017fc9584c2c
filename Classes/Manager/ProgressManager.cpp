/*
 * Tracks how far the player has come and works out which hint is due. Conditions are loaded once
 * into records that are looked up by row position, while hints are built afresh from the table
 * each time one is asked for. A hint is judged by what it refers to: items, conditions or other
 * hints, told apart by the range of the id. Completing a condition, giving a hint and both resets
 * end by saving the tables through CsvManager, so progress reaches storage at each such step.
 */
#include "Manager/ProgressManager.h"

#include <string>
#include <vector>

#include "Common/Common.h"
#include "Common/Condition.h"
#include "Common/CsvData.h"
#include "Common/CsvManager.h"
#include "Common/Hint.h"
#include "Common/Item.h"
#include "Constants/CsvConstants.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "Base/OrvekScene.h"
#include "Layers/HintViewLayer.h"
#include "ObjectLayers/BathroomBottleLayer.h"

namespace {

// These two bounds sort a hint's references: ids below 2000 are items, 2000 to 2999 conditions,
// and 3000 upwards hints.
constexpr int kFirstConditionRef = 2000;
constexpr int kFirstHintRef = 3000;
// The highest ids of the main game. Larger ids belong to the gull hunt, and resetGingerBread()
// clears just those.
constexpr int kLastItemId = 1021;
constexpr int kLastConditionId = 2100;

CsvData* table(const std::string& fileName) { return CsvManager::getInstance()->getCsvData(fileName); }

// A missing table yields no ids, so loops over the result do not run and their bodies may use the
// table pointer without a check.
std::vector<std::string> idsOf(CsvData* data) {
    return data ? data->getValues(CsvConstants::Keys::ID) : std::vector<std::string>();
}

// Whether one reference of a hint holds: an item (by its key, got or used),
// a condition or another hint. A reference to a row that does not exist holds.
bool referenceHolds(const std::string& idText, const std::string& key) {
    const int number = Orvek::Common::stoi(idText);
    const std::string id = Orvek::Common::to_string(number);
    if (number < kFirstConditionRef) {
        Item* item = Item::createWithId(id);
        // The key matters for items alone. Any key other than IS_GET, an empty one included, asks
        // whether the item was used.
        return key == CsvConstants::Keys::Item::IS_GET ? item->isGet() : item->isUse();
    }
    if (number < kFirstHintRef) return Condition::createWithId(id)->isComplate();
    return Hint::createWithId(id)->isOpen();
}

// Sets `key` to "0" in every row of the table.
void clearColumn(CsvData* data, const std::string& key) {
    for (const std::string& id : idsOf(data)) data->setValue(id, key, "0");
}

}  // namespace

ProgressManager* ProgressManager::getInstance() {
    static ProgressManager* instance = [] {
        auto* manager = new ProgressManager();
        if (!manager->init()) {
            delete manager;
            return static_cast<ProgressManager*>(nullptr);
        }
        return manager;
    }();
    return instance;
}

// Records are added in row order, which getCondition() relies on. If the table is missing the list
// stays empty and init() still succeeds.
bool ProgressManager::init() {
    if (!engine::Node::init()) return false;
    for (const std::string& id : idsOf(table(CsvConstants::FileName::CONDITION)))
        conditions_.pushBack(Condition::createWithId(id));
    return true;
}

Condition* ProgressManager::getCondition(ConditionType type) const {
    // BOX is 2003, so its index is 2, the third row. UNUSED_2004 must keep its row too, since
    // dropping it would shift DOOR_DIALS and all later ids by one.
    const long index = static_cast<long>(type) - FIRST_CONDITION_ID;
    if (index < 0 || index >= static_cast<long>(conditions_.size())) {
        engine::log("ProgressManager::getCondition: no condition row for id %d", static_cast<int>(type));
        return nullptr;
    }
    return conditions_[static_cast<std::size_t>(index)];
}

void ProgressManager::complateCondition(ConditionType type) {
    if (Condition* condition = getCondition(type)) condition->complate();
    // The save runs even when the id has no record.
    CsvManager::getInstance()->saveAll();
}

// Walks the hints in table order and skips each one that has at least one reference that holds. If
// the first hint refers to getting item 1009 and the player has it, that hint is passed over and
// the second is tested. A hint without references is never passed over, so it hides the rows after
// it.
Hint* ProgressManager::getHint() {
    Hint* last = nullptr;
    for (const std::string& id : idsOf(table(CsvConstants::FileName::HINT))) {
        Hint* hint = Hint::createWithId(id);
        last = hint;
        const std::vector<std::string> ids = hint->getConditionIds();
        const std::vector<std::string> keys = hint->getConditionKeys();
        bool anyHolds = false;
        // One reference that holds settles the matter, so the loop stops there.
        for (std::size_t i = 0; i < ids.size() && !anyHolds; ++i) {
            // A row with fewer keys than references reads the missing keys as empty.
            anyHolds = referenceHolds(ids[i], i < keys.size() ? keys[i] : std::string());
        }
        if (!anyHolds) return hint;
    }
    // Reached when each hint was passed over, or when the table gave no ids; last is null in the
    // second case alone.
    if (!last) engine::log("ProgressManager::getHint: the hint table holds no hint");
    return last;
}

void ProgressManager::provideIncentive() {
    if (Hint* hint = getHint()) {
        // The hint is released before its viewer is made, and it stays released even if there is
        // no layer or viewer to show it.
        hint->releaseHint();
        Orvek::Scene* layer = SceneManager::getInstance()->currentLayer;
        HintViewLayer* viewer = HintViewLayer::create(hint);
        if (layer && viewer) layer->addChild(viewer, 120);
    }
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::resetAllData() {
    DataManager* data = DataManager::getInstance();
    data->saveLightFlg(false);
    data->saveRemoteFlg(false);
    // The bottle positions live in a static of the layer and not in the store or the tables, so
    // they need their own reset; otherwise a new game in the same run would start with the old
    // ones.
    BathroomBottleLayer::currentBottlesOpacity = BathroomBottleLayer::defaultBottlesOpacity;
    data->resetPassword();
    // KitchenBottleLayer::currentColorTypes, BoxLayer::currentPasswords and
    // DoorLockLayer::currentPasswords are set back to their defaults here once
    // those views exist.
    data->saveCurrentLureType(ItemManager::NONE);

    CsvData* hints = table(CsvConstants::FileName::HINT);
    CsvData* items = table(CsvConstants::FileName::ITEM);
    CsvData* conditions = table(CsvConstants::FileName::CONDITION);
    clearColumn(hints, CsvConstants::Keys::Hint::IS_OPEN);
    for (const std::string& id : idsOf(items)) {
        items->setValue(id, CsvConstants::Keys::Item::IS_GET, "0");
        items->setValue(id, CsvConstants::Keys::Item::IS_USE, "0");
    }
    clearColumn(conditions, CsvConstants::Keys::Condition::IS_COMPLATE);
    // The tables are saved once, after all three have been cleared.
    CsvManager::getInstance()->saveAll();

    // This loop calls the tables directly and not through idsOf(), so it needs its own null check.
    for (CsvData* each : {hints, items, conditions})
        if (each) each->output();
}

void ProgressManager::resetGingerBread() {
    CsvData* items = table(CsvConstants::FileName::ITEM);
    // Item 1021 keeps its flag and 1022 loses it; likewise condition 2100 stays and 2101 is
    // cleared below. The main game's progress is left as it was, and so are the used flags of the
    // items.
    for (const std::string& id : idsOf(items))
        if (Orvek::Common::stoi(id) > kLastItemId) items->setValue(id, CsvConstants::Keys::Item::IS_GET, "0");
    CsvData* conditions = table(CsvConstants::FileName::CONDITION);
    for (const std::string& id : idsOf(conditions))
        if (Orvek::Common::stoi(id) > kLastConditionId)
            conditions->setValue(id, CsvConstants::Keys::Condition::IS_COMPLATE, "0");
    CsvManager::getInstance()->saveAll();
}
