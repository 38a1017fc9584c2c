/*
 * These tests feed short script texts to parseScript and check what comes back: either a list of
 * commands or an error with a line number and a message. Malformed and good lines go through the
 * same prelude, so the reported line number is tested along with the result. Two smaller functions
 * are covered as well: formatScriptError, which turns an error into one printable line, and
 * framesFor, which converts seconds to frames. No script is run here.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRunner.h"

namespace {

using app::CommandKind;
using app::parseScript;

// Three lines before the one under test: a comment, a blank line, a good command.
const std::string kPrelude = "# a comment\n\nwait 1\n";
constexpr int kLineUnderTest = 4;

// A good "dump" follows the bad line and a good "wait 1" comes before it, yet the command list
// must be empty: an error discards what was already parsed, so a caller cannot run half a script.
TEST(ScriptParser, EveryMalformedLineStopsTheScriptNamingItsLine) {
    const char* const bad[] = {
        "jump 1 2",  // unknown commands
        "Tap 1 2",
        "screenshots a.png",
        "wait",  // wrong arguments
        "wait soon",
        "wait -1",
        "wait 1 2",
        "wait nan",
        "wait inf",
        "frames",
        "frames 1.5",
        "frames -3",
        "frames 10x",
        "tap",
        "tap 1 2 3",
        "tap a b",
        "tap 1e999 2",
        "down 1",
        "move a 2",
        "up 1 2 3",
        "drag a b c d e",
        "drag p 1 2",
        "drag p 1 2 -1",
        "drag 1 2 3 4 -0.5",
        "drag 1 2 3 4 5 6",
        "select",
        "select abc",
        "select 0",
        "select 1001 1002",
        "background now",
        "foreground 1",
        "dump all",
        "host",
        "host reboot",
        "host isJapan yes",
        "host provideIncentive now",
        "adkit",
        "adkit explode",
        "adkit startPlaying twice",
        "screenshot",
        "screenshot a.png b.png",
    };
    for (const char* line : bad) {
        const auto parsed = parseScript(kPrelude + line + "\ndump\n");
        ASSERT_TRUE(parsed.error) << line;
        EXPECT_EQ(parsed.error->line, kLineUnderTest) << line;
        EXPECT_FALSE(parsed.error->message.empty()) << line;
        EXPECT_TRUE(parsed.commands.empty()) << line;
    }
}

TEST(ScriptParser, TheErrorLineNamesTheScriptTheLineAndTheProblem) {
    const auto parsed = parseScript(kPrelude + "jump 1 2");
    ASSERT_TRUE(parsed.error);
    const std::string line = app::formatScriptError("walk.txt", *parsed.error);
    // The name passed in, the line and the message are joined by colons. The offending word is
    // quoted without its arguments, so "jump 1 2" gives "jump".
    EXPECT_EQ(line, "walk.txt:4: unknown command \"jump\"");
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(ScriptParser, TheFirstMalformedLineIsReported) {
    const auto parsed = parseScript("wait 1\nfly\nwait x\n");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 2);
}

TEST(ScriptParser, GoodLinesBecomeCommands) {
    const struct {
        const char* line;
        CommandKind kind;
        std::vector<float> numbers;
        int count;
        std::string word;
        std::string text;
    } cases[] = {
        {"wait 0.5", CommandKind::Wait, {0.5f}, 0, "", ""},
        {"wait 0", CommandKind::Wait, {0.0f}, 0, "", ""},
        {"frames 12", CommandKind::Frames, {}, 12, "", ""},
        {"  tap 10 20.5  \r", CommandKind::TapAt, {10.0f, 20.5f}, 0, "", ""},
        {"tap footer/back", CommandKind::TapPath, {}, 0, "footer/back", ""},
        {"down 1 2", CommandKind::Down, {1.0f, 2.0f}, 0, "", ""},
        {"move -1 2", CommandKind::Move, {-1.0f, 2.0f}, 0, "", ""},
        {"up 3 4", CommandKind::Up, {3.0f, 4.0f}, 0, "", ""},
        {"drag 1 2 3 4 0.5", CommandKind::DragAt, {1, 2, 3, 4, 0.5f}, 0, "", ""},
        {"drag item3 0 -200 1", CommandKind::DragPath, {0, -200, 1}, 0, "item3", ""},
        {"select 1001", CommandKind::Select, {}, 1001, "", ""},
        {"type hello  world\\n!", CommandKind::Type, {}, 0, "", "hello  world\n!"},
        {"type a\\\\n # not a comment", CommandKind::Type, {}, 0, "", "a\\n # not a comment"},
        {"type", CommandKind::Type, {}, 0, "", ""},
        {"background", CommandKind::Background, {}, 0, "", ""},
        {"foreground", CommandKind::Foreground, {}, 0, "", ""},
        {"host executeCpp say  it", CommandKind::Host, {}, 0, "executeCpp", "say  it"},
        {"host executeCpp", CommandKind::Host, {}, 0, "executeCpp", ""},
        {"host isJapan", CommandKind::Host, {}, 0, "isJapan", ""},
        {"host provideIncentive", CommandKind::Host, {}, 0, "provideIncentive", ""},
        {"host showFrameLayer", CommandKind::Host, {}, 0, "showFrameLayer", ""},
        {"adkit failedPlaying", CommandKind::AdKit, {}, 0, "failedPlaying", ""},
        {"screenshot out.png", CommandKind::Screenshot, {}, 0, "out.png", ""},
        {"dump", CommandKind::Dump, {}, 0, "", ""},
    };
    for (const auto& c : cases) {
        const auto parsed = parseScript(kPrelude + c.line);
        // The streamed message is evaluated just when the assertion fails, so the error is
        // dereferenced only if there is one.
        ASSERT_FALSE(parsed.error) << c.line << ": " << parsed.error->message;
        ASSERT_EQ(parsed.commands.size(), 2u) << c.line;
        // Index 0 is the prelude's "wait 1"; the line under test is index 1.
        const auto& command = parsed.commands[1];
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.line, kLineUnderTest) << c.line;
        EXPECT_EQ(command.numbers, c.numbers) << c.line;
        EXPECT_EQ(command.count, c.count) << c.line;
        EXPECT_EQ(command.word, c.word) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
    }
}

TEST(ScriptParser, CommentsBlankLinesAndLineEndsAreIgnored) {
    const auto parsed = parseScript("# start\r\n\r\n   # indented comment\nwait 1\r\n\t\ndump");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].kind, CommandKind::Wait);
    EXPECT_EQ(parsed.commands[0].line, 4);
    EXPECT_EQ(parsed.commands[1].kind, CommandKind::Dump);
    EXPECT_EQ(parsed.commands[1].line, 6);
    EXPECT_TRUE(parseScript("").commands.empty());
    EXPECT_FALSE(parseScript("").error);
}

TEST(ScriptParser, WaitRoundsUpToWholeFrames) {
    // At 60 frames a second, 0.017 s is 1.02 frames and becomes 2, and 0.001 s is 0.06 and becomes
    // 1. Exact multiples must not gain a frame: 0.1 s stays 6. Zero and negative times give 0.
    const std::pair<double, int> cases[] = {{0, 0},    {-1, 0},   {0.1, 6},     {1.0 / 60, 1}, {0.017, 2},
                                            {1, 60},   {1.5, 90}, {0.001, 1},   {2.0, 120}};
    for (const auto& [seconds, frames] : cases) EXPECT_EQ(app::framesFor(seconds), frames) << seconds;
}

}  // namespace
