#pragma once
// The brimvale executable: options, start-up of the game through its native
// start-up entry, and the frame loop: in a window at the frame interval with
// the measured time of each frame, or headless as fast as it can with fixed
// frames of 1/60 s.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Headless runs without --frames and --script stop after this many frames.
constexpr long kDefaultFrames = 600;
// A window frame never advances the game by more than this (a stall, a drag
// of the window), so that no timed step is skipped over.
constexpr double kMaxFrameSeconds = 0.1;

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct Options {
    bool help = false;
    bool headless = false;
    std::string dataDir;
    std::string script;
    std::optional<long> frames;
    // --window WxH: the window's size, and the size of screenshots drawn offscreen.
    std::optional<WindowSize> window;
};

// The arguments after the program name. False with `error` set when they
// cannot be understood.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

std::string helpText();

// Starts the game and runs it as the options say; the exit status.
// `out` receives the script's dump lines, `err` the runner's error lines.
int run(const Options& options, std::ostream& out, std::ostream& err);

// The whole program.
int runProgram(int argc, char** argv);

}  // namespace app
