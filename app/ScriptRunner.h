#pragma once
// The scripted runner: plays a script of commands against the running game,
// one fixed frame of 1/60 s at a time. docs/script.md describes the language.
//
// A script is parsed whole before it runs, so a malformed line stops it
// before anything happens; a command that cannot be carried out (a path that
// matches nothing, an item in no slot, no open text box) stops it where it
// stands. Either way the run ends with exit status 2 and one error line
// naming the script line.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Touch.h"

namespace engine {
class Application;
}

namespace app {

class GameProbe;

constexpr int kExitOk = 0;
constexpr int kExitScriptError = 2;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Whole frames that `seconds` of game time take, rounded up.
int framesFor(double seconds);

enum class CommandKind {
    Wait,        // wait S
    Frames,      // frames N
    TapAt,       // tap X Y
    TapPath,     // tap PATH
    Down,        // down X Y
    Move,        // move X Y
    Up,          // up X Y
    DragAt,      // drag X1 Y1 X2 Y2 S
    DragPath,    // drag PATH DX DY S
    Select,      // select ITEM
    Type,        // type TEXT
    Background,  // background
    Foreground,  // foreground
    Host,        // host NAME [TEXT]
    AdKit,       // adkit EVENT
    Screenshot,  // screenshot FILE
    Dump,        // dump
};

struct ScriptCommand {
    CommandKind kind = CommandKind::Dump;
    int line = 0;            // 1-based line in the script
    std::vector<float> numbers;  // coordinates, offsets and seconds, in the order written
    int count = 0;           // frames of `frames`, the item of `select`
    std::string word;        // PATH, host function, kit event or file
    std::string text;        // TEXT of `type` and of `host executeCpp`
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;  // the first malformed line
};

ParsedScript parseScript(std::string_view source);

// "<script>:<line>: <message>"
std::string formatScriptError(const std::string& scriptName, const ScriptError& error);

class ScriptRunner {
public:
    // `app` receives the life-cycle calls of `background` and `foreground`;
    // `out` receives the dump lines and the answers of `host isJapan`.
    ScriptRunner(engine::Application& app, const GameProbe& probe, std::ostream& out);

    // Runs the commands in order: kExitOk when all ran, else
    // kExitScriptError with `error` set.
    int run(const std::vector<ScriptCommand>& commands, ScriptError& error);

private:
    // Empty when the command ran, else the error message.
    std::optional<std::string> execute(const ScriptCommand& command);

    void frames(int n);
    void touch(engine::TouchPhase phase, const engine::Vec2& point);
    void tap(const engine::Vec2& point);
    void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds);
    std::optional<engine::Vec2> nodeCenter(const std::string& path) const;

    engine::Application& app_;
    const GameProbe& probe_;
    std::ostream& out_;
};

}  // namespace app
