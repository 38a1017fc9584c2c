#include "app/App.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "Base/BrimvaleApp.h"
#include "app/GameProbe.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "platform/DesktopHost.h"

namespace app {
namespace {

bool parseFrameCount(const std::string& text, long& frames) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || value < 0) return false;
    frames = value;
    return true;
}

void stepFrames(long n) {
    auto& director = engine::Director::instance();
    for (long i = 0; i < n; ++i) director.step(kFrameSeconds);
}

}  // namespace

bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir") {
            const std::string* dir = value("--data-dir");
            if (!dir) return false;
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
            options.frames = frames;
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

std::string helpText() {
    return "usage: brimvale [--headless] [--data-dir DIR] [--script FILE] [--frames N]\n"
           "\n"
           "  --headless       run without a window (the only backend for now)\n"
           "  --data-dir DIR   keep the saved tables and settings in DIR\n"
           "  --script FILE    play the commands of FILE (see docs/script.md), then exit\n"
           "  --frames N       run N frames of 1/60 s and exit (after the script, if any)\n"
           "  --help           show this text\n"
           "\n"
           "Without --script and --frames a headless run plays " +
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

    if (!options.headless) engine::log("brimvale: no window backend yet; running headless");
    if (!options.dataDir.empty()) engine::Files::instance().setWritablePath(options.dataDir);
    platform::DesktopHost::install();

    engine::Application* application = ::brimvaleMain();
    if (!application) {
        err << "brimvale: the game could not be created" << std::endl;
        return EXIT_FAILURE;
    }
    application->requestSurfaceAttributes();
    if (!application->launchFinished()) {
        err << "brimvale: the game did not start" << std::endl;
        return EXIT_FAILURE;
    }

    // Objects made between frames (by the script's commands) wait in the
    // release pool; the run ends like a frame does, with the pool drained.
    struct DrainAtEnd {
        ~DrainAtEnd() { engine::ReleasePool::instance().drain(); }
    } drainAtEnd;

    int status = kExitOk;
    if (!options.script.empty()) {
        GameProbe probe;
        ScriptRunner runner(*application, probe, out);
        ScriptError error;
        status = runner.run(script.commands, error);
        if (status != kExitOk) {
            err << formatScriptError(options.script, error) << std::endl;
            return status;
        }
        if (options.frames) stepFrames(*options.frames);
    } else {
        stepFrames(options.frames.value_or(kDefaultFrames));
    }
    return status;
}

int runProgram(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    Options options;
    std::string error;
    if (!parseOptions(args, options, error)) {
        std::cerr << "brimvale: " << error << "\n\n" << helpText();
        return kExitScriptError;
    }
    if (options.help) {
        std::cout << helpText();
        return kExitOk;
    }
    return run(options, std::cout, std::cerr);
}

}  // namespace app
