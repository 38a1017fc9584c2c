// The tables shipped in res/CsvData, read the way the game reads them on a
// first start (no saved copies).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Constants/Constants.h"
#include "Constants/CsvConstants.h"
#include "CsvTestSupport.h"
#include "engine/platform/Files.h"

namespace {

using Strings = std::vector<std::string>;
namespace Keys = CsvConstants::Keys;
namespace FileName = CsvConstants::FileName;

// Converts the text to an int and back and demands the same spelling, so "1001" passes while a
// leading zero or trailing letters do not survive the trip. The empty check comes first, so stoi
// is not called on empty text.
bool isNumber(const std::string& text) {
    return !text.empty() && Orvek::Common::to_string(Orvek::Common::stoi(text)) == text;
}

// Walks the text one character at a time: the lead byte gives the sequence length, and the bytes
// after it must carry the continuation bits 10.
bool isUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // For 0xE6, the shift by 5 gives 7, not 6, and the shift by 4 gives 0xE, so the length is
        // 3. A stray continuation byte such as 0x80 matches no pattern and gets 0.
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A length of 0 must be refused here, since i would not move on and the loop would never
        // end. The bounds test keeps the inner loop from reading past a sequence cut off at the
        // end.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

class PackagedTables : public ::testing::Test {
protected:
    // The search folders are added before the tables are created, because the tables are named by
    // bare file name and found through those folders.
    void SetUp() override {
        // Guards the premise of the whole fixture: files are written and looked up under the
        // harness's data folder. A failure here ends SetUp, and gtest then skips the test body.
        ASSERT_EQ(engine::Files::instance().writablePath(), h.dataDir());
        for (const std::string& folder : Constants::SearchPath::LIST) engine::Files::instance().addSearchPath(folder);
        items.reset(CsvData::create(FileName::ITEM));
        conditions.reset(CsvData::create(FileName::CONDITION));
        hints.reset(CsvData::create(FileName::HINT));
    }
    // Gathers the id column for membership tests. Duplicate ids would collapse silently, so this
    // is no check of uniqueness.
    static std::set<std::string> idSet(const CsvData& table) {
        const Strings ids = table.getValues(Keys::ID);
        return {ids.begin(), ids.end()};
    }

    engine::testing::Harness h;
    csvtest::OwnedTable items, conditions, hints;
};

TEST_F(PackagedTables, AreFilesOfResCsvDataWithoutAFinalLineBreak) {
    for (const std::string& name : {FileName::ITEM, FileName::CONDITION, FileName::HINT}) {
        const std::string path = engine::Files::instance().fullPath(name);
        ASSERT_FALSE(path.empty()) << name;
        // The path ending shows that the lookup reached the packaged table and not a file of the
        // same name in another search folder.
        EXPECT_TRUE(path.ends_with("res/CsvData/" + name)) << path;
        const std::string bytes = engine::readFile(path).value_or("");
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_NE(bytes.back(), '\n') << name;
        EXPECT_EQ(bytes.find('\r'), std::string::npos) << name;
        EXPECT_TRUE(isUtf8(bytes)) << name;
        // This line was logged while SetUp created the tables, so the log must not be cleared
        // before this point.
        EXPECT_TRUE(h.logged(name + ":デフォルトデータ"));
    }
}

TEST_F(PackagedTables, ItemTableHoldsItems1001To1029InOrderUnset) {
    EXPECT_EQ(items->getKeys(), (Strings{Keys::ID, Keys::Item::IS_GET, Keys::Item::IS_USE}));
    ASSERT_EQ(items->getCount(), 29);
    for (int i = 0; i < items->getCount(); ++i) {
        // Compares whole rows, which fixes the id, both flags and the number of cells together.
        // The last index, 28, gives id 1029.
        EXPECT_EQ(items->getRows()[static_cast<std::size_t>(i)], (Strings{Orvek::Common::to_string(1001 + i), "0", "0"}));
    }
}

TEST_F(PackagedTables, ConditionTableHoldsConditions2001To2018InOrderUnset) {
    EXPECT_EQ(conditions->getKeys(), (Strings{Keys::ID, Keys::Condition::IS_COMPLATE}));
    ASSERT_EQ(conditions->getCount(), 18);
    for (int i = 0; i < conditions->getCount(); ++i) {
        EXPECT_EQ(conditions->getRows()[static_cast<std::size_t>(i)], (Strings{Orvek::Common::to_string(2001 + i), "0"}));
    }
}

TEST_F(PackagedTables, HintTableRowsAreWhole) {
    // A negative column number means the header lacks the key. Checking the columns first makes a
    // renamed header fail here by name, before the rows are read by key.
    for (const std::string& key : {Keys::ID, Keys::Hint::TEXT, Keys::Hint::CONDITION_ID, Keys::Hint::CONDITION_KEY,
                                   Keys::Hint::IS_OPEN}) {
        EXPECT_GE(hints->checkColumnNumber(key), 0) << key;
    }
    ASSERT_GT(hints->getCount(), 0);
    const Strings ids = hints->getValues(Keys::ID);
    EXPECT_EQ(ids.front(), "3000");
    // One below the first id, so that 3000 passes the same strict comparison as later rows. Being
    // strict, it also rules out duplicate ids.
    int previous = 2999;
    for (const CsvData::Row& row : hints->getRows()) {
        const std::string& id = row.front();
        // An unescaped comma inside the hint text would split it into two cells and make the row
        // longer than the header.
        EXPECT_EQ(row.size(), hints->getKeys().size()) << "a stray comma in hint " << id;
        ASSERT_TRUE(isNumber(id)) << id;
        EXPECT_GT(Orvek::Common::stoi(id), previous) << "ids must ascend: " << id;
        previous = Orvek::Common::stoi(id);
        const CsvData::ValueMap hint = hints->getByID(id);
        EXPECT_FALSE(hint.at(Keys::Hint::TEXT).empty()) << id;
        // Searches for the two characters backslash and n, not for a line break: the packaged
        // texts must not carry the escaped form.
        EXPECT_EQ(hint.at(Keys::Hint::TEXT).find("\\n"), std::string::npos) << id;
        EXPECT_EQ(hint.at(Keys::Hint::IS_OPEN), "0") << id;
    }
}

// A hint's condition ids and condition keys are parallel lists: entry i of one names a row and
// entry i of the other names the flag to read in it.
TEST_F(PackagedTables, EveryHintReferenceNamesAnExistingRow) {
    const std::set<std::string> itemIds = idSet(*items), conditionIds = idSet(*conditions), hintIds = idSet(*hints);
    for (const std::string& id : hints->getValues(Keys::ID)) {
        const CsvData::ValueMap hint = hints->getByID(id);
        const Strings refs = hints->getNestData(hint.at(Keys::Hint::CONDITION_ID));
        const Strings keys = hints->getNestData(hint.at(Keys::Hint::CONDITION_KEY));
        // Fatal on purpose, because the loop below indexes keys with a position taken from refs.
        ASSERT_EQ(refs.size(), keys.size()) << "hint " << id;
        for (std::size_t i = 0; i < refs.size(); ++i) {
            // An empty reference fails here as well, since isNumber refuses empty text.
            ASSERT_TRUE(isNumber(refs[i])) << "hint " << id << " refers to \"" << refs[i] << "\"";
            const int ref = Orvek::Common::stoi(refs[i]);
            // The number alone decides which table is meant: below 2000 an item, 2000 to 2999 a
            // condition, from 3000 a hint. So "1018" is looked up among the items and its key must
            // be isGet or isUse.
            if (ref < 2000) {
                EXPECT_TRUE(itemIds.count(refs[i])) << "hint " << id << ": no item " << ref;
                EXPECT_TRUE(keys[i] == Keys::Item::IS_GET || keys[i] == Keys::Item::IS_USE) << "hint " << id;
            } else if (ref < 3000) {
                EXPECT_TRUE(conditionIds.count(refs[i])) << "hint " << id << ": no condition " << ref;
                EXPECT_EQ(keys[i], Keys::Condition::IS_COMPLATE) << "hint " << id;
            } else {
                EXPECT_TRUE(hintIds.count(refs[i])) << "hint " << id << ": no hint " << ref;
                EXPECT_EQ(keys[i], Keys::Hint::IS_OPEN) << "hint " << id;
            }
        }
    }
}

}  // namespace
