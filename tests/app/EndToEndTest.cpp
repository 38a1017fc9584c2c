// Runs the real brimvale executable on scripts, as a player's two launches of
// one installation would look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Constants/Constants.h"
#include "platform/DesktopHost.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, so a missing output file shows up later as
// zero lines.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A final line break adds no empty line: "a\nb\n" gives two lines and an empty text gives none.
// The size checks below rely on this.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Matches whole lines only. Passing the place of an earlier match as `from` is how the tests check
// order.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& line, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line) return i;
    return std::string::npos;
}

// Matches a part of a line, for messages that may have other text around them.
bool contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

struct RunResult {
    // Stays -1 unless the command exited normally, so it cannot be mistaken for one of the exit
    // codes expected here.
    int status = -1;
    std::vector<std::string> out;  // standard output
    std::vector<std::string> log;  // standard error
};

class Executable : public ::testing::Test {
protected:
    Executable() {
        // mkdtemp writes the final name into this array, so it must be writable and not a pointer
        // to a literal.
        char pattern[] = "/tmp/brimvale-e2e-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        dir = made ? made : "/tmp";
        // Only named here, not created. Every run() of one test shares it, which is what makes a
        // second run a second launch of the same installation.
        dataDir = dir / "data";
    }
    ~Executable() override {
        // With an error code the cleanup reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    RunResult run(const std::string& script, const std::string& extraArgs = "") const {
        const fs::path scriptFile = dir / "script.txt";
        // The temporary stream is closed at the end of this statement, so the script is completely
        // on disk before the command starts.
        std::ofstream(scriptFile, std::ios::binary | std::ios::trunc) << script;
        const fs::path out = dir / "out.txt";
        const fs::path err = dir / "err.txt";
        // Paths are in single quotes for the shell, but extraArgs is added bare, so a caller must
        // quote its own values. The output files are overwritten by each run; only the data folder
        // carries over.
        const std::string command = "BRIMVALE_LANGUAGE=0 '" + std::string(BRIMVALE_EXE) + "' --headless --data-dir '" +
                                    dataDir.string() + "' --script '" + scriptFile.string() + "' " + extraArgs +
                                    " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        RunResult result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = linesOf(readAll(out));
        result.log = linesOf(readAll(err));
        return result;
    }

    // The text of the first row of the packaged hint table, line breaks restored.
    static std::string firstPackagedHint() {
        // Yields an empty string when the table has no data row or no "text" column.
        const auto lines = linesOf(readAll(fs::path(BRIMVALE_SOURCE_ROOT) / "res/CsvData/Hint_1.5.1.csv"));
        if (lines.size() < 2) return "";
        // Splits at every comma and knows no quoting, so it suits only rows whose text holds no
        // comma. An empty last cell is dropped, which is why the loop below checks both lengths.
        const auto cells = [](const std::string& line) {
            std::vector<std::string> out;
            std::stringstream in(line);
            for (std::string cell; std::getline(in, cell, ',');) out.push_back(cell);
            return out;
        };
        const auto keys = cells(lines[0]);
        const auto row = cells(lines[1]);
        for (std::size_t i = 0; i < keys.size() && i < row.size(); ++i) {
            if (keys[i] != "text") continue;
            std::string text = row[i];
            // The table writes a line break as a backslash and an n. Each pair becomes one
            // character, so the search goes on at the very next position.
            for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
                text.replace(at, 2, "\n");
            return text;
        }
        return "";
    }

    fs::path dir;
    fs::path dataDir;
};

// Both launches run this same script. The first must leave all the tables saved, or the second
// would still report defaults.
const char* const kTitleScript =
    "# Launch, wait on the title, go to the background and back, look.\n"
    "wait 3\n"
    "background\n"
    "foreground\n"
    "dump\n"
    "# A second round saves every table the first dump has loaded too.\n"
    "background\n"
    "foreground\n"
    "dump\n";

const char* const kTables[] = {"Item.csv", "Condition.csv", "Hint_1.5.1.csv"};
// These endings follow the table's name in the log and tell saved data from default data. They
// must match the game's message exactly. As std::string they can be added to the plain names in
// kTables.
const std::string kSaved = ":保存済みデータ(Dataにあるやつ変えても変わんないよ!!)";
const std::string kDefault = ":デフォルトデータ";

TEST_F(Executable, TwoLaunchesOfTheTitleReadTheDefaultsThenTheSavedTables) {
    const RunResult first = run(kTitleScript);
    ASSERT_EQ(first.status, 0) << ::testing::PrintToString(first.log);

    // The search folders, each logged once, in order.
    std::size_t at = 0;
    for (const std::string& folder : Constants::SearchPath::LIST) {
        at = indexOf(first.log, folder, at);
        ASSERT_NE(at, std::string::npos) << folder;
        // Moves past the line just found, so the next folder must appear on a later line: after a
        // match at 4 the search resumes at 5.
        ++at;
    }
    for (const char* table : kTables) {
        EXPECT_TRUE(contains(first.log, table + kDefault)) << table;
        EXPECT_FALSE(contains(first.log, table + kSaved)) << table;
    }

    // Background: cancel, then the notification with the current hint; foreground: cancel.
    const std::string push = platform::DesktopHost::describeCall("push", {firstPackagedHint(), 8, 1});
    // Built with the host's own formatter, so the expected line has the same form as the logged
    // one.
    const std::string cancel = platform::DesktopHost::describeCall("deletePush", {1});
    const std::size_t firstCancel = indexOf(first.log, cancel);
    ASSERT_NE(firstCancel, std::string::npos);
    // Searching on from the first cancel proves the order cancel, push; the check after it looks
    // for another cancel beyond the push.
    const std::size_t pushed = indexOf(first.log, push, firstCancel);
    ASSERT_NE(pushed, std::string::npos) << push;
    EXPECT_NE(indexOf(first.log, cancel, pushed), std::string::npos);

    // Two dump lines with every key.
    ASSERT_EQ(first.out.size(), 2u) << ::testing::PrintToString(first.out);
    for (const std::string& line : first.out) {
        // ordered_json keeps the keys as they stand in the line, so the comparison below checks
        // their order too. The plain json type would sort them.
        const auto state = nlohmann::ordered_json::parse(line);
        std::vector<std::string> keys;
        for (const auto& item : state.items()) keys.push_back(item.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"scene", "views", "point", "overlays", "blockers", "slots",
                                                  "selected", "got", "used", "conditions", "hints", "store", "music",
                                                  "touchLock"}));
        EXPECT_EQ(state["scene"], 0);
        EXPECT_EQ(state["got"], nlohmann::json::array());
        EXPECT_EQ(state["conditions"], nlohmann::json::array());
        EXPECT_EQ(state["hints"], nlohmann::json::array());
        EXPECT_EQ(state["touchLock"], false);
    }

    // Same data folder as the first launch, so each table must now come from its saved copy and
    // none from the defaults.
    const RunResult second = run(kTitleScript);
    ASSERT_EQ(second.status, 0) << ::testing::PrintToString(second.log);
    for (const char* table : kTables) {
        EXPECT_TRUE(contains(second.log, table + kSaved)) << table;
        EXPECT_FALSE(contains(second.log, table + kDefault)) << table;
    }
}

TEST_F(Executable, AMalformedScriptStopsBeforeTheGameStarts) {
    const RunResult result = run("wait 1\ndump\ntap 1 2 3\n");
    EXPECT_EQ(result.status, 2);
    ASSERT_EQ(result.log.size(), 1u) << ::testing::PrintToString(result.log);
    EXPECT_NE(result.log[0].find("script.txt:3: "), std::string::npos) << result.log[0];
    EXPECT_TRUE(result.out.empty());
    EXPECT_FALSE(fs::exists(dataDir / "Condition.csv"));
}

TEST_F(Executable, ACommandThatFailsStopsTheRunNamingItsLine) {
    const RunResult result = run("wait 0.5\n\ntap no/such/node\ndump\n");
    EXPECT_EQ(result.status, 2);
    ASSERT_FALSE(result.log.empty());
    EXPECT_NE(result.log.back().find("script.txt:3: "), std::string::npos) << result.log.back();
    EXPECT_TRUE(result.out.empty());
}

TEST_F(Executable, TheHostsLanguageQuestionIsAnsweredOnStandardOutput) {
    // run() sets BRIMVALE_LANGUAGE to 0, and the answer expected here belongs to that setting.
    const RunResult result = run("host isJapan\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::vector<std::string>{"isJapan: false"});
}

TEST_F(Executable, BadOptionsExitWithTwoAndHelpExitsWithZero) {
    const std::string exe = BRIMVALE_EXE;
    // Calls the executable directly because run() would add a script and the headless options,
    // which these cases must do without.
    const auto status = [](const std::string& command) {
        const int raw = std::system((command + " >/dev/null 2>&1").c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    EXPECT_EQ(status("'" + exe + "' --help"), 0);
    EXPECT_EQ(status("'" + exe + "' --frames"), 2);
    EXPECT_EQ(status("'" + exe + "' --frames ten"), 2);
    EXPECT_EQ(status("'" + exe + "' --wobble"), 2);
    // Without a script, the frame count ends the run. This case starts the game, so it gets the
    // test's own data folder.
    EXPECT_EQ(status("'" + exe + "' --headless --data-dir '" + dataDir.string() + "' --frames 3"), 0);
}

}  // namespace
