#pragma once
// The desktop stand-in for the host activity. It offers every host method the
// game calls (NativeLauncher::hostMethods) on the engine's host bridge; each
// call writes one log line naming the method and its arguments, and the two
// questions (is a movie loaded, has it finished) answer false. It never opens
// a link, shows anything or runs a command.
//
// It also reports the phone's language code: $BRIMVALE_LANGUAGE, default 0.
#include <string>
#include <vector>

#include "engine/platform/HostBridge.h"

namespace platform {

class DesktopHost {
public:
    // Registers the methods and the language code (read once, now).
    static void install();
    // Removes the methods and the language code again.
    static void uninstall();

    // The log line of one call: `host: push("text", 8, 1)`. Texts are quoted
    // with \" \\ \n \r \t escaped, so a call is always one line.
    static std::string describeCall(const std::string& method, const std::vector<engine::HostArg>& args);
};

}  // namespace platform
