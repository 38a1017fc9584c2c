/*
 * Reads text settings from the environment and turns one of them into a checked integer.
 */
#include "platform/Settings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/core/Log.h"

namespace platform {

std::string setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

int languageCodeSetting() {
    const std::string text = setting("BRIMVALE_LANGUAGE");
    if (text.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    const long code = std::strtol(text.c_str(), &end, 10);
    // strtol reports overflow only through errno, hence the reset above. An end pointer short of
    // the terminator rejects trailing characters: "9" gives 9, "9x" gives 0.
    if (errno != 0 || end == text.c_str() || *end != '\0' || code < INT_MIN || code > INT_MAX) {
        engine::log("BRIMVALE_LANGUAGE=\"%s\" is not a language code; using 0", text.c_str());
        return 0;
    }
    return static_cast<int>(code);
}

}  // namespace platform
