/*
 * Answers the game's host calls on the desktop by logging them. install walks
 * NativeLauncher::hostMethods and registers one handler per entry on the engine's host bridge,
 * each handler turning its arguments into a line through describeCall; it also hands the engine a
 * provider for the language code. uninstall walks the same list, so both must see the same names
 * and signatures for the handlers to be taken off again.
 */
#include "platform/DesktopHost.h"

#include "Platform/NativeLauncher.h"
#include "engine/core/Log.h"
#include "platform/Settings.h"

namespace platform {
namespace {

// Works byte by byte, which leaves UTF-8 text intact because the bytes of a multi-byte character
// never equal an ASCII one. A quote inside the text gains a backslash, so a"b comes out as "a\"b".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace

std::string DesktopHost::describeCall(const std::string& method, const std::vector<engine::HostArg>& args) {
    std::string line = "host: " + method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += ", ";
        if (const auto* text = std::get_if<std::string>(&args[i])) {
            line += quoted(*text);
        } else {
            // An argument that is not a string must hold an int: std::get throws for any other
            // alternative.
            line += std::to_string(std::get<int>(args[i]));
        }
    }
    line += ")";
    return line;
}

void DesktopHost::install() {
    auto& bridge = engine::HostBridge::instance();
    for (const auto& method : NativeLauncher::hostMethods()) {
        bridge.registerMethod(NativeLauncher::HOST_CLASS, method.name, method.signature,
                              [name = method.name](const std::vector<engine::HostArg>& args) {
                                  engine::logText(describeCall(name, args));
                                  // Nothing is ever loaded or watched on the desktop.
                                  return false;
                              });
    }
    const int language = languageCodeSetting();
    engine::setLanguageCodeProvider([language] { return language; });
}

void DesktopHost::uninstall() {
    auto& bridge = engine::HostBridge::instance();
    for (const auto& method : NativeLauncher::hostMethods()) {
        bridge.registerMethod(NativeLauncher::HOST_CLASS, method.name, method.signature, nullptr);
    }
    engine::setLanguageCodeProvider(nullptr);
}

}  // namespace platform
