/*
 * Plays a text script against the running game. parseScript turns each line into a ScriptCommand
 * and checks everything that can be known without the game, such as argument counts, numbers and
 * names. ScriptRunner::run then executes the commands in order and stops at the first that fails.
 * Input goes through the director's touch dispatch and time passes only in fixed frames, so a
 * script acts on the game much as a player would. execute relies on the parser's checks: it
 * indexes numbers and dereferences lookups without testing them again.
 */
#include "app/ScriptRunner.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "Platform/NativeLauncher.h"
#include "app/GameProbe.h"
#include "app/StateDump.h"
#include "engine/backends/sdl/Offscreen.h"
#include "engine/platform/Backend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "platform/MovieRewardKit.h"

namespace app {
namespace {

// All scripted touches share one id, so a script plays a single finger: a "down" stays open until
// its "up".
constexpr int kTouchId = 0;

std::string_view trim(std::string_view s) {
    // Treating "\r" as blank lets scripts with Windows line ends parse.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The words of a line, split on blanks.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    // Runs of blanks count as one separator, so no empty words come out.
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

// What follows the first `skip` words, blanks around it removed.
std::string restAfterWords(std::string_view line, int skip) {
    // Works on the raw line and not on the split words, to keep the spacing inside the text: "type
    // a  b" with skip 1 gives "a  b" with both blanks.
    std::size_t i = 0;
    for (int w = 0; w < skip; ++w) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    }
    return std::string(trim(line.substr(std::min(i, line.size()))));
}

// "\n" stands for a line break and "\\" for a backslash.
std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Any other backslash, including one at the very end, is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            // Skips the second character of the pair, so an escaped backslash followed by "n"
            // yields a backslash and an "n", not a line break.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<float> number(const std::string& word) {
    if (word.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    // strtof also reads "inf" and "nan", which would make useless coordinates or times, so only
    // finite values pass. "12px" fails because the parse ends before the text does.
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> integer(const std::string& word) {
    if (word.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    // long can be wider than int, so the range is tested before the cast.
    if (errno != 0 || end != word.c_str() + word.size() || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// Collects one line's command while it is being checked. Once an error is set the helpers do
// nothing more, so parseScript can call them one after another without testing each result.
struct Parser {
    ScriptCommand command;
    std::vector<std::string> args;  // the words after the command
    std::optional<std::string> error;

    void fail(std::string message) {
        // The first message wins, since later ones may only follow from it.
        if (!error) error = std::move(message);
    }
    // Also false if an earlier check failed, so a true result means the arguments may be indexed.
    bool arity(std::size_t n, const char* usage) {
        if (args.size() != n) fail(std::string("expected \"") + usage + "\"");
        return !error;
    }
    // args[from..from+n) as numbers.
    void numbers(std::size_t from, std::size_t n, const char* usage) {
        // Needs at least from + n words in args; the callers check the count first.
        for (std::size_t i = from; i < from + n && !error; ++i) {
            const auto value = number(args[i]);
            if (!value) {
                fail("\"" + args[i] + "\" is not a number in \"" + usage + "\"");
            } else {
                command.numbers.push_back(*value);
            }
        }
    }
    // The last number is a duration.
    void duration(const char* usage) {
        if (!error && !command.numbers.empty() && command.numbers.back() < 0) {
            fail(std::string("a negative time in \"") + usage + "\"");
        }
    }
};

// Has to match the Host case in execute, whose last branch takes any other name for isJapan.
bool isHostFunction(const std::string& name) {
    return name == "executeCpp" || name == "provideIncentive" || name == "showFrameLayer" || name == "isJapan";
}

}  // namespace

int framesFor(double seconds) {
    // Written as a negation so that NaN, too, gives 0 frames.
    if (!(seconds > 0)) return 0;
    // A small allowance, so that 0.1 s is 6 frames and not 7.
    return static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
}

// All or nothing: the result holds either the whole script's commands or an error and no commands.
ParsedScript parseScript(std::string_view source) {
    ParsedScript result;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= source.size()) {
        // A last line without a line break gives npos, which min turns into the end of the source.
        const std::size_t end = std::min(source.find('\n', pos), source.size());
        const std::string_view rawLine = source.substr(pos, end - pos);
        pos = end + 1;
        // Blank lines and comments count too, so the number in a message matches the editor's.
        ++lineNumber;

        const std::string_view line = trim(rawLine);
        if (line.empty() || line.front() == '#') {
            if (end == source.size()) break;
            continue;
        }

        Parser p;
        p.command.line = lineNumber;
        // The trimmed line starts with a character that is not blank, so there is at least one
        // word and front() is valid.
        const auto all = words(line);
        const std::string& name = all.front();
        p.args.assign(all.begin() + 1, all.end());
        auto& c = p.command;

        if (name == "wait") {
            c.kind = CommandKind::Wait;
            if (p.arity(1, "wait S")) p.numbers(0, 1, "wait S");
            p.duration("wait S");
        } else if (name == "frames") {
            c.kind = CommandKind::Frames;
            if (p.arity(1, "frames N")) {
                const auto n = integer(p.args[0]);
                if (!n || *n < 0) {
                    p.fail("\"" + p.args[0] + "\" is not a frame count in \"frames N\"");
                } else {
                    c.count = *n;
                }
            }
        } else if (name == "tap") {
            // The number of words decides the form: a single one is a node path, even if it looks
            // like a number, so "tap 320" searches for a node.
            if (p.args.size() == 1) {
                c.kind = CommandKind::TapPath;
                c.word = p.args[0];
            } else {
                c.kind = CommandKind::TapAt;
                // arity puts quotes around the usage text, so the inner ones make the message
                // read: expected "tap X Y" or "tap PATH".
                if (p.arity(2, "tap X Y\" or \"tap PATH")) p.numbers(0, 2, "tap X Y");
            }
        } else if (name == "down" || name == "move" || name == "up") {
            c.kind = name == "down" ? CommandKind::Down : name == "move" ? CommandKind::Move : CommandKind::Up;
            const std::string usage = name + " X Y";
            if (p.arity(2, usage.c_str())) p.numbers(0, 2, usage.c_str());
        } else if (name == "drag") {
            if (p.args.size() == 4) {
                c.kind = CommandKind::DragPath;
                c.word = p.args[0];
                // args[0] is the path, so the numbers are stored as DX, DY and S at positions 0 to
                // 2, where the DragPath case reads them.
                p.numbers(1, 3, "drag PATH DX DY S");
                p.duration("drag PATH DX DY S");
            } else {
                c.kind = CommandKind::DragAt;
                if (p.arity(5, "drag X1 Y1 X2 Y2 S\" or \"drag PATH DX DY S")) p.numbers(0, 5, "drag X1 Y1 X2 Y2 S");
                p.duration("drag X1 Y1 X2 Y2 S");
            }
        } else if (name == "select") {
            c.kind = CommandKind::Select;
            if (p.arity(1, "select ITEM")) {
                const auto item = integer(p.args[0]);
                // Zero is refused as well, because it marks an empty slot.
                if (!item || *item <= 0) {
                    p.fail("\"" + p.args[0] + "\" is not an item id in \"select ITEM\"");
                } else {
                    c.count = *item;
                }
            }
        } else if (name == "type") {
            c.kind = CommandKind::Type;
            // "type" alone is valid and leaves the text empty; execute then just closes the text
            // box.
            c.text = unescape(restAfterWords(line, 1));
        } else if (name == "background" || name == "foreground" || name == "dump") {
            c.kind = name == "background" ? CommandKind::Background
                     : name == "foreground" ? CommandKind::Foreground
                                            : CommandKind::Dump;
            // The result can be ignored, as a wrong count is already recorded as the line's error.
            p.arity(0, name.c_str());
        } else if (name == "host") {
            c.kind = CommandKind::Host;
            if (p.args.empty() || !isHostFunction(p.args[0])) {
                p.fail("expected \"host executeCpp TEXT\", \"host provideIncentive\", \"host showFrameLayer\" or "
                       "\"host isJapan\"");
            } else {
                c.word = p.args[0];
                if (c.word == "executeCpp") {
                    // Two words are skipped here, "host" and the function's name.
                    c.text = unescape(restAfterWords(line, 2));
                } else {
                    p.arity(1, ("host " + c.word).c_str());
                }
            }
        } else if (name == "adkit") {
            c.kind = CommandKind::AdKit;
            if (p.arity(1, "adkit EVENT")) {
                // Checking the name now reports a typing error before the game starts and lets
                // execute dereference the same lookup.
                if (!platform::MovieRewardKit::eventByName(p.args[0])) {
                    p.fail("unknown kit event \"" + p.args[0] +
                           "\" (prepareSuccess, startPlaying, finishedPlaying, failedPlaying, adClose)");
                } else {
                    c.word = p.args[0];
                }
            }
        } else if (name == "screenshot") {
            c.kind = CommandKind::Screenshot;
            if (p.arity(1, "screenshot FILE")) c.word = p.args[0];
        } else {
            p.fail("unknown command \"" + name + "\"");
        }

        if (p.error) {
            result.error = ScriptError{lineNumber, *p.error};
            // Drops the good lines before the error, so that half a script is never played.
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(p.command));
        if (end == source.size()) break;
    }
    return result;
}

std::string formatScriptError(const std::string& scriptName, const ScriptError& error) {
    return scriptName + ":" + std::to_string(error.line) + ": " + error.message;
}

ScriptRunner::ScriptRunner(engine::Application& app, const GameProbe& probe, std::ostream& out)
    : app_(app), probe_(probe), out_(out) {}

// `error` is written only on failure, with the line the command came from.
int ScriptRunner::run(const std::vector<ScriptCommand>& commands, ScriptError& error) {
    for (const auto& command : commands) {
        if (auto message = execute(command)) {
            error = ScriptError{command.line, *message};
            return kExitScriptError;
        }
    }
    return kExitOk;
}

void ScriptRunner::frames(int n) {
    auto& director = engine::Director::instance();
    // The loop state is tested before each step, because a step may itself stop the loop. The
    // remaining frames are then dropped, not made up later.
    for (int i = 0; i < n; ++i) {
        // In the background (or while a movie plays) the frame loop stands still.
        if (!director.isLoopRunning()) return;
        director.step(kFrameSeconds);
    }
}

void ScriptRunner::touch(engine::TouchPhase phase, const engine::Vec2& point) {
    engine::Director::instance().dispatchTouch(phase, kTouchId, point);
}

void ScriptRunner::tap(const engine::Vec2& point) {
    touch(engine::TouchPhase::Began, point);
    // One frame between the two touches lets the game react to the press before the release. With
    // the loop stopped no frame passes, but both touches are still sent.
    frames(1);
    touch(engine::TouchPhase::Ended, point);
}

void ScriptRunner::drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) {
    // At least one step, so a drag of 0 s still passes a frame and sends one move, straight to the
    // end point.
    const int n = std::max(1, framesFor(seconds));
    touch(engine::TouchPhase::Began, from);
    for (int i = 1; i <= n; ++i) {
        frames(1);
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // The last move uses `to` itself, so rounding cannot leave the finger short of the end. A
        // drag of 0.5 s takes 30 steps; from x = 100 to 400, step 15 has t = 0.5 and x = 250.
        const engine::Vec2 at = i == n ? to : from + (to - from) * t;
        touch(engine::TouchPhase::Moved, at);
    }
    touch(engine::TouchPhase::Ended, to);
}

// Looks the path up in the scene running at this moment, so a command finds nodes that earlier
// commands brought up. Without a scene or a match the result is empty, and execute reports it.
std::optional<engine::Vec2> ScriptRunner::nodeCenter(const std::string& path) const {
    engine::Scene* scene = engine::Director::instance().runningScene();
    engine::Node* node = scene ? engine::findNodeByPath(scene, path) : nullptr;
    if (!node) return std::nullopt;
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

// Returns nothing on success and otherwise the message, to which run adds the line number.
std::optional<std::string> ScriptRunner::execute(const ScriptCommand& c) {
    // How many numbers there are depends on the kind of command. parseScript guarantees the count;
    // a command built by hand must supply it too.
    const auto& n = c.numbers;
    switch (c.kind) {
        case CommandKind::Wait: frames(framesFor(n[0])); break;
        case CommandKind::Frames: frames(c.count); break;
        case CommandKind::TapAt: tap({n[0], n[1]}); break;
        case CommandKind::TapPath: {
            const auto center = nodeCenter(c.word);
            if (!center) return "no visible node matches \"" + c.word + "\"";
            tap(*center);
            break;
        }
        case CommandKind::Down: touch(engine::TouchPhase::Began, {n[0], n[1]}); break;
        case CommandKind::Move: touch(engine::TouchPhase::Moved, {n[0], n[1]}); break;
        case CommandKind::Up: touch(engine::TouchPhase::Ended, {n[0], n[1]}); break;
        case CommandKind::DragAt: drag({n[0], n[1]}, {n[2], n[3]}, n[4]); break;
        case CommandKind::DragPath: {
            const auto center = nodeCenter(c.word);
            if (!center) return "no visible node matches \"" + c.word + "\"";
            // The centre is found once, before the press, so the path of the finger stays fixed
            // even if the node moves along with it.
            drag(*center, *center + engine::Vec2(n[0], n[1]), n[2]);
            break;
        }
        case CommandKind::Select: {
            const auto center = probe_.slotCenter(c.count);
            if (!center) return "item " + std::to_string(c.count) + " is in no inventory slot";
            // The item is chosen by touching its slot, not by setting a value, so the strip's own
            // touch handling decides what happens.
            tap(*center);
            break;
        }
        case CommandKind::Type: {
            engine::ui::TextInputBox* box = engine::ui::TextInputBox::activeBox();
            if (!box) return std::string("no text box is open");
            // Empty text is not inserted, but editing is still finished, so a bare "type" confirms
            // what the box already holds.
            if (!c.text.empty()) box->insertText(c.text);
            box->finishEditing();
            break;
        }
        case CommandKind::Background: app_.enteredBackground(); break;
        case CommandKind::Foreground: app_.enteringForeground(); break;
        case CommandKind::Host:
            if (c.word == "executeCpp") {
                executeCpp(c.text);
            } else if (c.word == "provideIncentive") {
                provideIncentive();
            } else if (c.word == "showFrameLayer") {
                showFrameLayer();
            } else {
                // Goes to the same stream as the dumps, so a reader sees the answers in script
                // order.
                out_ << "isJapan: " << (isJapan() ? "true" : "false") << std::endl;
            }
            break;
        case CommandKind::AdKit:
            platform::MovieRewardKit::fire(*platform::MovieRewardKit::eventByName(c.word));
            break;
        case CommandKind::Screenshot:
            // The window's picture, or (headless) the frame drawn offscreen now.
            if (!engine::sdl::saveScreenshot(c.word)) return "the screenshot \"" + c.word + "\" could not be written";
            break;
        case CommandKind::Dump: out_ << dumpState(probe_).dump() << std::endl; break;
    }
    return std::nullopt;
}

}  // namespace app
