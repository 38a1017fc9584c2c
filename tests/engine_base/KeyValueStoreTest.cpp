/*
 * Checks that the typed key-value store writes each change through to store.json and copes with
 * files it can't read or write. The tests share one pattern: PlatformState gives an empty data
 * folder, values are set, and resetInstance() drops the memory copy so that the next read has to
 * come from disk. Tests of damaged input put a file in place before the store is first read, then
 * look at the log, the set-aside copy and the values. Failed writes are held to a weaker promise:
 * memory keeps the new value, and a file saved earlier stays whole.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "TestSupport.h"

using namespace basetest;
using engine::KeyValueStore;

namespace {

// Looks the instance up on each use, because a reference kept across resetInstance() could outlive
// the store it names.
KeyValueStore& store() { return KeyValueStore::instance(); }

TEST(KeyValueStore, ValuesSurviveANewInstanceWithoutAnyFlush) {
    PlatformState state;
    store().setBool("initialSetting", true);
    store().setInt("se", 100);
    store().setInt("bgm", 0);
    store().setInt("low", std::numeric_limits<std::int32_t>::min());
    store().setInt("high", std::numeric_limits<std::int32_t>::max());
    store().setString("password", "0123");
    store().setString("text", "メモ\n\"quoted\"");
    store().setBool("isNewGame", false);

    KeyValueStore::resetInstance();  // as after a restart: nothing in memory
    EXPECT_TRUE(store().getBool("initialSetting"));
    EXPECT_EQ(store().getInt("se"), 100);
    // The default 55 tells a stored 0 from a missing key. The default true does the same for the
    // stored false of isNewGame.
    EXPECT_EQ(store().getInt("bgm", 55), 0);
    EXPECT_EQ(store().getInt("low"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store().getInt("high"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store().getString("password"), "0123");
    EXPECT_EQ(store().getString("text"), "メモ\n\"quoted\"");
    EXPECT_FALSE(store().getBool("isNewGame", true));
    EXPECT_EQ(store().filePath(), state.data / "store.json");
}

TEST(KeyValueStore, DefaultsAndTypes) {
    PlatformState state;
    LogCapture log;
    store().setInt("n", 5);
    store().setBool("b", true);
    store().setString("s", "text");

    struct Case {
        const char* label;
        bool boolRead;
        std::int32_t intRead;
        std::string stringRead;
        const char* key;
    };
    // Each key read as every type: its own type gives the value, the others the default.
    const Case cases[] = {
        {"absent", true, -7, "dflt", "absent"},
        {"int", true, 5, "dflt", "n"},
        {"bool", true, -7, "dflt", "b"},
        {"string", true, -7, "text", "s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store().getBool(c.key, true), c.boolRead) << c.label;
        EXPECT_EQ(store().getInt(c.key, -7), c.intRead) << c.label;
        EXPECT_EQ(store().getString(c.key, "dflt"), c.stringRead) << c.label;
    }
    EXPECT_FALSE(store().getBool("b2"));
    EXPECT_FALSE(store().getBool("n"));  // an int is not a bool
    EXPECT_EQ(store().getInt("absent"), 0);
    EXPECT_EQ(store().getString("absent"), "");
    // Missing keys and reads of another type are ordinary results, so they log nothing.
    EXPECT_TRUE(log.lines.empty());

    // A key written with another type takes the new type, on disk too.
    store().setString("n", "five");
    KeyValueStore::resetInstance();
    EXPECT_EQ(store().getString("n"), "five");
    EXPECT_EQ(store().getInt("n", -1), -1);
    // std::get throws if the entry holds another type, so this checks the type read back from disk
    // as well as the value.
    EXPECT_EQ(std::get<bool>(store().entries().at("b")), true);
    // Only n, b and s exist: reading absent keys added nothing, and the string written to n
    // replaced its int.
    EXPECT_EQ(store().entries().size(), 3u);
}

TEST(KeyValueStore, RemoveReachesTheDisk) {
    PlatformState state;
    store().setInt("recoveryAt", 12);
    store().setInt("backgroundAt", 34);
    store().remove("recoveryAt");
    // Without this the check would pass on memory alone; a removal that never rewrote the file
    // would bring recoveryAt back here.
    KeyValueStore::resetInstance();
    EXPECT_FALSE(store().has("recoveryAt"));
    EXPECT_TRUE(store().has("backgroundAt"));
}

TEST(KeyValueStore, EveryWriteIsOnDiskAtOnceAsTypedJson) {
    PlatformState state;
    store().setInt("se", 70);
    store().setBool("light_flg", true);
    // Reads the file directly with no reset or flush before it, so both setters must have finished
    // writing when they returned.
    const auto text = slurp(store().filePath());
    ASSERT_TRUE(text);
    const auto doc = nlohmann::json::parse(*text);
    EXPECT_TRUE(doc.at("se").is_number_integer());
    EXPECT_EQ(doc.at("se").get<int>(), 70);
    EXPECT_TRUE(doc.at("light_flg").is_boolean());
}

TEST(KeyValueStore, BrokenFilesAreSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* label;
        std::string content;
    };
    // The first five don't parse as JSON and the sixth parses but is no object. The rest are
    // objects whose value fits no stored type; 4294967296 and -2147483649 lie just outside what 32
    // bits can hold, unsigned and signed. The binary case passes its length because a leading zero
    // byte would otherwise end the string.
    const Case cases[] = {
        {"truncated", R"({"se": 100, "bgm": 10)"},
        {"cut inside a string", R"({"password": "01)"},
        {"malformed", "se=100\nbgm=100\n"},
        {"empty file", ""},
        {"binary junk", std::string("\0\xff\xfe{", 4)},
        {"not an object", "[1, 2, 3]"},
        {"float value", R"({"se": 1.5})"},
        {"null value", R"({"se": null})"},
        {"nested value", R"({"se": {"a": 1}})"},
        {"array value", R"({"se": [1]})"},
        {"beyond 32 bits", R"({"se": 4294967296})"},
        {"below 32 bits", R"({"se": -2147483649})"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the set-aside copy at number 1.
        PlatformState state;
        LogCapture log;
        const std::string path = state.data / "store.json";
        // Has to be in place before the first read through store(), since that read is what meets
        // the broken file.
        state.data.write("store.json", c.content);

        EXPECT_EQ(store().getInt("se", -1), -1) << c.label;
        EXPECT_TRUE(store().entries().empty()) << c.label;
        EXPECT_EQ(log.count({path}), 1u) << c.label;
        // Together with the count above: one line in all, and it names the path.
        EXPECT_EQ(log.lines.size(), 1u) << c.label;
        EXPECT_EQ(slurp(path + ".corrupt-1"), c.content) << c.label;  // kept for inspection
        EXPECT_FALSE(fs::exists(path)) << c.label;

        // The store works on: a write makes a new, valid file.
        store().setInt("se", 80);
        KeyValueStore::resetInstance();
        EXPECT_EQ(store().getInt("se"), 80) << c.label;
        // Still the single line from before, so the second load accepted the new file silently.
        EXPECT_EQ(log.lines.size(), 1u) << c.label;
    }
}

TEST(KeyValueStore, ASecondBrokenFileDoesNotOverwriteTheFirst) {
    PlatformState state;
    LogCapture log;
    state.data.write("store.json", "{broken 1");
    store().getBool("x");
    // Makes the store load again; the number then moves on to 2 because the name ending in 1 is
    // taken.
    KeyValueStore::resetInstance();
    state.data.write("store.json", "{broken 2");
    store().getBool("x");
    EXPECT_EQ(slurp(state.data / "store.json.corrupt-1"), "{broken 1");
    EXPECT_EQ(slurp(state.data / "store.json.corrupt-2"), "{broken 2");
}

TEST(KeyValueStore, AWriteInterruptedBeforeItsRenameKeepsTheLastSavedStore) {
    PlatformState state;
    LogCapture log;
    store().setInt("bgm", 40);
    // This switch is process-wide. It is turned off again below, and PlatformState also clears it
    // at both ends in case a test stops early.
    engine::setAtomicWriteFailBeforeRename(true);
    store().setInt("bgm", 90);
    EXPECT_EQ(store().getInt("bgm"), 90);  // memory has it
    engine::setAtomicWriteFailBeforeRename(false);
    EXPECT_TRUE(log.has({"store.json"}));

    KeyValueStore::resetInstance();
    // The failed write of 90 never replaced the file, so the reload gives the 40 saved before it.
    EXPECT_EQ(store().getInt("bgm"), 40);
    // An exact match on the folder's content shows that no temporary file was left behind.
    EXPECT_EQ(state.data.list(), std::vector<std::string>{"store.json"});
}

TEST(KeyValueStore, AnUnwritableFolderIsLoggedAndTheValueStaysInMemory) {
    PlatformState state;
    LogCapture log;
    const std::string blocked = state.data.write("file-in-the-way", "x");
    engine::Files::instance().setWritablePath(blocked);  // a file, not a folder
    // Starts the store afresh after the path change, so the 30 read below can only come from the
    // write that follows.
    KeyValueStore::resetInstance();
    store().setInt("se", 30);
    EXPECT_EQ(store().getInt("se"), 30);
    EXPECT_TRUE(log.has({"store.json"}));
}

}  // namespace
