#pragma once
// The bridge to the host activity: static host methods looked up by class,
// name and signature ("(Ljava/lang/String;II)V", "()Z"), called with text and
// int arguments. A method that is not registered does nothing and answers
// false. Every call is recorded (for tests and the desktop host's log).
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace engine {

using HostArg = std::variant<std::string, int>;

struct HostCall {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<HostArg> args;
    bool found = false;
};

class HostBridge {
public:
    // Returns the boolean result for "()Z" methods; ignored for void ones.
    using Method = std::function<bool(const std::vector<HostArg>& args)>;

    static HostBridge& instance();

    void registerMethod(const std::string& className, const std::string& method,
                        const std::string& signature, Method fn);
    void clear();
    bool hasMethod(const std::string& className, const std::string& method, const std::string& signature) const;

    void callVoid(const std::string& className, const std::string& method, const std::string& signature,
                  const std::vector<HostArg>& args = {});
    bool callBool(const std::string& className, const std::string& method, const std::string& signature,
                  const std::vector<HostArg>& args = {});

    const std::vector<HostCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    HostBridge() = default;
    bool invoke(const std::string& className, const std::string& method, const std::string& signature,
                const std::vector<HostArg>& args);
    std::map<std::tuple<std::string, std::string, std::string>, Method> methods_;
    std::vector<HostCall> calls_;
};

// The phone's language code (9 = Japanese). The platform layer installs the provider.
int currentLanguageCode();
void setLanguageCodeProvider(std::function<int()> provider);

}  // namespace engine
