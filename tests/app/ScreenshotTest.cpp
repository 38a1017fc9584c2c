// The scripted runner's screenshots of headless runs: drawn offscreen at the
// design size, or letter-boxed into another shape given by --window; and what
// they show of the title, the living room, the menu, a hint and a message box.
#include <gtest/gtest.h>

#include "ScreenshotSupport.h"

namespace {

TEST(Screenshots, HeadlessRunsShootTheTitleAndTheFadeIntoTheGame) {
    shots::Run run;
    ASSERT_EQ(run(shots::titleAndFadeScript(), "--headless"), 0) << run.log;
    for (const shots::ShotCheck& check : shots::titleAndFadeChecks()) shots::expectShot(run.dir, check, shots::kDesign);
}

TEST(Screenshots, AnotherWindowShapeLetterboxesTheDesignArea) {
    struct Case {
        const char* name;
        const char* window;
        engine::Size size;
    };
    const Case cases[] = {
        {"wider: bars left and right", "1000x1136", {1000, 1136}},
        {"taller: bars above and below", "640x1400", {640, 1400}},
        {"smaller and wider", "500x600", {500, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots::Run run;
        ASSERT_EQ(run(shots::titleAndFadeScript(), std::string("--headless --window ") + c.window), 0) << run.log;
        for (const shots::ShotCheck& check : shots::titleAndFadeChecks()) shots::expectShot(run.dir, check, c.size);
    }
}

// A fresh game's play screen on each of the living room's walls, the menu over
// its veil, the hint viewer and the retry's yes/no box: the pictures where the
// layouts put them and the Chinese texts drawn, in every window shape.
TEST(Screenshots, ThePlayScreenShowsTheRoomsWallsTheMenuAHintAndAMessageBox) {
    struct Case {
        const char* name;
        const char* window;
        engine::Size size;
    };
    const Case cases[] = {
        {"the design size", "", shots::kDesign},
        {"wider: bars left and right", " --window 1000x1136", {1000, 1136}},
        {"taller and larger: bars above and below", " --window 800x1600", {800, 1600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots::Run run;
        ASSERT_EQ(run(shots::playScreenScript(), std::string("--headless") + c.window), 0) << run.log;
        for (const shots::ShotCheck& check : shots::playScreenChecks()) shots::expectShot(run.dir, check, c.size);
    }
}

TEST(Screenshots, AScreenshotThatCannotBeWrittenStopsTheScript) {
    shots::Run run;
    EXPECT_EQ(run("wait 0.1\nscreenshot {dir}/no/such/folder/shot.png\ndump\n", "--headless"), 2);
    EXPECT_NE(run.log.find(":2: the screenshot"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("could not be written"), std::string::npos) << run.log;
}

TEST(Screenshots, ABadWindowSizeIsABadOption) {
    shots::Run run;
    for (const char* size : {"640", "0x100", "x", "640x", "ax100", "640x1136x2"}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(run("dump\n", std::string("--headless --window ") + size), 2);
        EXPECT_NE(run.log.find("--window needs a size"), std::string::npos) << run.log;
    }
}

}  // namespace
