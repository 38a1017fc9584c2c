/*
 * Checks the registry that loads a table at the first request for its name and hands out the same
 * object afterwards. Changes stay in that shared object until saveAll() writes them to the data
 * folder. The registry outlives each test while the folders do not, so every test asks for names
 * not used before.
 */
#include "Common/CsvManager.h"

#include <gtest/gtest.h>

#include <string>

#include "CsvTestSupport.h"

namespace {

// The registry is a process-wide singleton: each test run uses table names of its own.
std::string freshName(const std::string& stem) {
    // The counter runs on across tests and repeated runs in one process; a first call with "Once"
    // gives "Once1.csv".
    static int run = 0;
    return stem + std::to_string(++run) + ".csv";
}

using CsvManagerRegistry = csvtest::TableFixture;

TEST_F(CsvManagerRegistry, LoadsEachTableOnce) {
    const std::string name = freshName("Once");
    writePackaged(name, "id,isGet\n1001,0");
    // The pointer is used without being released here, since the registry goes on handing out the
    // same object.
    CsvData* first = CsvManager::getInstance()->getCsvData(name);
    ASSERT_NE(first, nullptr);
    first->setValue("1001", "isGet", "1");
    CsvData* second = CsvManager::getInstance()->getCsvData(name);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->getByID("1001").at("isGet"), "1");  // the table in memory, not a fresh read
    EXPECT_EQ(h.countLogged(name + ":デフォルトデータ"), 1u);
    EXPECT_EQ(CsvManager::getInstance(), CsvManager::getInstance());
}

TEST_F(CsvManagerRegistry, SaveAllWritesEveryLoadedTable) {
    const std::string alpha = freshName("Alpha"), beta = freshName("Beta");
    writePackaged(alpha, "id,isGet,isUse\n1001,0,0\n1002,0,0");
    writePackaged(beta, "id,isComplate\n2001,0");
    CsvManager* manager = CsvManager::getInstance();
    manager->getCsvData(alpha)->setValue("1002", "isUse", "1");
    manager->getCsvData(beta)->setValue("2001", "isComplate", "1");
    EXPECT_EQ(savedBytes(alpha), "<none>");  // setValue alone writes nothing

    manager->saveAll();
    EXPECT_EQ(savedBytes(alpha), "id,isGet,isUse\n1001,0,0\n1002,0,1");
    EXPECT_EQ(savedBytes(beta), "id,isComplate\n2001,1");
}

TEST_F(CsvManagerRegistry, AMissingTableIsStillATable) {
    const std::string name = freshName("Missing");
    CsvData* table = CsvManager::getInstance()->getCsvData(name);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_TRUE(table->getByID("2001").empty());
    EXPECT_EQ(CsvManager::getInstance()->getCsvData(name), table);
    CsvManager::getInstance()->saveAll();
    // saveAll() creates no file for a table that was found nowhere.
    EXPECT_EQ(savedBytes(name), "<none>");
}

}  // namespace
