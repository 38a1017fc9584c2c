/*
 * Checks two managers: one that formats and parses times against the harness's virtual clock, and
 * one that loads the textures named in a table. The time tests fix the zone to UTC and compare
 * exact texts. The texture tests write the table before they first ask for the manager, because
 * that request starts the loads, and then run frames so that the completions arrive.
 */
#include "Manager/TimeManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "Common/CsvData.h"
#include "Manager/TextureManager.h"
#include "ManagerTestSupport.h"

namespace {

// Local time is UTC here, so the texts are fixed; the clock is the harness's
// virtual clock, which starts at 2027-01-01 00:00:00.
class Times : public ::testing::Test {
protected:
    Times() {
        setenv("TZ", "UTC", 1);
        // Changing the variable is not enough by itself; tzset() makes the C library read it
        // again.
        tzset();
    }
    engine::testing::Harness h;
    TimeManager* time = TimeManager::getInstance();
};

TEST_F(Times, FormatsTheEngineClock) {
    const long now = static_cast<long>(engine::Clock::current().unixSeconds());
    EXPECT_EQ(time->getCurrentTimeForInteger(), now);
    EXPECT_EQ(time->getCurrentTime(TimeManager::formatList::DEFALUT), time->toString(now, TimeManager::formatList::DEFALUT));
    EXPECT_EQ(time->toString(1798761600, TimeManager::formatList::DEFALUT), "2027/01/01 00:00:00");
    // 3723 s is 1 h 2 min 3 s, and this format drops the seconds.
    EXPECT_EQ(time->toString(1798761600 + 3723, TimeManager::formatList::DATETIME), "01:02");
    // The number in brackets is the weekday counted from Sunday as 0; this day is a Friday.
    EXPECT_EQ(time->toString(1798761600, TimeManager::formatList::DATETIMECELL), "01/01(5)");
    EXPECT_EQ(time->toString(1798761600 + 45296, TimeManager::formatList::TALKLISTCELL), "01月01日 12:34:56");

    h.advance(90.0);
    EXPECT_EQ(time->getCurrentTimeForInteger(), now + 90);
    EXPECT_EQ(time->getCurrentTime(TimeManager::formatList::DEFALUT), "2027/01/01 00:01:30");
}

TEST_F(Times, ParsesTheDefaultForm) {
    EXPECT_EQ(time->toUnixTime("2027/01/01 00:00:00", TimeManager::formatList::DEFALUT), 1798761600L);
    // The fourth of March lies 31 + 28 + 3 = 62 full days after the first of January, as 2027 is
    // not a leap year.
    EXPECT_EQ(time->toUnixTime("2027/03/04 05:06:07", TimeManager::formatList::DEFALUT),
              1798761600L + ((31 + 28 + 3) * 24 + 5) * 3600 + 6 * 60 + 7);
    const long now = static_cast<long>(engine::Clock::current().unixSeconds());
    EXPECT_EQ(time->toUnixTime(time->toString(now, TimeManager::formatList::DEFALUT).c_str(),
                               TimeManager::formatList::DEFALUT),
              now);
}

TEST_F(Times, TextThatDoesNotMatchGivesZero) {
    ::testing::internal::CaptureStdout();
    // The failure is reported on standard output, so it is captured around this one call.
    const long parsed = time->toUnixTime("yesterday", TimeManager::formatList::DEFALUT);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(parsed, 0);
    EXPECT_NE(out.find("文字列からUnixTimeへの変換に失敗しました"), std::string::npos);
}

TEST_F(Times, DifferenceToNowInWholeSeconds) {
    const long now = static_cast<long>(engine::Clock::current().unixSeconds());
    // The result is now minus the argument, so a moment still ahead gives a negative number.
    EXPECT_EQ(time->diffCurrentTime(now - 90), 90);
    EXPECT_EQ(time->diffCurrentTime(now + 5), -5);
}

class Textures : public coretest::CoreFixture {};

TEST_F(Textures, EveryNameOfTheTableIsLoadedAndLogged) {
    writePackaged("FileNames.csv", "id,name\n1,yarn.png\n2,key.png");
    h.clearLog();
    ASSERT_NE(TextureManager::getInstance(), nullptr);
    EXPECT_TRUE(h.logged("yarn.png"));
    EXPECT_TRUE(h.logged("key.png"));
    EXPECT_FALSE(h.logged("キャッシュ"));  // completions come later, on the main thread
    h.frames(2);
    // One completion for each data row; the heading row starts no load.
    EXPECT_EQ(h.countLogged("キャッシュ"), 2u);
}

TEST_F(Textures, ATableWithoutRowsStartsNoLoad) {
    writePackaged("FileNames.csv", "id,name");
    ASSERT_NE(TextureManager::getInstance(), nullptr);
    h.frames(2);
    EXPECT_FALSE(h.logged("キャッシュ"));
}

}  // namespace
