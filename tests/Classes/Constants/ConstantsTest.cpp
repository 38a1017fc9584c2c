/*
 * Checks constant data that other code relies on silently: the resource folders and their order,
 * names built from a number, and message texts. The folder list is also compared with the resource
 * tree on disk, so removing or renaming a folder there fails here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "engine/platform/Files.h"
#include "engine/testing/Harness.h"

namespace {

TEST(SearchPathList, HoldsTheResourceFoldersInLookupOrder) {
    const auto& list = Constants::SearchPath::LIST;
    ASSERT_EQ(list.size(), 33u);
    EXPECT_EQ(list.front(), "res");
    EXPECT_EQ(list[1], "res/TitleScene");
    EXPECT_EQ(list.back(), "res/CsvData");  // the packaged tables are looked up last
    // A set drops duplicates, so equal sizes mean that no folder occurs twice.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size()) << "a folder is listed twice";
}

TEST(SearchPathList, EveryFolderExistsInTheResourceTree) {
    engine::testing::Harness h;
    const std::string root = engine::Files::instance().resourceRoot();
    for (const std::string& folder : Constants::SearchPath::LIST) {
        // The path is joined without a separator, so the resource root has to end in one.
        EXPECT_TRUE(std::filesystem::is_directory(root + folder)) << root + folder;
    }
}

// Item names count from 1 to 6, while digit pictures count from 0 to 8, so the two ranges must not
// be mixed up.
TEST(NumberedNames, NameTheSixSlotsAndTheNineDigits) {
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(Constants::ItemListLayer::ITEM(n), "item" + std::to_string(n));
    EXPECT_EQ(Constants::ItemListLayer::ITEM(1), "item1");
    for (int n = 0; n <= 8; ++n) {
        EXPECT_EQ(Constants::GullListLayer::NUMBER(n), "number_" + std::to_string(n) + ".png");
    }
    EXPECT_EQ(Constants::GullListLayer::NUMBER(0), "number_0.png");
}

TEST(MessageTexts, LineBreaksAreRealAndTheTwoTutorialTextsAreEmpty) {
    EXPECT_EQ(MessageConstants::FrameLayer::NEW_GAME, "您将开始一局新的游戏，\n\n之前的游戏进度将清空。\n\n是否确定？");
    // A doubled backslash in the source text would show up here as a literal character on screen.
    EXPECT_EQ(MessageConstants::FrameLayer::NEW_GAME.find('\\'), std::string::npos);
    EXPECT_TRUE(MessageConstants::FrameLayer::EN_TUTORIAL_FINISH.empty());
    EXPECT_TRUE(MessageConstants::FrameLayer::EN_TUTORIAL_START.empty());
}

}  // namespace
