/*
 * Checks how resource names turn into paths, where writable data goes, and how files are read and
 * replaced. The tests build small trees in temporary folders and steer the Files singleton through
 * its search paths, setters and environment variables. Environment changes take effect through
 * reset(), so a guard has to be in place before reset() is called. The replacement tests then look
 * at both the target's content and its folder, so a stray temporary file is noticed as well as a
 * damaged target.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"

using namespace basetest;
using engine::Files;

namespace {

// The same name is planted in several places with different content or paths, so a wrong order
// shows up as a wrong path: ab.txt is in both "a" and the outside folder, and "a" was added first.
TEST(FilesLookup, RootFirstThenAppendedFoldersInOrder) {
    PlatformState state;
    TempDir outside;  // an absolute search folder outside the root
    const TempDir& root = state.root;
    root.write("res/x.png", "root res");
    root.write("both.txt", "root");
    root.write("a/both.txt", "a");
    root.write("a/ab.txt", "a");
    root.write("a/sub/deep.txt", "a deep");
    outside.write("ab.txt", "outside");
    outside.write("only-outside.txt", "outside");
    root.write("c/res/x.png", "c res");

    Files& files = Files::instance();
    files.addSearchPath("a");
    files.addSearchPath("missing-folder");  // kept, and harmless
    // path() ends in "/", which is cut off here while "c/" below keeps its own, so both spellings
    // of a folder are covered.
    files.addSearchPath(outside.path().substr(0, outside.path().size() - 1));  // no trailing "/"
    files.addSearchPath("c/");
    ASSERT_EQ(files.searchPaths().size(), 4u);
    EXPECT_EQ(files.searchPaths()[1], "missing-folder");

    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"res/x.png", root / "res/x.png"},          // a name with "res/" resolves through the root
        {"both.txt", root / "both.txt"},            // the root wins over every folder
        {"ab.txt", root / "a/ab.txt"},              // earlier folder wins
        {"only-outside.txt", outside / "only-outside.txt"},
        {"sub/deep.txt", root / "a/sub/deep.txt"},  // names with folders inside a search folder
        {"deep.txt", ""},                           // no recursive search
        {"nowhere.txt", ""},
        {"", ""},
        {"a", ""},  // a folder is not a file
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.fullPath(c.name), c.expected) << c.name;
        // exists() must agree with fullPath(): an empty path is the sign for not found.
        EXPECT_EQ(files.exists(c.name), !c.expected.empty()) << c.name;
    }
    EXPECT_EQ(files.readText("ab.txt"), "a");
    // A missing file reads as empty text, so readText alone cannot tell it from an empty file;
    // exists() or engine::readFile can.
    EXPECT_EQ(files.readText("nowhere.txt"), "");
}

// Absolute names skip the search folders but still have to exist, otherwise the result is empty.
TEST(FilesLookup, AbsoluteNamesAreReturnedAsTheyAre) {
    PlatformState state;
    TempDir other;
    const std::string file = other.write("pic.png", "x");
    EXPECT_EQ(Files::instance().fullPath(file), file);
    EXPECT_EQ(Files::instance().fullPath(other / "absent.png"), "");
    EXPECT_EQ(Files::instance().readText(file), "x");
}

TEST(FilesLookup, ResourceRootComesFromTheEnvironmentElseTheSourceTree) {
    PlatformState state;
    {
        // The inner scope ends this override before the next one is made; the value has no
        // trailing "/" and the root is expected to gain one.
        ScopedEnv env("BRIMVALE_RESOURCES", state.root.path() + "elsewhere");
        Files::instance().reset();
        EXPECT_EQ(Files::instance().resourceRoot(), state.root.path() + "elsewhere/");
        EXPECT_TRUE(Files::instance().searchPaths().empty());
    }
    // nullopt removes the variable for the rest of the test, so the fallback is reached even when
    // the caller's environment sets it.
    ScopedEnv env("BRIMVALE_RESOURCES", std::nullopt);
    Files::instance().reset();
    std::string source = BRIMVALE_SOURCE_ROOT;
    // Brings the build's source path to the same form as resourceRoot(), which ends in one "/".
    if (source.back() != '/') source += '/';
    EXPECT_EQ(Files::instance().resourceRoot(), source);
    Files::instance().setResourceRoot("/some/root");
    EXPECT_EQ(Files::instance().resourceRoot(), "/some/root/");
}

// Rows drop the stronger sources one at a time, so each lower one gets its turn. The option and
// data dir are used as given, while the XDG and home folders get "brimvale" beneath them.
TEST(FilesWritable, PrecedenceOfOptionAndEnvironment) {
    PlatformState state;
    const TempDir& base = state.data;
    struct Case {
        const char* label;
        std::optional<std::string> option, dataDir, xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"option wins", base / "opt", base / "env", base / "xdg", base / "home", base / "opt/"},
        {"data dir", std::nullopt, base / "env/", base / "xdg", base / "home", base / "env/"},
        {"xdg", std::nullopt, std::nullopt, base / "xdg", base / "home", base / "xdg/brimvale/"},
        {"home", std::nullopt, std::nullopt, std::nullopt, base / "home", base / "home/.local/share/brimvale/"},
        {"empty env counts as unset", std::nullopt, std::string(), std::string(), base / "home2",
         base / "home2/.local/share/brimvale/"},
    };
    for (const Case& c : cases) {
        ScopedEnv e1("BRIMVALE_DATA_DIR", c.dataDir);
        ScopedEnv e2("XDG_DATA_HOME", c.xdg);
        ScopedEnv e3("HOME", c.home);
        // Drops the option set by an earlier row and makes the guards above count; without it the
        // first row's path would carry over.
        Files::instance().reset();
        if (c.option) Files::instance().setWritablePath(*c.option);
        const std::string path = Files::instance().writablePath();
        EXPECT_EQ(path, c.expected) << c.label;
        EXPECT_EQ(path.back(), '/') << c.label;
        // The last row uses home2 because the row before it has already created the tree under
        // home, which would hide a failure to create it.
        EXPECT_TRUE(fs::is_directory(path)) << c.label;  // made on demand, with its parents
    }
}

// nullopt means that nothing could be read, while an existing empty file gives an empty string, so
// callers can tell the two apart.
TEST(FilesRead, ReadFileGivesNothingForMissingFilesAndFolders) {
    PlatformState state;
    EXPECT_EQ(engine::readFile(state.root / "absent"), std::nullopt);
    EXPECT_EQ(engine::readFile(state.root.path()), std::nullopt);
    EXPECT_EQ(engine::readFile(""), std::nullopt);
    EXPECT_EQ(engine::readFile(state.root.write("empty", "")), std::string());
    // The length is given because the string constructor would otherwise stop at the zero byte and
    // keep just "a". The "\r\n" checks that line ends are not translated.
    const std::string binary("a\0b\r\n", 5);
    EXPECT_EQ(engine::readFile(state.root.write("bin", binary)), binary);
}

// Only the target remains in the folder: no temporary file is left behind.
void expectOnlyFile(const TempDir& dir, const std::string& name) {
    const std::vector<std::string> names = dir.list();
    EXPECT_EQ(names, std::vector<std::string>{name});
}

TEST(FilesAtomicReplace, NewContentAppearsWhole) {
    PlatformState state;
    TempDir dir;
    const std::string path = dir / "save.csv";
    const std::string big(100000, 'x');
    // The order matters: "short" after 100000 bytes would show a leftover tail if the old file
    // were overwritten in place, and "" checks that a file can be emptied.
    const std::string contents[] = {"first", big, "short", ""};
    for (const std::string& content : contents) {
        ASSERT_TRUE(engine::replaceFileAtomically(path, content));
        EXPECT_EQ(engine::readFile(path), content);
        expectOnlyFile(dir, "save.csv");
    }
}

// Simulates a stop after the new content has been prepared but before it takes the target's name;
// the old content must survive and the temporary file must go.
TEST(FilesAtomicReplace, InterruptedBeforeRenameLeavesTheOldFileWhole) {
    PlatformState state;
    LogCapture log;
    TempDir dir;
    const std::string path = dir / "Item.csv";
    ASSERT_TRUE(engine::replaceFileAtomically(path, "id,isGet\n1001,1"));

    engine::setAtomicWriteFailBeforeRename(true);
    // EXPECT rather than ASSERT, so that the test goes on to the next line and switches the
    // failure off even when this check fails; left on, it would break later writes.
    EXPECT_FALSE(engine::replaceFileAtomically(path, "id,isGet\n1001,0\n1002,0"));
    engine::setAtomicWriteFailBeforeRename(false);

    EXPECT_EQ(engine::readFile(path), "id,isGet\n1001,1");
    expectOnlyFile(dir, "Item.csv");
    EXPECT_EQ(log.count({path}), 1u);
}

// Unlike the writable path, a missing parent folder is not created here; the call fails and leaves
// nothing behind.
TEST(FilesAtomicReplace, MissingFolderFailsWithOneLogLine) {
    PlatformState state;
    LogCapture log;
    TempDir dir;
    const std::string path = dir / "no-such-folder/store.json";
    EXPECT_FALSE(engine::replaceFileAtomically(path, "{}"));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(dir.list().empty());
    EXPECT_EQ(log.count({path}), 1u);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(FilesAtomicReplace, ATargetThatIsAFolderIsLeftAlone) {
    PlatformState state;
    LogCapture log;
    TempDir dir;
    fs::create_directories(dir / "taken");
    // A file inside makes the folder non-empty, so its survival shows that the folder was neither
    // removed nor replaced.
    dir.write("taken/inside", "keep");
    EXPECT_FALSE(engine::replaceFileAtomically(dir / "taken", "x"));
    EXPECT_EQ(engine::readFile(dir / "taken/inside"), "keep");
    expectOnlyFile(dir, "taken");
    EXPECT_TRUE(log.has({dir / "taken"}));
}

}  // namespace
