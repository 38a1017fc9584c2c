/*
 * Checks how DataManager maps settings and progress flags to keys of the engine's key-value store.
 * Each test builds a Harness first and then asks for the manager, because getInstance already
 * writes the starting values when the store has no "initialSetting". The tests look at both ends,
 * the raw store and the manager's getters, so a value can be followed from a save to its key and
 * back.
 */
#include "Manager/DataManager.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/testing/Harness.h"

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

TEST(DataManagerFirstRun, TheFirstUseStoresFullVolumes) {
    engine::testing::Harness h;
    // Has to come before getInstance, which sets this very key.
    ASSERT_FALSE(store().has("initialSetting"));
    DataManager* data = DataManager::getInstance();
    EXPECT_TRUE(store().getBool("initialSetting"));
    EXPECT_EQ(store().getInt("se"), 100);
    EXPECT_EQ(store().getInt("bgm"), 100);
    EXPECT_TRUE(data->isInitialSetting());

    // A fresh installation: nothing on the rod, no batteries, no review.
    EXPECT_EQ(data->getCurrentLureType(), 0);
    EXPECT_FALSE(data->getLightFlg());
    EXPECT_FALSE(data->getRemoteFlg());
    EXPECT_FALSE(data->isReview());
    EXPECT_EQ(data->getPassword(), "");
}

TEST(DataManagerFirstRun, VolumesSetToZeroStayZeroOnLaterStarts) {
    engine::testing::Harness h;
    // The store is filled before the manager is first asked for, so it looks like a later start.
    // The flag, not the volume, decides whether defaults are written: a stored 0 must not be taken
    // for a missing value and raised to 100.
    store().setBool("initialSetting", true);
    store().setInt("se", 0);
    store().setInt("bgm", 0);
    DataManager* data = DataManager::getInstance();
    EXPECT_EQ(data->getSeVolume(), 0);
    EXPECT_EQ(data->getBgmVolume(), 0);
    data->initialSetting();
    EXPECT_EQ(data->getSeVolume(), 0);
}

TEST(DataManagerKeys, EveryValueLandsUnderItsKey) {
    engine::testing::Harness h;
    DataManager* data = DataManager::getInstance();
    data->saveSeVolume(70);
    data->saveBgmVolume(80);
    data->saveLightFlg(true);
    data->saveRemoteFlg(true);
    data->saveCurrentLureType(ItemManager::LURE_3);
    data->resetPassword();
    data->saveReviewFlg();
    data->saveLineAt();
    data->saveRecoveryAt(42);
    data->saveBackgroundAt();

    // Reads the store directly first. A getter and a setter sharing the same wrong key would agree
    // with each other, and only this half would notice.
    EXPECT_EQ(store().getInt("se"), 70);
    EXPECT_EQ(store().getInt("bgm"), 80);
    EXPECT_TRUE(store().getBool("light_flg"));
    EXPECT_TRUE(store().getBool("remote_flg"));
    EXPECT_EQ(store().getInt("currentLureType"), 1005);
    EXPECT_EQ(store().getString("password"), "8247");
    EXPECT_TRUE(store().getBool("isReview"));
    EXPECT_TRUE(store().getBool("line"));
    EXPECT_EQ(store().getInt("recoveryAt"), 42);
    EXPECT_EQ(store().getInt("backgroundAt"), static_cast<int>(engine::Clock::current().unixSeconds()));

    // And reads back through the manager.
    EXPECT_EQ(data->getSeVolume(), 70);
    EXPECT_EQ(data->getBgmVolume(), 80);
    EXPECT_TRUE(data->getLightFlg());
    EXPECT_TRUE(data->getRemoteFlg());
    EXPECT_EQ(data->getCurrentLureType(), 1005);
    EXPECT_EQ(data->getPassword(), "8247");
    EXPECT_TRUE(data->isReview());
    EXPECT_TRUE(data->isShowLineAt());
    EXPECT_EQ(data->getRecoveryTime(), 42);
    EXPECT_EQ(data->getBackgroundAt(), store().getInt("backgroundAt"));
}

TEST(DataManagerKeys, NothingIsCached) {
    engine::testing::Harness h;
    DataManager* data = DataManager::getInstance();
    // Written past the manager after it exists, so a copy it had kept would still show the old
    // value.
    store().setInt("se", 55);
    store().setBool("light_flg", true);
    EXPECT_EQ(data->getSeVolume(), 55);
    EXPECT_TRUE(data->getLightFlg());
}

}  // namespace
