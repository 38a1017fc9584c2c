/*
 * Turns the command line into one run of the game. runProgram parses the options and hands them to
 * run, which checks the script, sets the data folder, creates the game, gives the director a
 * window or headless backend and launches. One of three drivers then advances the director: the
 * script runner, the real-time window loop, or a fixed number of equal steps. The order of these
 * steps matters, and so does the order of the two guard objects in run, which clean up in reverse
 * order of declaration on every return after them.
 */
#include "app/App.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "Base/BrimvaleApp.h"
#include "app/GameProbe.h"
#include "app/ScriptRunner.h"
#include "engine/backends/sdl/Offscreen.h"
#include "engine/backends/sdl/WindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "platform/DesktopHost.h"

namespace app {
namespace {

// Accepts the text only if all of it is one number that is not negative; on failure `frames` keeps
// its old value. parseWindowSize uses it for both halves of a size.
bool parseFrameCount(const std::string& text, long& frames) {
    if (text.empty()) return false;
    // strtol sets errno on overflow but never clears it, so an old error would otherwise make a
    // good number fail.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // `end` stops at the first character that is not part of the number: "60fps" leaves it at the
    // "f", short of the text's end, and is refused.
    if (errno != 0 || end != text.c_str() + text.size() || value < 0) return false;
    frames = value;
    return true;
}

// "640x1136": two whole numbers from 1 to 16384.
bool parseWindowSize(const std::string& text, WindowSize& size) {
    // Splits at the first "x" only. "640x1136x2" leaves "1136x2" as the height, which
    // parseFrameCount refuses, as it does the empty half of "x1136".
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    long w = 0, h = 0;
    if (!parseFrameCount(text.substr(0, x), w) || !parseFrameCount(text.substr(x + 1), h)) return false;
    // Checked while the values are still long, so the casts to int below cannot lose anything.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    size = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

// Each step has the same length whatever the real time, so a run without a window does not depend
// on the machine's speed.
void stepFrames(long n) {
    auto& director = engine::Director::instance();
    for (long i = 0; i < n; ++i) director.step(kFrameSeconds);
}

// The window's frame loop: events, one frame of the measured (clamped) time,
// then a wait for the next frame interval. While the game has stopped the
// loop (the window is minimised) it only waits for events. `frames`: stop
// after that many frames; else when the window is closed. True when the
// player closed the window.
bool runWindowLoop(engine::sdl::WindowBackend& window, std::optional<long> frames) {
    using Clock = std::chrono::steady_clock;
    auto& director = engine::Director::instance();
    const double interval = director.frameInterval() > 0 ? director.frameInterval() : 1.0 / 60.0;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    // `last` measures how long a frame took; `next` is the moment the following one is due. They
    // are kept apart so that clamping the time step does not disturb the pacing.
    auto last = Clock::now();
    auto next = last;
    long count = 0;
    while (window.pollEvents()) {
        const auto now = Clock::now();
        // After a stall of 3 s the game advances by 0.1 s only; the rest of the time is dropped.
        const double dt = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, kMaxFrameSeconds);
        last = now;
        director.step(static_cast<float>(dt));
        // False tells run that the frame limit ended the loop and not the player, so the game is
        // not sent to the background.
        if (frames && ++count >= *frames) return false;
        if (!director.isLoopRunning()) {
            window.waitForEvents(100);
            // The time spent stopped must not count as lag, or the loop would rush through frames
            // on its return.
            next = Clock::now();
            continue;
        }
        // Advances from the previous due time and not from now, so delays do not add up: a frame
        // that ends 3 ms late shortens the next wait by 3 ms. Up to 100 ms behind, the loop simply
        // goes on without sleeping.
        next += step;
        const auto after = Clock::now();
        if (next > after) {
            std::this_thread::sleep_until(next);
        } else if (after - next > std::chrono::milliseconds(100)) {
            next = after;  // far behind: go on from now rather than rush to catch up
        }
    }
    return true;
}

}  // namespace

// Writes into `options` as it reads, so after a failure some fields may already be set. A repeated
// option overwrites the earlier value.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on to the value, so the main loop does not read it as an option. The next word
        // is taken as it is: "--script --headless" names a script called "--headless".
        const auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the line still wins over the
            // help.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir") {
            const std::string* dir = value("--data-dir");
            if (!dir) return false;
            // An empty folder would be indistinguishable from no option at all, since run tests
            // dataDir for emptiness.
            if (dir->empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            options.dataDir = *dir;
        } else if (arg == "--script") {
            const std::string* file = value("--script");
            if (!file) return false;
            options.script = *file;
        } else if (arg == "--frames") {
            const std::string* count = value("--frames");
            if (!count) return false;
            long frames = 0;
            if (!parseFrameCount(*count, frames)) {
                error = "--frames needs a whole number of frames, not \"" + *count + "\"";
                return false;
            }
            // Being optional, a count of 0 stays distinct from no count, which would mean the
            // default in a headless run.
            options.frames = frames;
        } else if (arg == "--window") {
            const std::string* text = value("--window");
            if (!text) return false;
            WindowSize size;
            if (!parseWindowSize(*text, size)) {
                error = "--window needs a size such as 640x1136, not \"" + *text + "\"";
                return false;
            }
            options.window = size;
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

// The frame count is inserted from kDefaultFrames, so that figure follows the constant; the other
// numbers in the text are written by hand.
std::string helpText() {
    return "usage: brimvale [--headless] [--data-dir DIR] [--script FILE] [--frames N] [--window WxH]\n"
           "\n"
           "  --headless       run without a window\n"
           "  --data-dir DIR   keep the saved tables and settings in DIR\n"
           "  --script FILE    play the commands of FILE (see docs/script.md), then exit\n"
           "  --frames N       run N frames and exit (after the script, if any): steps of\n"
           "                   1/60 s, or real-time frames when the window plays by itself\n"
           "  --window WxH     the window's size in pixels (default: 85 % of the screen's\n"
           "                   height); also the size of screenshots taken --headless\n"
           "  --help           show this text\n"
           "\n"
           "Without options the game opens its window and plays until the window is\n"
           "closed. Without --script and --frames a headless run plays " +
           std::to_string(kDefaultFrames) +
           " frames and exits.\n"
           "Settings from the environment: BRIMVALE_LANGUAGE (the phone's language code,\n"
           "9 for Japanese, default 0), BRIMVALE_DATA_DIR, BRIMVALE_RESOURCES, and the\n"
           "advertising accounts BRIMVALE_MOVIE_APP_ID, BRIMVALE_NATIVE_AD_API_KEY and\n"
           "BRIMVALE_NATIVE_AD_SPOT_ID (empty by default).\n"
           "\n"
           "Exit status: 0 when the run ends normally, 2 for bad options or a script error.\n";
}

int run(const Options& options, std::ostream& out, std::ostream& err) {
    // The script is read and checked before the game starts, so a broken
    // script changes no saved data.
    ParsedScript script;
    if (!options.script.empty()) {
        const auto source = engine::readFile(options.script);
        if (!source) {
            err << "brimvale: cannot read the script \"" << options.script << "\"" << std::endl;
            return kExitScriptError;
        }
        script = parseScript(*source);
        if (script.error) {
            err << formatScriptError(options.script, *script.error) << std::endl;
            return kExitScriptError;
        }
    }

    // Set before the game is created, so that saved data it opens from then on comes from this
    // folder.
    if (!options.dataDir.empty()) engine::Files::instance().setWritablePath(options.dataDir);
    if (options.window) engine::sdl::setOffscreenScreenshotSize(options.window->width, options.window->height);
    platform::DesktopHost::install();

    engine::Application* application = ::brimvaleMain();
    if (!application) {
        err << "brimvale: the game could not be created" << std::endl;
        return EXIT_FAILURE;
    }
    // The surface attributes are asked for before the window is made.
    application->requestSurfaceAttributes();

    auto& director = engine::Director::instance();
    // Borrowed: the director takes over the backend below. From there on null means a headless
    // run.
    engine::sdl::WindowBackend* window = nullptr;
    // Minimising the window sends the game to the background, restoring it brings it back.
    bool inBackground = false;
    if (!options.headless) {
        engine::sdl::WindowOptions windowOptions;
        // Without --window the defaults of WindowOptions stand.
        if (options.window) {
            windowOptions.width = options.window->width;
            windowOptions.height = options.window->height;
        }
        std::string why;
        std::unique_ptr<engine::sdl::WindowBackend> backend = engine::sdl::WindowBackend::open(windowOptions, why);
        if (!backend) {
            err << "brimvale: cannot open a window (" << why << "); --headless runs without one" << std::endl;
            return EXIT_FAILURE;
        }
        window = backend.get();
        window->setLifecycleHandlers(
            [application, &inBackground] {
                // Remembered so that closing a window while it is minimised does not send the game
                // to the background a second time. The handlers hold a reference to this local, so
                // they must not run once run has returned.
                inBackground = true;
                application->enteredBackground();
            },
            [application, &inBackground] {
                inBackground = false;
                application->enteringForeground();
            });
        director.setBackend(std::move(backend));
    } else {
        // Installed before the game starts, so that the music the title plays
        // at launch already reaches the device (which keeps its state).
        director.setBackend(engine::makeHeadlessBackend());
    }
    // The window closes last, after the nodes have gone.
    struct CloseWindowAtEnd {
        bool open;
        // Giving the director a headless backend makes it let go of the window. As the guard is
        // declared after inBackground, this happens while the variable the window's handlers refer
        // to still exists.
        ~CloseWindowAtEnd() {
            if (open) engine::Director::instance().setBackend(engine::makeHeadlessBackend());
        }
    } closeWindowAtEnd{window != nullptr};

    if (!application->launchFinished()) {
        err << "brimvale: the game did not start" << std::endl;
        return EXIT_FAILURE;
    }
    // The title is read after the launch, and only if there is a view to read it from.
    if (window && director.hasView()) window->setTitle(director.viewTitle());

    // Objects made between frames (by the script's commands) wait in the
    // release pool; the run ends like a frame does, with the pool drained.
    struct DrainAtEnd {
        // Declared after the window guard and therefore destroyed before it: the pooled objects go
        // while the window's backend is still in place.
        ~DrainAtEnd() { engine::ReleasePool::instance().drain(); }
    } drainAtEnd;

    int status = kExitOk;
    if (!options.script.empty()) {
        GameProbe probe;
        ScriptRunner runner(*application, probe, out);
        ScriptError error;
        status = runner.run(script.commands, error);
        // A failed command skips the extra frames, but both guards still run on this return.
        if (status != kExitOk) {
            err << formatScriptError(options.script, error) << std::endl;
            return status;
        }
        // Even with a window open these are fixed steps, not real-time frames.
        if (options.frames) stepFrames(*options.frames);
    } else if (window) {
        // Closing the window is how a player leaves; the game saves as it
        // does when a phone sends it away.
        if (runWindowLoop(*window, options.frames) && !inBackground) application->enteredBackground();
    } else {
        // The default of 600 frames is 10 s of game time.
        stepFrames(options.frames.value_or(kDefaultFrames));
    }
    return status;
}

int runProgram(int argc, char** argv) {
    // Skips the program name; with argc at 0 both ends of the range are equal and the list is
    // empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    Options options;
    std::string error;
    if (!parseOptions(args, options, error)) {
        std::cerr << "brimvale: " << error << "\n\n" << helpText();
        // Bad options share their exit status with script errors.
        return kExitScriptError;
    }
    if (options.help) {
        std::cout << helpText();
        return kExitOk;
    }
    return run(options, std::cout, std::cerr);
}

}  // namespace app
