/*
 * Checks how ProgressManager picks the current hint, completes conditions and resets progress,
 * using small item, condition and hint tables written to a temporary packaged folder. Flags are
 * set in the tables CsvManager holds in memory, the manager is called, and the result is read from
 * its answer or from the saved files. The tables must be written before a manager first reads
 * them, which SetUp does for the main fixture and each NoHints test does for itself.
 */
#include "Manager/ProgressManager.h"

#include <gtest/gtest.h>

#include "Common/Condition.h"
#include "Common/CsvManager.h"
#include "Common/Hint.h"
#include "Common/Item.h"
#include "ManagerTestSupport.h"
#include "Manager/DataManager.h"

namespace {

// Each row's references: a condition, two items got, an item used, another
// hint, a reference that is no number, a row with fewer keys than
// references, and the last row (the fallback).
const char* const kHints =
    "id,text,conditionId,conditionKey,isOpen\n"
    "3000,鸟笼。,2006,isComplate,0\n"
    "3001,毛线。,1001|1018,isGet|isGet,0\n"
    "3002,平底锅。,1002,isUse,0\n"
    "3003,再看看。,3001,isOpen,0\n"
    "3004,坏的。,abc,isGet,0\n"
    "3005,鱼饵。,1005|1006,isGet,0\n"
    "3006,海鸥。,2018,isComplate,0";

class Progress : public coretest::CoreFixture {
protected:
    void SetUp() override { writeTables(kHints); }

    // The table belongs to CsvManager, and a change made through this pointer stays in memory. It
    // reaches the saved file only when the code under test saves.
    static CsvData* table(const std::string& name) { return CsvManager::getInstance()->getCsvData(name); }
    static void set(const std::string& name, const std::string& id, const std::string& key) {
        table(name)->setValue(id, key, "1");
    }
    // Every flag of the three tables back to "0", in memory.
    static void resetTables() {
        const std::pair<const char*, std::vector<const char*>> flags[] = {
            {"Item.csv", {"isGet", "isUse"}}, {"Condition.csv", {"isComplate"}}, {"Hint_1.5.1.csv", {"isOpen"}}};
        for (const auto& [name, keys] : flags)
            for (const std::string& id : table(name)->getValues("id"))
                for (const char* key : keys) table(name)->setValue(id, key, "0");
    }
    // Turns a null hint into text, so that a missing hint fails the comparison and prints
    // readably.
    std::string currentHint() {
        Hint* hint = ProgressManager::getInstance()->getHint();
        return hint ? hint->getId() : "<null>";
    }
};

// One flag to raise to "1": the table, the row id and the column.
struct Step {
    const char* table;
    const char* id;
    const char* key;
};

// Hints are walked in table order. A hint is passed as soon as one of its references holds, and
// the first that is not passed is the current one; when all are passed, the last one stays.
// References are split at "|" and paired with the keys by position.
TEST_F(Progress, TheCurrentHintIsTheFirstNoneOfWhoseReferencesHolds) {
    const Step cage{"Condition.csv", "2006", "isComplate"};
    const Step gotRod{"Item.csv", "1018", "isGet"};
    const Step gotYarn{"Item.csv", "1001", "isGet"};
    const Step gotPan{"Item.csv", "1002", "isGet"};
    const Step usedPan{"Item.csv", "1002", "isUse"};
    const Step opened3001{"Hint_1.5.1.csv", "3001", "isOpen"};
    const Step gotDisc{"Item.csv", "1006", "isGet"};
    const Step usedDisc{"Item.csv", "1006", "isUse"};
    const Step cleared{"Condition.csv", "2018", "isComplate"};
    const Step gotLure{"Item.csv", "1005", "isGet"};

    struct Case {
        std::vector<Step> steps;
        const char* expected;
        const char* why;
    };
    // Example: with cage and gotRod, 3000 is passed through 2006, 3001 through 1018 alone, and
    // 3002 stays because 1002 is not used. Hint 3005 has two items and one key, so 1006 is tested
    // for isUse: gotDisc leaves it at 3005, usedDisc moves on to 3006.
    const std::vector<Case> cases = {
        {{}, "3000", "fresh game"},
        {{cage}, "3001", "a condition reference"},
        {{cage, gotRod}, "3002", "one of two items holds"},
        {{cage, gotYarn, gotPan}, "3002", "got is not used"},
        {{cage, gotYarn, usedPan}, "3003", "an item used"},
        {{cage, gotYarn, usedPan, opened3001}, "3005", "a hint opened; a non-number holds"},
        {{cage, gotYarn, usedPan, opened3001, gotDisc}, "3005", "a missing key means used"},
        {{cage, gotYarn, usedPan, opened3001, usedDisc}, "3006", "the second reference holds"},
        {{cage, gotYarn, usedPan, opened3001, usedDisc, cleared}, "3006", "all hold: the last hint"},
        {{cage, gotLure, gotYarn, usedPan, opened3001, cleared}, "3006", "all hold again"},
    };
    for (const Case& c : cases) {
        // The cases share the tables within one test, so without this the flags of one case would
        // leak into the next.
        resetTables();
        for (const Step& s : c.steps) set(s.table, s.id, s.key);
        EXPECT_EQ(currentHint(), c.expected) << c.why;
    }
}

TEST_F(Progress, OpeningAHintDoesNotMoveTheCurrentHintOn) {
    ProgressManager::getInstance()->provideIncentive();
    // The reward opens the hint that was current, 3000. Its own isOpen is not among its
    // references, which ask for condition 2006, so it stays current however often the reward is
    // given.
    EXPECT_TRUE(Hint::createWithId("3000")->isOpen());
    EXPECT_EQ(currentHint(), "3000");
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_EQ(currentHint(), "3000");
    // Saved before the call returned.
    EXPECT_NE(savedBytes("Hint_1.5.1.csv").find("3000,鸟笼。,2006,isComplate,1"), std::string::npos);
}

TEST_F(Progress, CompletingAConditionSavesAtOnce) {
    ProgressManager* manager = ProgressManager::getInstance();
    // 18 story rows, 2001 to 2018, and the two gull-hunt rows 2101 and 2102.
    ASSERT_EQ(manager->getConditions().size(), 20u);
    EXPECT_EQ(manager->getCondition(ProgressManager::TUTORIAL)->getId(), "2001");
    EXPECT_EQ(manager->getCondition(ProgressManager::GAME_CLEAR)->getId(), "2018");
    // 2000 lies just below the first id. The cast forms a value with no row, and the lookup must
    // answer null.
    EXPECT_EQ(manager->getCondition(static_cast<ProgressManager::ConditionType>(2000)), nullptr);

    manager->complateCondition(ProgressManager::BOX);
    EXPECT_TRUE(manager->getCondition(ProgressManager::BOX)->isComplate());
    EXPECT_NE(savedBytes("Condition.csv").find("\n2003,1\n"), std::string::npos);

    // Again on a complete condition: still "1", saved again.
    std::filesystem::remove(h.dataDir() + "Condition.csv");
    // With the saved file deleted, the row can only be found below if this call writes the file
    // again, even though the flag does not change.
    manager->complateCondition(ProgressManager::BOX);
    EXPECT_NE(savedBytes("Condition.csv").find("\n2003,1\n"), std::string::npos);
}

TEST_F(Progress, ResetAllDataClearsProgressAndKeepsTheSettings) {
    DataManager* data = DataManager::getInstance();
    // 30 and 40 differ from the first-run value of 100, so a volume that was kept can be told from
    // one that was set back to its default.
    data->saveSeVolume(30);
    data->saveBgmVolume(40);
    data->saveLightFlg(true);
    data->saveRemoteFlg(true);
    data->saveCurrentLureType(ItemManager::LURE_2);
    data->savePassword("1111");
    engine::KeyValueStore::instance().setBool("isNewGame", false);
    for (const char* id : {"1001", "1018", "1025"}) {
        set("Item.csv", id, "isGet");
        set("Item.csv", id, "isUse");
    }
    set("Condition.csv", "2018", "isComplate");
    set("Condition.csv", "2101", "isComplate");
    set("Hint_1.5.1.csv", "3004", "isOpen");

    ProgressManager::getInstance()->resetAllData();

    // Compares the whole file with the packaged text, so a single flag left at 1, or a lost or
    // reordered row, makes it fail.
    EXPECT_EQ(savedBytes("Item.csv"), coretest::itemTable());
    EXPECT_EQ(savedBytes("Condition.csv"), coretest::conditionTable({2101, 2102}));
    EXPECT_EQ(savedBytes("Hint_1.5.1.csv"), kHints);
    EXPECT_FALSE(data->getLightFlg());
    EXPECT_FALSE(data->getRemoteFlg());
    EXPECT_EQ(data->getCurrentLureType(), 0);
    // The password goes back to its starting value and is not left empty.
    EXPECT_EQ(data->getPassword(), "8247");
    EXPECT_EQ(data->getSeVolume(), 30);
    EXPECT_EQ(data->getBgmVolume(), 40);
    EXPECT_TRUE(data->isInitialSetting());
    // The fallback is true, so the check fails both if the key was removed and if it was changed.
    EXPECT_FALSE(engine::KeyValueStore::instance().getBool("isNewGame", true));
    // The three tables go to the log, hints first.
    EXPECT_TRUE(h.logged("3004,坏的。,abc,isGet,0"));
    // These are the last rows of the item and condition tables, so the log has to reach the end of
    // both.
    EXPECT_TRUE(h.logged("1029,0,0"));
    EXPECT_TRUE(h.logged("2102,0"));
}

TEST_F(Progress, ResetGingerBreadClearsOnlyTheGullHunt) {
    // 1021 lies just below the range that is cleared, and 1022 and 1029 are in it. All three start
    // with both flags at 1, so what each keeps is visible.
    for (const char* id : {"1021", "1022", "1029"}) {
        set("Item.csv", id, "isGet");
        set("Item.csv", id, "isUse");
    }
    for (const char* id : {"2018", "2101", "2102"}) set("Condition.csv", id, "isComplate");

    ProgressManager::getInstance()->resetGingerBread();

    const std::string items = savedBytes("Item.csv");
    EXPECT_NE(items.find("\n1021,1,1\n"), std::string::npos);
    // Only isGet is cleared for the gull-hunt items; isUse stays 1.
    EXPECT_NE(items.find("\n1022,0,1\n"), std::string::npos);
    // The last row has no line break after it, so the search text has none either.
    EXPECT_NE(items.find("\n1029,0,1"), std::string::npos);
    const std::string conditions = savedBytes("Condition.csv");
    EXPECT_NE(conditions.find("\n2018,1\n"), std::string::npos);
    EXPECT_NE(conditions.find("\n2101,0\n"), std::string::npos);
    EXPECT_NE(conditions.find("\n2102,0"), std::string::npos);
}

// A hint table with no hints: no hint, a log line, and the reward still saves.
class NoHints : public coretest::CoreFixture {};

TEST_F(NoHints, AHeaderOnlyTableGivesNoHintAndTheRewardStillSaves) {
    writeTables("id,text,conditionId,conditionKey,isOpen");
    // Drops earlier log lines, so that "getHint" can only come from the call below.
    h.clearLog();
    EXPECT_EQ(ProgressManager::getInstance()->getHint(), nullptr);
    EXPECT_TRUE(h.logged("getHint"));

    // Changed in memory only. Finding it in the saved file shows that the reward saves the tables
    // even when there is no hint to open.
    CsvManager::getInstance()->getCsvData("Item.csv")->setValue("1001", "isGet", "1");
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_NE(savedBytes("Item.csv").find("\n1001,1,0\n"), std::string::npos);
}

TEST_F(NoHints, AMissingTableGivesNoHint) {
    writePackaged("Item.csv", coretest::itemTable());
    writePackaged("Condition.csv", coretest::conditionTable());
    // No hint table was written at all here, which must give the same null as a table without
    // rows.
    EXPECT_EQ(ProgressManager::getInstance()->getHint(), nullptr);
    CsvManager::getInstance()->getCsvData("Item.csv")->setValue("1002", "isUse", "1");
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_NE(savedBytes("Item.csv").find("\n1002,0,1\n"), std::string::npos);
}

TEST_F(NoHints, ATableWithoutAnIdColumnGivesNoHint) {
    writeTables("text,conditionId\n鸟笼。,2006");
    EXPECT_EQ(ProgressManager::getInstance()->getHint(), nullptr);
    // Nothing is compared after this call; the test asks only that it returns when no hint can be
    // named.
    ProgressManager::getInstance()->provideIncentive();
}

}  // namespace
