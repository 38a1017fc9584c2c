#include "platform/DesktopHost.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "PlatformTestSupport.h"

namespace {

using engine::HostArg;
using platform::DesktopHost;
using platformtest::PlatformFixture;

// Takes the host out of the shared bridge and unsets the variable, since both are process-wide and
// would reach later tests.
class Desktop : public PlatformFixture {
protected:
    ~Desktop() override {
        DesktopHost::uninstall();
        unsetenv("BRIMVALE_LANGUAGE");
    }
};

TEST_F(Desktop, OffersEveryHostMethodAndLogsOneLinePerCall) {
    DesktopHost::install();
    auto& bridge = engine::HostBridge::instance();
    // Walks the launcher's own list, so a method added there without a desktop counterpart fails
    // here.
    for (const auto& m : NativeLauncher::hostMethods()) {
        EXPECT_TRUE(bridge.hasMethod(NativeLauncher::HOST_CLASS, m.name, m.signature)) << m.name;
    }
    h.clearLog();
    NativeLauncher::push(10, "第一行\n第二行", 0);
    NativeLauncher::cancel();
    NativeLauncher::hidePanelView2();
    // The launcher's push(10, text, 0) arrives as (text, 8, 1): the text moves to the front and
    // both numbers change. cancel() arrives as deletePush(1).
    EXPECT_EQ(h.countLogged("host: push(\"第一行\\n第二行\", 8, 1)"), 1u);
    EXPECT_EQ(h.countLogged("host: deletePush(1)"), 1u);
    EXPECT_EQ(h.countLogged("host: hidePanelView2()"), 1u);
    for (const std::string& line : h.logLines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(Desktop, AnswersFalseToBothQuestionsSoNoMovieIsEverGranted) {
    DesktopHost::install();
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
    EXPECT_TRUE(h.logged("host: isLoadedRewardedVideoAd()"));
    // The false came from an installed method. A missing one would also give false, but would be
    // recorded as not found.
    for (const auto& call : engine::HostBridge::instance().calls()) EXPECT_TRUE(call.found) << call.method;
}

TEST_F(Desktop, DescribesCallsOnOneLineWithTextsQuoted) {
    const struct {
        std::string method;
        std::vector<HostArg> args;
        std::string line;
    } cases[] = {
        {"showYSZC", {}, "host: showYSZC()"},
        {"deletePush", {1}, "host: deletePush(1)"},
        {"push", {std::string("a\nb"), 8, 1}, "host: push(\"a\\nb\", 8, 1)"},
        {"jumpUrl", {std::string("say \"hi\"\\ \r\t")}, "host: jumpUrl(\"say \\\"hi\\\"\\\\ \\r\\t\")"},
        {"push", {std::string(), -2, 0}, "host: push(\"\", -2, 0)"},
    };
    // Needs no installed host. Quotes, backslashes and control characters are escaped, so an
    // argument can't end its own quotes or break the line; numbers stay bare.
    for (const auto& c : cases) EXPECT_EQ(DesktopHost::describeCall(c.method, c.args), c.line);
}

TEST_F(Desktop, TheLanguageCodeComesFromTheEnvironment) {
    const struct {
        const char* value;  // null: unset
        int code;
        bool warned;
    } cases[] = {{nullptr, 0, false}, {"9", 9, false}, {"0", 0, false}, {"17", 17, false},
                 {"ja", 0, true},     {"9x", 0, true}, {"", 0, false}};
    // A value must be a number from end to end: "9x" gives 0 with a warning, not 9. An empty value
    // counts as unset and gives no warning.
    for (const auto& c : cases) {
        if (c.value) {
            setenv("BRIMVALE_LANGUAGE", c.value, 1);
        } else {
            unsetenv("BRIMVALE_LANGUAGE");
        }
        h.clearLog();
        // Installed again in each round without an uninstall between, so repeated installs must
        // work and follow the current value.
        DesktopHost::install();
        EXPECT_EQ(engine::currentLanguageCode(), c.code) << (c.value ? c.value : "(unset)");
        EXPECT_EQ(isJapan(), c.code == 9);
        EXPECT_EQ(h.logged("BRIMVALE_LANGUAGE"), c.warned) << (c.value ? c.value : "(unset)");
    }
}

TEST_F(Desktop, UninstallTakesEveryMethodAway) {
    DesktopHost::install();
    DesktopHost::uninstall();
    for (const auto& m : NativeLauncher::hostMethods()) {
        EXPECT_FALSE(engine::HostBridge::instance().hasMethod(NativeLauncher::HOST_CLASS, m.name, m.signature));
    }
}

}  // namespace
