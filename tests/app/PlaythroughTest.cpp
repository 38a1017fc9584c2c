// Plays every script in tests/app/scripts through the real executable, each in
// a fresh data folder, and checks what the script itself expects.
//
// - After a `dump` command, a comment line `#expect {JSON}` gives what that
//   dump must show: every key of the object must be in the dump with an equal
//   value. Objects ("store", "music") are compared key by key, as a subset;
//   arrays are compared whole; numbers to within a float's rounding. Every
//   dump carries exactly one `#expect`.
// - A comment line `#log TEXT` asks for a log line (standard error) equal to
//   TEXT, after the line the previous `#log` found. It covers what the dump
//   cannot show, such as a memo stroke.
// - A folder <name>.seed next to <name>.script holds saved files (the tables
//   and "store.json", as the game writes them) copied into the data folder
//   before the run: progress made in rooms that a script does not play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kScripts = fs::path(BRIMVALE_SOURCE_ROOT) / "tests/app/scripts";

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The text after `word` when `line` starts with it and a blank.
std::optional<std::string> after(const std::string& line, const std::string& word) {
    if (line.rfind(word, 0) != 0 || line.size() == word.size()) return std::nullopt;
    if (line[word.size()] != ' ' && line[word.size()] != '\t') return std::nullopt;
    return trimmed(line.substr(word.size()));
}

// ---- what a script expects ---------------------------------------------------

struct DumpExpectation {
    int line = 0;  // the `#expect` line
    json expected;
};

struct LogExpectation {
    int line = 0;
    std::string text;
};

struct Expectations {
    std::vector<DumpExpectation> dumps;
    std::vector<LogExpectation> log;
    std::vector<std::string> errors;  // mistakes in the script's own expectations
};

Expectations readExpectations(const std::string& name, const std::string& source) {
    Expectations result;
    const auto lines = linesOf(source);
    // The line of the latest `dump` that has no `#expect` yet.
    std::optional<int> openDump;
    const auto where = [&name](int line) { return name + ":" + std::to_string(line) + ": "; };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string line = trimmed(lines[i]);
        if (line.empty()) continue;
        if (const auto text = after(line, "#expect")) {
            if (!openDump) {
                result.errors.push_back(where(number) + "#expect follows no dump");
                continue;
            }
            const json parsed = json::parse(*text, nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object()) {
                result.errors.push_back(where(number) + "#expect needs one JSON object");
            } else {
                result.dumps.push_back({number, parsed});
            }
            openDump.reset();
        } else if (const auto logged = after(line, "#log")) {
            result.log.push_back({number, *logged});
        } else if (line.front() != '#') {
            if (openDump) result.errors.push_back(where(*openDump) + "dump without #expect");
            openDump.reset();
            if (line == "dump") openDump = number;
        }
    }
    if (openDump) result.errors.push_back(where(*openDump) + "dump without #expect");
    return result;
}

// ---- comparing ---------------------------------------------------------------

bool sameValue(const json& expected, const json& actual) {
    if (expected.is_number() && actual.is_number()) {
        const double e = expected.get<double>();
        const double a = actual.get<double>();
        return std::fabs(e - a) <= 1e-6 * std::max(1.0, std::fabs(e));
    }
    if (expected.is_array() && actual.is_array()) {
        if (expected.size() != actual.size()) return false;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (!sameValue(expected[i], actual[i])) return false;
        return true;
    }
    if (expected.is_object() && actual.is_object()) {
        if (expected.size() != actual.size()) return false;
        for (const auto& [key, value] : expected.items())
            if (!actual.contains(key) || !sameValue(value, actual[key])) return false;
        return true;
    }
    return expected == actual;
}

// What differs, or nothing when `actual` meets `expected`: objects as subsets,
// everything else whole.
std::optional<std::string> firstDifference(const json& expected, const json& actual, const std::string& path) {
    if (expected.is_object() && actual.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            const std::string at = path.empty() ? key : path + "." + key;
            if (!actual.contains(key)) return "\"" + at + "\" is missing";
            if (auto differs = firstDifference(value, actual[key], at)) return differs;
        }
        return std::nullopt;
    }
    if (sameValue(expected, actual)) return std::nullopt;
    return "\"" + path + "\": expected " + expected.dump() + ", got " + actual.dump();
}

// ---- running -----------------------------------------------------------------

struct Script {
    std::string name;  // the file name without ".script"
    fs::path file;
};

// Failures name the script, not the bytes of the parameter.
void PrintTo(const Script& script, std::ostream* out) { *out << script.file.filename().string(); }

std::vector<Script> allScripts() {
    std::vector<Script> scripts;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kScripts, error)) {
        if (entry.path().extension() == ".script") scripts.push_back({entry.path().stem().string(), entry.path()});
    }
    std::sort(scripts.begin(), scripts.end(), [](const Script& a, const Script& b) { return a.name < b.name; });
    return scripts;
}

struct Outcome {
    int status = -1;
    std::vector<std::string> out;
    std::vector<std::string> log;
};

std::string lastLines(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        text += "  " + lines[i] + "\n";
    return text;
}

class Playthrough : public ::testing::TestWithParam<Script> {
protected:
    Playthrough() {
        char pattern[] = "/tmp/brimvale-play-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        dir_ = made ? made : "/tmp";
        dataDir_ = dir_ / "data";
        fs::create_directories(dataDir_);
    }
    ~Playthrough() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // The seed's files, byte for byte, as a previous run would have left them.
    void seed(const fs::path& folder) const {
        if (!fs::is_directory(folder)) return;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) fs::copy_file(entry.path(), dataDir_ / entry.path().filename());
        }
    }

    Outcome play(const fs::path& script) const {
        const fs::path out = dir_ / "out.txt";
        const fs::path err = dir_ / "err.txt";
        const std::string command = "BRIMVALE_LANGUAGE=0 '" + std::string(BRIMVALE_EXE) + "' --headless --data-dir '" +
                                    dataDir_.string() + "' --script '" + script.string() + "' >'" + out.string() +
                                    "' 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        Outcome run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = linesOf(readAll(out));
        run.log = linesOf(readAll(err));
        return run;
    }

    fs::path dir_;
    fs::path dataDir_;
};

TEST_P(Playthrough, MeetsItsExpectations) {
    const Script& script = GetParam();
    const std::string fileName = script.file.filename().string();
    const Expectations expectations = readExpectations(fileName, readAll(script.file));
    for (const std::string& error : expectations.errors) ADD_FAILURE() << error;
    ASSERT_TRUE(expectations.errors.empty()) << "the script's own expectations are malformed";

    seed(kScripts / (script.name + ".seed"));
    const Outcome run = play(script.file);
    ASSERT_EQ(run.status, 0) << "the run stopped; the end of its log:\n" << lastLines(run.log, 15);

    // Standard output holds the dumps (and the answers of `host isJapan`).
    std::vector<std::string> dumps;
    for (const std::string& line : run.out)
        if (!line.empty() && line.front() == '{') dumps.push_back(line);
    ASSERT_EQ(dumps.size(), expectations.dumps.size()) << "dump lines printed versus dumps in the script";

    for (std::size_t i = 0; i < dumps.size(); ++i) {
        const DumpExpectation& expectation = expectations.dumps[i];
        const json actual = json::parse(dumps[i], nullptr, false);
        ASSERT_FALSE(actual.is_discarded()) << fileName << ":" << expectation.line << ": not JSON: " << dumps[i];
        if (const auto differs = firstDifference(expectation.expected, actual, "")) {
            FAIL() << fileName << ":" << expectation.line << ": " << *differs << "\nthe dump: " << dumps[i];
        }
    }

    std::size_t from = 0;
    for (const LogExpectation& expectation : expectations.log) {
        std::size_t at = from;
        while (at < run.log.size() && run.log[at] != expectation.text) ++at;
        if (at == run.log.size()) {
            FAIL() << fileName << ":" << expectation.line << ": no log line \"" << expectation.text
                   << "\" after log line " << from << "; the end of the log:\n"
                   << lastLines(run.log, 15);
        }
        from = at + 1;
    }
}

std::string testName(const ::testing::TestParamInfo<Script>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Playthrough);
INSTANTIATE_TEST_SUITE_P(Scripts, Playthrough, ::testing::ValuesIn(allScripts()), testName);

}  // namespace
