// The progress records and the item manager.
#include <gtest/gtest.h>

#include "../Manager/ManagerTestSupport.h"
#include "Common/Condition.h"
#include "Common/CsvManager.h"
#include "Common/Hint.h"
#include "Common/Item.h"
#include "Manager/DataManager.h"
#include "Manager/ItemManager.h"

namespace {

// Supplies three hint rows for the cases below: 3000 has an escaped line break in its text, 3001
// has empty reference cells, and 3002 is already open and refers to two items.
class Records : public coretest::CoreFixture {
protected:
    Records() {
        writeTables("id,text,conditionId,conditionKey,isOpen\n"
                    "3000,放它出来吧。\\n点一下。,2006,isComplate,0\n"
                    "3001,空的。,,,0\n"
                    "3002,毛线。,1001|1018,isGet|isGet,1");
    }
};

TEST_F(Records, FlagsReadTheirRow) {
    CsvData* items = CsvManager::getInstance()->getCsvData("Item.csv");
    // The flag is set in the shared table, and the record made afterwards is expected to report
    // it.
    items->setValue("1002", "isGet", "1");
    Item* pan = Item::createWithId("1002");
    EXPECT_TRUE(pan->isGet());
    EXPECT_FALSE(pan->isUse());
    EXPECT_EQ(pan->getItemId(), 1002);

    Condition* cage = Condition::createWithId("2006");
    EXPECT_FALSE(cage->isComplate());
    cage->complate();
    EXPECT_TRUE(cage->isComplate());
    EXPECT_EQ(savedBytes("Condition.csv"), "<none>");  // memory only: the caller saves

    Hint* hint = Hint::createWithId("3000");
    // The table cell holds a backslash followed by n. The record turns that pair into a real line
    // break when the text is read.
    EXPECT_EQ(hint->getHintText(), "放它出来吧。\n点一下。");
    EXPECT_FALSE(hint->isOpen());
    hint->releaseHint();
    EXPECT_TRUE(hint->isOpen());
    // Row 3002 starts with isOpen at 1, so this covers a hint that reads as open without
    // releaseHint having been called.
    EXPECT_TRUE(Hint::createWithId("3002")->isOpen());
}

// A flag counts as set for text other than "0", so "yes" holds just as "1" does.
TEST_F(Records, AnyValueButZeroHolds) {
    CsvManager::getInstance()->getCsvData("Item.csv")->setValue("1003", "isUse", "yes");
    EXPECT_TRUE(Item::createWithId("1003")->isUse());
}

// Both records look at the one table row and keep no flags of their own. A change through either
// is seen by the other, in both directions.
TEST_F(Records, TwoRecordsOfOneRowAgree) {
    Item* first = Item::createWithId("1005");
    Item* second = Item::createWithId("1005");
    first->use();
    EXPECT_TRUE(second->isUse());
    second->obtainItem();
    EXPECT_TRUE(first->isGet());
}

// A record for an unknown id is still created, not null, and its flags read as set. Callers
// therefore cannot take a true flag as proof that the row exists; the log line is the sign of the
// missing id.
TEST_F(Records, ARowTheTableLacksReadsAsHolding) {
    Item* missing = Item::createWithId("1999");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isGet());
    EXPECT_TRUE(missing->isUse());
    EXPECT_TRUE(h.logged("該当のIDが存在しません\ngetByID:1999"));
    EXPECT_TRUE(Condition::createWithId("2999")->isComplate());
    EXPECT_TRUE(Hint::createWithId("3999")->isOpen());

    // Writing it changes nothing; it keeps reading as holding.
    missing->use();
    EXPECT_TRUE(missing->isUse());
    // The count stays at 29, so writing to an unknown id did not append a row.
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Item.csv")->getCount(), 29);
}

// A reference cell is split at the bar: "1001|1018" gives two entries, matched by position with
// the two keys. An empty cell gives one empty string rather than an empty list, so a loop over the
// references still runs once and must cope with "".
TEST_F(Records, HintReferenceLists) {
    Hint* two = Hint::createWithId("3002");
    EXPECT_EQ(two->getConditionIds(), (std::vector<std::string>{"1001", "1018"}));
    EXPECT_EQ(two->getConditionKeys(), (std::vector<std::string>{"isGet", "isGet"}));
    Hint* empty = Hint::createWithId("3001");
    EXPECT_EQ(empty->getConditionIds(), (std::vector<std::string>{""}));
    EXPECT_EQ(empty->getConditionKeys(), (std::vector<std::string>{""}));
}

TEST_F(Records, ItemManagerHoldsOneRecordPerRowInOrder) {
    ItemManager* manager = ItemManager::getInstance();
    // Fatal, since the lookups that follow depend on the list being filled from all 29 rows.
    ASSERT_EQ(manager->getItems().size(), 29u);
    ASSERT_NE(manager->getItem(ItemManager::YARN), nullptr);
    EXPECT_EQ(manager->getItem(ItemManager::YARN)->getId(), "1001");
    EXPECT_EQ(manager->getItem(static_cast<ItemManager::ItemType>(1029))->getId(), "1029");
    // Repeated calls return the same pointer, so the manager keeps its records and does not create
    // one per request.
    EXPECT_EQ(manager->getItem(ItemManager::YARN), manager->getItem(ItemManager::YARN));

    // Ids outside the table give no record instead of reading past it.
    EXPECT_EQ(manager->getItem(ItemManager::NONE), nullptr);
    // 1030 and 1000 lie one step beyond either end of the 1001 to 1029 range, where an index slip
    // would show first.
    EXPECT_EQ(manager->getItem(static_cast<ItemManager::ItemType>(1030)), nullptr);
    EXPECT_EQ(manager->getItem(static_cast<ItemManager::ItemType>(1000)), nullptr);
}

// The record is fetched before the cell is written, and still reports the new value. The manager's
// long-lived records therefore must read the table on each query and not keep the flag from when
// they were made.
TEST_F(Records, ItemManagerRecordsSeeTheTableAfterAReset) {
    Item* key = ItemManager::getInstance()->getItem(ItemManager::KEY);
    CsvManager::getInstance()->getCsvData("Item.csv")->setValue("1009", "isGet", "1");
    EXPECT_TRUE(key->isGet());
}

// Type 0 gives an empty name, and ids without a picture of their own fall back to Gull.png, even
// 4711, which no table row has. The rod at 1018 shows its bare picture here, as no lure has been
// stored.
TEST_F(Records, ItemPictures) {
    ItemManager* manager = ItemManager::getInstance();
    struct Case { int id; const char* file; };
    const Case cases[] = {
        {0, ""},
        {1001, "yarn.png"},         {1002, "fryingPan.png"}, {1003, "lure_1.png"},   {1004, "lure_2.png"},
        {1005, "lure_3.png"},       {1006, "disc_1.png"},    {1007, "disc_2.png"},   {1008, "branch.png"},
        {1009, "key.png"},          {1010, "spanner.png"},   {1011, "driver.png"},   {1012, "tonkachi.png"},
        {1013, "remote.png"},       {1014, "battery.png"},   {1015, "light.png"},    {1016, "bottle.png"},
        {1017, "handle.png"},       {1018, "fishingRod.png"}, {1019, "fish.png"},    {1020, "treasure.png"},
        {1021, "binoculars.png"},   {1022, "Gull.png"},      {1025, "Gull.png"},     {1029, "Gull.png"},
        {4711, "Gull.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager->getItemFileName(static_cast<ItemManager::ItemType>(c.id)), c.file) << c.id;
}

// The stored lure type picks the rod's picture. 1001 is an item but not a lure, so it leaves the
// rod bare just as 0 does. The general lookup and the rod's own function must agree.
TEST_F(Records, TheRodPictureFollowsTheLureOnIt) {
    ItemManager* manager = ItemManager::getInstance();
    struct Case { int lure; const char* file; };
    const Case cases[] = {{0, "fishingRod.png"},           {1003, "fishingRod_lure1.png"},
                          {1004, "fishingRod_lure2.png"},  {1005, "fishingRod_lure3.png"},
                          {1001, "fishingRod.png"}};
    for (const Case& c : cases) {
        DataManager::getInstance()->saveCurrentLureType(static_cast<ItemManager::ItemType>(c.lure));
        EXPECT_EQ(manager->getItemFileName(ItemManager::FISHING_ROD), c.file) << c.lure;
        EXPECT_EQ(manager->getFishingRodFileName(), c.file) << c.lure;
    }
}

// In the title scene the strip calls must be harmless no-ops, and the queries answer NONE and 0.
TEST_F(Records, TheStripFacadeDoesNothingOutsideThePlayScene) {
    startScene(SceneManager::TITLE);
    ItemManager* manager = ItemManager::getInstance();
    manager->addItem(ItemManager::YARN);
    manager->removeItem(ItemManager::YARN);
    manager->setVisible(ItemManager::YARN, false);
    manager->loadTexture();
    EXPECT_EQ(manager->getCurrentItemType(), ItemManager::NONE);
    EXPECT_EQ(manager->getCurrentItemCount(), 0);
    // addItem and removeItem must leave the item's flags alone too, not just the display: neither
    // isGet nor isUse may have been set.
    EXPECT_FALSE(manager->getItem(ItemManager::YARN)->isGet());
    EXPECT_FALSE(manager->getItem(ItemManager::YARN)->isUse());
}

}  // namespace
