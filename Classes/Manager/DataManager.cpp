/*
 * Reads and writes the saved settings and progress values straight through the engine's key-value
 * store. The first getInstance() call builds the single object, and its init() writes the starting
 * values before a caller sees it. After that each setter and getter pair shares one key, so a
 * value saved by one part of the game is what another part reads next. The object holds no copy of
 * its own.
 */
#include "Manager/DataManager.h"

#include "Manager/TimeManager.h"

namespace {
engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
}  // namespace

DataManager* DataManager::_dataManager = nullptr;

// A manager whose init() fails is deleted and the pointer stays null, so that call returns null
// and the next call tries again.
DataManager* DataManager::getInstance() {
    if (!_dataManager) {
        auto* manager = new DataManager();
        if (manager->init()) {
            _dataManager = manager;
        } else {
            delete manager;
        }
    }
    return _dataManager;
}

bool DataManager::init() {
    if (!engine::Node::init()) return false;
    initialSetting();
    return true;
}

// The flag guards the volumes: without it, each start would put a player's chosen volume, say 30,
// back to 100.
void DataManager::initialSetting() {
    if (isInitialSetting()) return;
    store().setBool(INITIAL_SETTING, true);
    saveSeVolume(100);
    saveBgmVolume(100);
}

bool DataManager::isInitialSetting() { return store().getBool(INITIAL_SETTING); }

void DataManager::saveSeVolume(int percent) { store().setInt(SE, percent); }
int DataManager::getSeVolume() { return store().getInt(SE); }
void DataManager::saveBgmVolume(int percent) { store().setInt(BGM, percent); }
int DataManager::getBgmVolume() { return store().getInt(BGM); }

void DataManager::saveLightFlg(bool inside) { store().setBool(LIGHT_BATTERY_FLG, inside); }
bool DataManager::getLightFlg() { return store().getBool(LIGHT_BATTERY_FLG); }
void DataManager::saveRemoteFlg(bool inside) { store().setBool(REMOTE_BATTERY_FLG, inside); }
bool DataManager::getRemoteFlg() { return store().getBool(REMOTE_BATTERY_FLG); }

// The lure is stored as its item id, so LURE_2 is saved as 1004.
// ItemManager::getFishingRodFileName() compares the stored number with the same ids, and NONE (0)
// looks the same as a key never written.
void DataManager::saveCurrentLureType(ItemManager::ItemType type) {
    store().setInt(CURRENT_LURE_TYPE, static_cast<int>(type));
}
int DataManager::getCurrentLureType() { return store().getInt(CURRENT_LURE_TYPE); }

void DataManager::resetPassword() { store().setString(PASSWORD, DEFAULT_PASSWORD); }
void DataManager::savePassword(const std::string& password) { store().setString(PASSWORD, password); }
std::string DataManager::getPassword() { return store().getString(PASSWORD); }

bool DataManager::isReview() { return store().getBool(IS_REVIEW); }
void DataManager::saveReviewFlg() { store().setBool(IS_REVIEW, true); }

void DataManager::saveLineAt() { store().setBool(LINE, true); }
bool DataManager::isShowLineAt() { return store().getBool(LINE); }

// Takes the time from TimeManager itself, while saveRecoveryAt() stores the number its caller
// passes.
void DataManager::saveBackgroundAt() {
    store().setInt(BACKGROUND_AT, TimeManager::getInstance()->getCurrentTimeForInteger());
}
int DataManager::getBackgroundAt() { return store().getInt(BACKGROUND_AT); }
void DataManager::saveRecoveryAt(int seconds) { store().setInt(RECOVERY_AT, seconds); }
int DataManager::getRecoveryTime() { return store().getInt(RECOVERY_AT); }
