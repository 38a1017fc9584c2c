/*
 * Keeps a table of host functions keyed by class, method name and signature, and routes both call
 * forms through one lookup that also logs the call. The signature is part of the key, so one name
 * can carry several overloads side by side. The language code comes from a separate replaceable
 * callback that shares nothing with the table.
 */
#include "engine/platform/HostBridge.h"

namespace engine {
namespace {
// A function-local static is built on first use, so a provider can be installed even while other
// globals are still being initialised.
std::function<int()>& languageProvider() {
    static std::function<int()> provider;
    return provider;
}
}  // namespace

HostBridge& HostBridge::instance() {
    static HostBridge bridge;
    return bridge;
}

void HostBridge::registerMethod(const std::string& className, const std::string& method,
                                const std::string& signature, Method fn) {
    auto key = std::make_tuple(className, method, signature);
    if (fn) {
        methods_[std::move(key)] = std::move(fn);
    } else {
        // An empty function unregisters the key; later calls to it are recorded with found = false
        // and answer false.
        methods_.erase(key);
    }
}

void HostBridge::clear() { methods_.clear(); }

bool HostBridge::hasMethod(const std::string& className, const std::string& method,
                           const std::string& signature) const {
    return methods_.count(std::make_tuple(className, method, signature)) != 0;
}

void HostBridge::callVoid(const std::string& className, const std::string& method, const std::string& signature,
                          const std::vector<HostArg>& args) {
    invoke(className, method, signature, args);
}

bool HostBridge::callBool(const std::string& className, const std::string& method, const std::string& signature,
                          const std::vector<HostArg>& args) {
    return invoke(className, method, signature, args);
}

bool HostBridge::invoke(const std::string& className, const std::string& method, const std::string& signature,
                        const std::vector<HostArg>& args) {
    const auto it = methods_.find(std::make_tuple(className, method, signature));
    const bool found = it != methods_.end();
    // Recorded before the call, so calls a host method makes in turn follow it in the record.
    calls_.push_back(HostCall{className, method, signature, args, found});
    if (!found) return false;
    // A copy: the method may register or clear methods while it runs.
    const Method fn = it->second;
    return fn(args);
}

int currentLanguageCode() {
    const auto& provider = languageProvider();
    // With no provider installed the code is 0.
    return provider ? provider() : 0;
}

void setLanguageCodeProvider(std::function<int()> provider) { languageProvider() = std::move(provider); }

}  // namespace engine
