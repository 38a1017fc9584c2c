/*
 * Checks how CsvData finds a table, parses it, answers lookups, changes cells and writes itself
 * back. Loading prefers a saved copy in the writable folder and otherwise takes the packaged file;
 * saving writes only to the writable folder. The first line gives the keys and the later lines the
 * rows, and cells turn the two-character escape into a line break on reading and back on saving.
 * Since the files present at the moment of load() decide what is read, tests write them first. The
 * harness records log lines and assertions, which show the source used and the errors reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Common/CsvData.h"
#include "CsvTestSupport.h"
#include "engine/platform/Files.h"

namespace {

using csvtest::TableFixture;
using Strings = std::vector<std::string>;

// There is no line break after the last row, because one would be read as a further row and change
// the counts.
const std::string kItems = "id,isGet,isUse\n1001,0,0\n1002,1,0\n1003,1,1";
// The two messages tell which copy a load took, so tests look for one and often for the absence of
// the other.
const std::string kSavedLog = "Items.csv:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)";
const std::string kDefaultLog = "Items.csv:デフォルトデータ";

using CsvDataRead = TableFixture;

TEST_F(CsvDataRead, TakesThePackagedDefaultWhenNothingIsSaved) {
    writePackaged("Items.csv", kItems);
    auto table = load("Items.csv");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getKeys(), (Strings{"id", "isGet", "isUse"}));
    EXPECT_EQ(table->getColumnCount(), 3);
    EXPECT_EQ(table->getCount(), 3);
    EXPECT_EQ(table->getValues("isGet"), (Strings{"0", "1", "1"}));
    EXPECT_TRUE(h.logged(kDefaultLog));
    EXPECT_FALSE(h.logged(kSavedLog));
}

TEST_F(CsvDataRead, TheSavedCopyShadowsThePackagedDefault) {
    writePackaged("Items.csv", kItems);
    // One row against three in the packaged table, so the count alone shows which file was read.
    writeSaved("Items.csv", "id,isGet,isUse\n1001,1,1");
    auto table = load("Items.csv");
    EXPECT_EQ(table->getCount(), 1);
    EXPECT_EQ(table->getByID("1001").at("isUse"), "1");
    EXPECT_TRUE(h.logged(kSavedLog));
    EXPECT_FALSE(h.logged(kDefaultLog));
}

TEST_F(CsvDataRead, OnceSavedTheCopyIsReadEvenWhenThePackagedTableChanges) {
    writePackaged("Items.csv", kItems);
    {
        // The inner scope releases this table before the second load, so the saved file is the
        // only link between the two.
        auto table = load("Items.csv");
        table->setValue("1001", "isGet", "1");
        ASSERT_TRUE(table->save());
    }
    // A fourth row and a reset isGet make the packaged table differ from the saved one in both
    // values checked below. The log is cleared next because the first load already wrote its own
    // message.
    writePackaged("Items.csv", "id,isGet,isUse\n1001,0,0\n1002,0,0\n1003,0,0\n1004,0,0");
    h.clearLog();
    auto again = load("Items.csv");
    EXPECT_EQ(again->getCount(), 3);
    EXPECT_EQ(again->getByID("1001").at("isGet"), "1");
    EXPECT_TRUE(h.logged(kSavedLog));
}

// One file text with the keys and rows it must give. The name becomes part of the test's name, so
// it has to be unique and made of letters and digits.
struct FileTextCase {
    const char* name;
    std::string text;
    Strings keys;
    std::vector<Strings> rows;
};

// TableFixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CsvDataFileText : public TableFixture, public ::testing::WithParamInterface<FileTextCase> {};

TEST_P(CsvDataFileText, ReadsAsTheFormatSays) {
    const FileTextCase& c = GetParam();
    writePackaged("Text.csv", c.text);
    auto table = load("Text.csv");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getKeys(), c.keys);
    EXPECT_EQ(table->getRows(), c.rows);
}

// The escape is turned into a line break only after the lines are separated, so "one\\ntwo" stays
// in one row. A final line break gives a row with a single empty cell, and an empty file gives one
// empty key and no rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvDataFileText,
    ::testing::Values(
        FileTextCase{"UnixLineEnds", "id,v\n1,a\n2,b", {"id", "v"}, {{"1", "a"}, {"2", "b"}}},
        FileTextCase{"WindowsLineEnds", "id,v\r\n1,a\r\n2,b", {"id", "v"}, {{"1", "a"}, {"2", "b"}}},
        FileTextCase{"EscapeIsALineBreak", "id,text\n1,one\\ntwo", {"id", "text"}, {{"1", "one\ntwo"}}},
        FileTextCase{"TrailingLineBreakAddsAnEmptyRow", "id,v\n1,a\n", {"id", "v"}, {{"1", "a"}, {""}}},
        FileTextCase{"EmptyCellsStay", "id,a,b\n1,,", {"id", "a", "b"}, {{"1", "", ""}}},
        FileTextCase{"ListCellsStayWhole", "id,ids\n3000,1001|2003", {"id", "ids"}, {{"3000", "1001|2003"}}},
        FileTextCase{"Utf8IsKeptByteForByte", "id,text\n3000,床上的鸟笼。", {"id", "text"}, {{"3000", "床上的鸟笼。"}}},
        FileTextCase{"EmptyFile", "", {""}, {}}),
    [](const ::testing::TestParamInfo<FileTextCase>& info) { return std::string(info.param.name); });

// A missing file still gives a usable object with one empty key, and the message for the packaged
// default is logged although no such file exists.
TEST_F(CsvDataRead, ATableFoundNowhereIsEmptyAndAnswersSafely) {
    auto table = load("Nowhere.csv");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getKeys(), (Strings{""}));
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_EQ(table->getIndexByID("1001"), -1);
    EXPECT_TRUE(table->getByID("1001").empty());
    EXPECT_TRUE(table->getValues("isGet").empty());
    EXPECT_TRUE(h.logged("Nowhere.csv:デフォルトデータ"));
    table->setValue("1001", "isGet", "1");  // reported, nothing to change
    EXPECT_EQ(table->getCount(), 0);
    // Only has to run through on a table without rows; its log is not compared.
    table->output();
}

TEST_F(CsvDataRead, AnEmptySavedCopyGivesAnEmptyTable) {
    writePackaged("Items.csv", kItems);
    // An empty file still counts as a saved copy, so it hides the three packaged rows and does not
    // fall back to them.
    writeSaved("Items.csv", "");
    auto table = load("Items.csv");
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_EQ(table->getIndexByID("1001"), -1);
    EXPECT_TRUE(table->getByID("1001").empty());
    EXPECT_TRUE(h.logged(kSavedLog));
}

TEST_F(CsvDataRead, AnUnreadableSavedCopyFallsBackToTheDefault) {
    writePackaged("Items.csv", kItems);
    std::filesystem::create_directories(h.dataDir() + "Items.csv");  // a folder where the file should be
    auto table = load("Items.csv");
    EXPECT_EQ(table->getCount(), 3);
    EXPECT_TRUE(h.logged(kDefaultLog));
}

// Loads one irregular table for the lookup tests: the key isGet appears twice, the id 1001 appears
// twice, row 1002 is short and row 1003 has a cell too many.
class CsvDataLookup : public TableFixture {
protected:
    void SetUp() override {
        // The base must run first, since it creates the packaged folder that the next line writes
        // into.
        TableFixture::SetUp();
        writePackaged("Look.csv", "id,isGet,isUse,isGet\n1001,0,1,9\n1002,1\n1001,5,5,5\n1003,1,1,1,extra");
        table = load("Look.csv");
        ASSERT_TRUE(table);
        // Removes the messages of the load, so the tests see only what their own calls log.
        h.clearLog();
    }
    // As a member of the derived class it is destroyed before the harness in the base, so the
    // table is released while the engine still exists.
    csvtest::OwnedTable table;
};

TEST_F(CsvDataLookup, GetByIdPairsKeysWithTheFirstMatchingRow) {
    // The first 1001 row holds 1001, 0, 1, 9. The fourth cell belongs to the second isGet and is
    // dropped, so four columns give three entries.
    const CsvData::ValueMap row = table->getByID("1001");
    EXPECT_EQ(row, (CsvData::ValueMap{{"id", "1001"}, {"isGet", "0"}, {"isUse", "1"}}));  // first isGet column wins
    EXPECT_EQ(table->getByID("1003").size(), 3u);                                        // extra cells are ignored
}

TEST_F(CsvDataLookup, GetByIdOfAMissingIdLogsAndGivesNothing) {
    EXPECT_TRUE(table->getByID("9999").empty());
    EXPECT_TRUE(h.logged("該当のIDが存在しません\ngetByID:9999file :Look.csv"));
}

TEST_F(CsvDataLookup, AShortRowReadsItsMissingCellsAsEmpty) {
    EXPECT_EQ(table->getByID("1002").at("isUse"), "");
    // One value per row, with "" for the missing cell, so positions in this list match positions
    // in the table.
    EXPECT_EQ(table->getValues("isUse"), (Strings{"1", "", "5", "1"}));
}

TEST_F(CsvDataLookup, PositionsAndColumns) {
    EXPECT_EQ(table->getCount(), 4);
    EXPECT_EQ(table->getIndexByID("1001"), 0);
    EXPECT_EQ(table->getIndexByID("1003"), 3);
    // "100" is the beginning of several ids, so this shows that the whole id has to match.
    EXPECT_EQ(table->getIndexByID("100"), -1);
    EXPECT_EQ(table->getIndexByID(""), -1);
    EXPECT_EQ(table->checkColumnNumber("isGet"), 1);
    EXPECT_EQ(table->checkColumnNumber("isUse"), 2);
    // An id that is not found gives -1 without an assertion, unlike an unknown column.
    EXPECT_TRUE(h.assertions().empty());
}

TEST_F(CsvDataLookup, AnUnknownColumnIsLoggedAndReported) {
    EXPECT_EQ(table->checkColumnNumber("isOpen"), -1);
    EXPECT_TRUE(h.logged("key = isOpen"));
    // Counted before getValues() runs, so the single assertion belongs to checkColumnNumber(). The
    // fatal check also protects front() from an empty list.
    ASSERT_EQ(h.assertions().size(), 1u);
    EXPECT_EQ(h.assertions().front().message, "key is not found");
    EXPECT_TRUE(table->getValues("isOpen").empty());
}

TEST_F(CsvDataLookup, SetValueChangesOneCell) {
    table->setValue("1001", "isUse", "0");
    EXPECT_EQ(table->getRows()[0], (Strings{"1001", "0", "0", "9"}));
    EXPECT_EQ(table->getRows()[2], (Strings{"1001", "5", "5", "5"}));  // only the first row with the id
    // Row 1002 has two cells and isUse is the third column, so the row has to gain a cell before
    // the value can be stored.
    table->setValue("1002", "isUse", "1");                             // a short row grows to the column
    EXPECT_EQ(table->getByID("1002").at("isUse"), "1");
    EXPECT_TRUE(h.assertions().empty());
}

TEST_F(CsvDataLookup, SetValueOfAnUnknownIdOrKeyReportsAndChangesNothing) {
    // A copy taken before the calls, so the last comparison would notice a change to any cell.
    const auto before = table->getRows();
    table->setValue("9999", "isGet", "1");
    ASSERT_EQ(h.assertions().size(), 1u);
    EXPECT_EQ(h.assertions()[0].message, "not found ID =9999");
    table->setValue("1001", "isOpen", "1");
    ASSERT_EQ(h.assertions().size(), 2u);
    EXPECT_EQ(h.assertions()[1].message, "key is not found");
    EXPECT_EQ(table->getRows(), before);
}

TEST_F(CsvDataLookup, SetRowReplacesTheWholeRowOfThatId) {
    // This overload takes a complete row, id included, so the short row ends up with four cells.
    // An unknown id neither changes nor adds a row.
    table->setValue("1002", CsvData::Row{"1002", "1", "1", "1"});
    EXPECT_EQ(table->getRows()[1], (Strings{"1002", "1", "1", "1"}));
    const auto before = table->getRows();
    table->setValue("9999", CsvData::Row{"9999", "1", "1", "1"});
    EXPECT_EQ(table->getRows(), before);
}

TEST_F(CsvDataLookup, ListCellsAndLines) {
    EXPECT_EQ(table->getNestData("1001|2003|3000"), (Strings{"1001", "2003", "3000"}));
    // An empty list cell gives one empty entry, so callers cannot take the size as the number of
    // ids.
    EXPECT_EQ(table->getNestData(""), (Strings{""}));
    EXPECT_EQ(table->subCsvLine("1,,x"), (Strings{"1", "", "x"}));
    EXPECT_EQ(table->makeCsvLine({"1", "", "x"}), "1,,x");
}

TEST_F(CsvDataLookup, OutputLogsNameHeaderAndRows) {
    table->output();
    EXPECT_TRUE(h.logged("Look.csv"));
    EXPECT_TRUE(h.logged("id,isGet,isUse,isGet"));
    // The row is logged with its fifth cell, which lookups by key leave out.
    EXPECT_TRUE(h.logged("1003,1,1,1,extra"));
}

using CsvDataSave = TableFixture;

// The text holds the escape as two characters, an empty cell and list cells. In memory the escape
// is a real line break, so equal bytes prove that saving reverses what reading did.
TEST_F(CsvDataSave, ARoundTripKeepsTheFileByteForByte) {
    const std::string text = "id,text,conditionId,conditionKey,isOpen\n"
                             "3000,第一行。\\n第二行。,2006,isComplate,0\n"
                             "3001,,1001|1018,isGet|isGet,1";
    writePackaged("Round.csv", text);
    {
        auto table = load("Round.csv");
        ASSERT_TRUE(table->save());
    }
    EXPECT_EQ(savedBytes("Round.csv"), text);  // no line break after the last row
    auto again = load("Round.csv");
    EXPECT_EQ(again->getByID("3000").at("text"), "第一行。\n第二行。");
    // Saves again from the saved copy, to show that repeated saves do not add or lose anything.
    ASSERT_TRUE(again->save());
    EXPECT_EQ(savedBytes("Round.csv"), text);
}

TEST_F(CsvDataSave, LineBreaksInCellsAreWrittenAsTheEscape) {
    writePackaged("Items.csv", kItems);
    {
        auto table = load("Items.csv");
        table->setValue("1002", "isUse", "a\nb\n");
        ASSERT_TRUE(table->save());
    }
    // Both line breaks in the cell are written as a backslash and an n, so row 1002 stays on one
    // line and the reload still counts three rows.
    EXPECT_EQ(savedBytes("Items.csv"), "id,isGet,isUse\n1001,0,0\n1002,1,a\\nb\\n\n1003,1,1");
    auto again = load("Items.csv");
    EXPECT_EQ(again->getByID("1002").at("isUse"), "a\nb\n");
    EXPECT_EQ(again->getCount(), 3);
}

TEST_F(CsvDataSave, AWindowsFileIsSavedWithPlainLineEnds) {
    writePackaged("Items.csv", "id,isGet,isUse\r\n1001,0,0\r\n");
    auto table = load("Items.csv");
    ASSERT_TRUE(table->save());
    // The trailing line break read as one more row, which is written back.
    EXPECT_EQ(savedBytes("Items.csv"), "id,isGet,isUse\n1001,0,0\n");
}

TEST_F(CsvDataSave, AnInterruptedSaveLeavesTheOldFileWhole) {
    writePackaged("Items.csv", kItems);
    auto table = load("Items.csv");
    table->setValue("1001", "isGet", "1");
    ASSERT_TRUE(table->save());
    // The state after a successful save, with isGet of 1001 already changed, is what the failed
    // save must leave in place.
    const std::string before = savedBytes("Items.csv");

    table->setValue("1003", "isGet", "0");
    // Makes the write stop before the rename that would replace the old file. The switch is
    // global, so it is turned off right after the save, and the fixture also resets it around each
    // test.
    engine::setAtomicWriteFailBeforeRename(true);
    EXPECT_FALSE(table->save());
    engine::setAtomicWriteFailBeforeRename(false);

    EXPECT_EQ(savedBytes("Items.csv"), before);
    EXPECT_TRUE(h.logged("saving Items.csv failed"));
    for (const auto& entry : std::filesystem::directory_iterator(h.dataDir())) {
        // The final dot in "Items.csv." matters: it matches a temporary file named after the table
        // but not Items.csv itself.
        EXPECT_EQ(entry.path().filename().string().find("Items.csv."), std::string::npos)
            << "left behind: " << entry.path();
    }
    auto again = load("Items.csv");
    // Row 1003 still has isGet 1, because the change to 0 was only made in memory.
    EXPECT_EQ(again->getRows(), (std::vector<Strings>{{"1001", "1", "0"}, {"1002", "1", "0"}, {"1003", "1", "1"}}));
}

TEST_F(CsvDataSave, ASaveThatCannotWriteIsLoggedAndReported) {
    writePackaged("Items.csv", kItems);
    auto table = load("Items.csv");
    // Created after the load, so the packaged table is read normally and only the write meets the
    // folder.
    std::filesystem::create_directories(h.dataDir() + "Items.csv");  // the target is a folder
    EXPECT_FALSE(table->save());
    EXPECT_TRUE(h.logged("saving Items.csv failed"));
}

TEST_F(CsvDataSave, ATableReadFromNothingIsNotSaved) {
    {
        auto table = load("Later.csv");
        // Refusing here matters because a saved file, even an empty one, would from then on hide a
        // packaged table of the same name.
        EXPECT_FALSE(table->save());
    }
    EXPECT_EQ(savedBytes("Later.csv"), "<none>");
    // so a packaged table that turns up later is still read
    writePackaged("Later.csv", "id,v\n1,a");
    auto again = load("Later.csv");
    EXPECT_EQ(again->getCount(), 1);
}

}  // namespace
