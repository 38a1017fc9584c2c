/*
 * Checks the registry that maps a class name, method name and signature to a C++ callback, and the
 * record it keeps of the calls made through it. Each test builds a PlatformState first, which
 * clears the shared HostBridge's methods and calls as well as the language provider, so indexes
 * into calls() start at zero. The tests then register lambdas, call them through callBool or
 * callVoid, and compare the answers with the record. The last test leaves the registry aside and
 * reads the language code from a replaceable provider function.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace basetest;
using engine::HostArg;
using engine::HostBridge;

namespace {

constexpr const char* kHost = "org/brimvale/app/HostActivity";

TEST(HostBridge, MissingMethodsDoNothingAndAnswerFalse) {
    PlatformState state;
    HostBridge& bridge = HostBridge::instance();
    bool ran = false;
    // The lambda refers to a local and stays registered until the bridge is next cleared, which
    // the following PlatformState does. It must not be called once this test has returned.
    bridge.registerMethod(kHost, "isLoadedRewardedVideoAd", "()Z", [&](const std::vector<HostArg>&) {
        ran = true;
        return true;
    });
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
    };
    // Any part of the key that differs makes it another method.
    const Case cases[] = {
        {kHost, "isFinishRewardedVideoAd", "()Z"},
        {kHost, "isLoadedRewardedVideoAd", "()V"},
        {"org/brimvale/app/Other", "isLoadedRewardedVideoAd", "()Z"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(bridge.hasMethod(c.className, c.method, c.signature)) << c.method << c.signature;
        EXPECT_FALSE(bridge.callBool(c.className, c.method, c.signature)) << c.method << c.signature;
        bridge.callVoid(c.className, c.method, c.signature, {std::string("x"), 1});
    }
    EXPECT_FALSE(ran);
    // hasMethod leaves no record, while callBool and callVoid leave one each even if nothing was
    // found: 3 cases with 2 calls make 6.
    ASSERT_EQ(bridge.calls().size(), 6u);
    for (const auto& call : bridge.calls()) EXPECT_FALSE(call.found);
    // Index 0 is the first case's callBool, made without arguments; index 1 is its callVoid.
    EXPECT_EQ(bridge.calls()[1].args, (std::vector<HostArg>{std::string("x"), 1}));
}

TEST(HostBridge, RegisteredMethodsReceiveTheirArgumentsAndAnswer) {
    PlatformState state;
    HostBridge& bridge = HostBridge::instance();
    std::vector<HostArg> pushed;
    bridge.registerMethod(kHost, "push", "(Ljava/lang/String;II)V", [&](const std::vector<HostArg>& args) {
        pushed = args;
        return false;
    });
    bool loaded = false;
    bridge.registerMethod(kHost, "isLoadedRewardedVideoAd", "()Z",
                          [&](const std::vector<HostArg>&) { return loaded; });

    bridge.callVoid(kHost, "push", "(Ljava/lang/String;II)V", {std::string("ヒント"), 8, 1});
    EXPECT_EQ(pushed, (std::vector<HostArg>{std::string("ヒント"), 8, 1}));
    EXPECT_FALSE(bridge.callBool(kHost, "isLoadedRewardedVideoAd", "()Z"));
    // The callback captured the variable by reference, so the existing registration now gives the
    // new answer.
    loaded = true;
    EXPECT_TRUE(bridge.callBool(kHost, "isLoadedRewardedVideoAd", "()Z"));

    ASSERT_EQ(bridge.calls().size(), 3u);
    EXPECT_EQ(bridge.calls()[0].method, "push");
    EXPECT_EQ(bridge.calls()[0].signature, "(Ljava/lang/String;II)V");
    EXPECT_EQ(bridge.calls()[0].className, kHost);
    EXPECT_EQ(bridge.calls()[0].args, pushed);
    EXPECT_TRUE(bridge.calls()[2].found);

    // A new registration replaces the old one; an empty one removes it; clear removes all.
    bridge.registerMethod(kHost, "isLoadedRewardedVideoAd", "()Z", [](const std::vector<HostArg>&) { return false; });
    EXPECT_FALSE(bridge.callBool(kHost, "isLoadedRewardedVideoAd", "()Z"));
    bridge.registerMethod(kHost, "isLoadedRewardedVideoAd", "()Z", {});
    EXPECT_FALSE(bridge.hasMethod(kHost, "isLoadedRewardedVideoAd", "()Z"));
    bridge.clear();
    EXPECT_FALSE(bridge.hasMethod(kHost, "push", "(Ljava/lang/String;II)V"));
    bridge.clearCalls();
    EXPECT_TRUE(bridge.calls().empty());
}

TEST(HostBridge, AMethodMayCallTheBridgeAndChangeItsRegistry) {
    PlatformState state;
    HostBridge& bridge = HostBridge::instance();
    bridge.registerMethod(kHost, "outer", "()Z", [&](const std::vector<HostArg>&) {
        // The bridge has to keep this callback alive past its own removal, because the body still
        // uses its captured reference afterwards.
        bridge.clear();  // drops the method that is running
        bridge.callVoid(kHost, "inner", "()V");
        return true;
    });
    EXPECT_TRUE(bridge.callBool(kHost, "outer", "()Z"));
    // The unregistered inner call is recorded too. With outer at index 0, a call must be recorded
    // before its callback runs, and clear() must leave the record alone.
    ASSERT_EQ(bridge.calls().size(), 2u);
    EXPECT_EQ(bridge.calls()[0].method, "outer");
    EXPECT_EQ(bridge.calls()[1].method, "inner");
}

TEST(HostBridge, LanguageCodeComesFromTheProvider) {
    PlatformState state;
    EXPECT_EQ(engine::currentLanguageCode(), 0);
    engine::setLanguageCodeProvider([] { return 9; });
    EXPECT_EQ(engine::currentLanguageCode(), 9);
    // An empty provider is valid and brings back the default code 0.
    engine::setLanguageCodeProvider({});
    EXPECT_EQ(engine::currentLanguageCode(), 0);
}

}  // namespace
