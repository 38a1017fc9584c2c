#pragma once
// The typed front of the engine's key-value store: the two volume
// percentages, the first-run flag and the progress values that belong to
// items. Nothing is cached: every call reads or writes the store at once, and
// a key never written reads as false, 0 or "".
#include <string>

#include "Manager/ItemManager.h"
#include "engine/Engine.h"

class DataManager : public engine::Node {
public:
    static constexpr const char* INITIAL_SETTING = "initialSetting";
    static constexpr const char* SE = "se";
    static constexpr const char* BGM = "bgm";
    static constexpr const char* LIGHT_BATTERY_FLG = "light_flg";
    static constexpr const char* REMOTE_BATTERY_FLG = "remote_flg";
    static constexpr const char* CURRENT_LURE_TYPE = "currentLureType";
    static constexpr const char* PASSWORD = "password";
    static constexpr const char* IS_REVIEW = "isReview";
    static constexpr const char* LINE = "line";
    static constexpr const char* BACKGROUND_AT = "backgroundAt";
    static constexpr const char* RECOVERY_AT = "recoveryAt";
    static constexpr const char* CURRENT_STAGE = "currentStage";
    static constexpr const char* REVIEW = "review";
    // What a new game stores under "password".
    static constexpr const char* DEFAULT_PASSWORD = "8247";

    // Created on the first call, which also runs the first-run setting.
    static DataManager* getInstance();

    // On the first run: "initialSetting" true, then "se" 100 and "bgm" 100.
    void initialSetting();
    bool isInitialSetting();

    void saveSeVolume(int percent);
    int getSeVolume();
    void saveBgmVolume(int percent);
    int getBgmVolume();

    void saveLightFlg(bool inside);
    bool getLightFlg();
    void saveRemoteFlg(bool inside);
    bool getRemoteFlg();

    void saveCurrentLureType(ItemManager::ItemType type);
    int getCurrentLureType();

    void resetPassword();
    void savePassword(const std::string& password);
    std::string getPassword();

    bool isReview();
    void saveReviewFlg();

    void saveLineAt();
    bool isShowLineAt();

    void saveBackgroundAt();
    int getBackgroundAt();
    void saveRecoveryAt(int seconds);
    int getRecoveryTime();

protected:
    DataManager() = default;
    bool init() override;

private:
    static DataManager* _dataManager;
};
