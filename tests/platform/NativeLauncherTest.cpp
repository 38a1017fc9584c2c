/*
 * Checks both directions of the game's link with its host: launcher calls must reach the host
 * bridge with the expected method, signature and arguments, and functions the host calls must take
 * effect on the main thread. A table of operations drives the first two tests, once with a
 * recording host and once with none. The fixture's `received` holds what the host got and
 * `answers` what it replies, so tests clear or refill them between calls. The later tests run the
 * incoming functions, directly or from a second thread, and step frames where the work is expected
 * to wait.
 */
#include "Platform/NativeLauncher.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "Common/Hint.h"
#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "PlatformTestSupport.h"
#include "platform/MainThread.h"

namespace {

using engine::HostArg;
using platformtest::PlatformFixture;

// JNI signature of a host method that takes one string and returns nothing.
const std::string kText = "(Ljava/lang/String;)V";

// `label` appears in failure messages, while `method` is the name the host must see; the two can
// differ, as `cancel` reaches the host as `deletePush`.
struct Operation {
    const char* label;
    std::function<void()> call;
    std::string method;
    std::string signature;
    std::vector<HostArg> args;
};

// Every operation that reaches the host, with what the host must receive.
std::vector<Operation> hostOperations() {
    // Two rows expect something other than what the call suggests. `push(10, "hint", 0)` must
    // arrive as "hint", 8, 1, and the tweet row expects the English text because the fixture
    // leaves no language provider set.
    std::vector<Operation> ops = {
        {"jumpUrl", [] { NativeLauncher::jumpUrl("https://example.com/a"); }, "jumpUrl", kText,
         {std::string("https://example.com/a")}},
        {"showYSZC", [] { NativeLauncher::showYSZC(); }, "showYSZC", "()V", {}},
        {"showcxx", [] { NativeLauncher::showcxx(); }, "showcxx", "()V", {}},
        {"push", [] { NativeLauncher::push(10, "hint", 0); }, "push", "(Ljava/lang/String;II)V",
         {std::string("hint"), 8, 1}},
        {"cancel", [] { NativeLauncher::cancel(); }, "deletePush", "(I)V", {1}},
        {"showIntersAd", [] { NativeLauncher::showIntersAd(100); }, "showIntersAd", "()V", {}},
        {"showRewardedVideoAd", [] { NativeLauncher::showRewardedVideoAd(); }, "showRewardedVideoAd", "()V", {}},
        {"isLoadedRewardedVideoAd", [] { NativeLauncher::isLoadedRewardedVideoAd(); }, "isLoadedRewardedVideoAd",
         "()Z", {}},
        {"isFinishRewardedVideoAd", [] { NativeLauncher::isFinishRewardedVideoAd(); }, "isFinishRewardedVideoAd",
         "()Z", {}},
        {"openTweetDialog", [] { NativeLauncher::openTweetDialog(); }, "openTweetDialog", kText,
         {NativeLauncher::EN_TWEET_MESSAGE}},
        {"setupMovie", [] { NativeLauncher::setupMovie(); }, "setupMovie", "()V", {}},
        {"showMovie", [] { NativeLauncher::showMovie(); }, "showMovie", "()V", {}},
        {"otherApp", [] { NativeLauncher::otherApp(); }, "otherApp", "()V", {}},
        {"createBanner", [] { NativeLauncher::createBanner(); }, "createBanner", "()V", {}},
        {"showMoviePopup", [] { NativeLauncher::showMoviePopup(); }, "showMoviePopup", "()V", {}},
    };
    const std::function<void()> panels[] = {
        NativeLauncher::showPanelView1, NativeLauncher::showPanelView2, NativeLauncher::showPanelView3,
        NativeLauncher::showPanelView4, NativeLauncher::showPanelView5, NativeLauncher::showPanelView6,
        NativeLauncher::hidePanelView1, NativeLauncher::hidePanelView2, NativeLauncher::hidePanelView3,
        NativeLauncher::hidePanelView4, NativeLauncher::hidePanelView5, NativeLauncher::hidePanelView6,
    };
    // Static because each row keeps a `c_str()` pointer into this array as its label, and the rows
    // outlive this function. A plain local array would leave those labels dangling.
    static const std::string names[] = {"showPanelView1", "showPanelView2", "showPanelView3", "showPanelView4",
                                        "showPanelView5", "showPanelView6", "hidePanelView1", "hidePanelView2",
                                        "hidePanelView3", "hidePanelView4", "hidePanelView5", "hidePanelView6"};
    // Names and functions are paired by index, so both arrays must keep the same order and length:
    // index 6 is `hidePanelView1` in each.
    for (int i = 0; i < 12; ++i) ops.push_back({names[i].c_str(), panels[i], names[i], "()V", {}});
    return ops;
}

// Gives these tests their own suite name. Every test gets a fresh fixture, whose constructor
// empties the bridge and removes the language provider.
class Launcher : public PlatformFixture {};

TEST_F(Launcher, EachOperationCallsItsHostMethodWithItsSignatureAndArguments) {
    installRecordingHost();
    for (const Operation& op : hostOperations()) {
        // Emptied per operation, so a size of one proves that this call reached the host exactly
        // once. The size check is an ASSERT because the lines after it index the first record.
        received.clear();
        op.call();
        ASSERT_EQ(received.size(), 1u) << op.label;
        EXPECT_EQ(received[0].method, op.method) << op.label;
        EXPECT_EQ(received[0].signature, op.signature) << op.label;
        EXPECT_EQ(received[0].args, op.args) << op.label;
        // The recorded entries carry no class name, so it is read from the bridge's own call log,
        // whose last entry is the call just made.
        EXPECT_EQ(engine::HostBridge::instance().calls().back().className, NativeLauncher::HOST_CLASS) << op.label;
    }
}

TEST_F(Launcher, WithoutAHostEveryOperationReturnsAtOnceAndTheQuestionsAnswerFalse) {
    // No host method is registered here, so each call has to come back without one.
    for (const Operation& op : hostOperations()) op.call();
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
    // The bridge logs a call even when no method is registered for it, and marks it as not found.
    for (const engine::HostCall& call : engine::HostBridge::instance().calls()) {
        EXPECT_FALSE(call.found) << call.method;
    }
    // The operations that do nothing here never reach the bridge.
    const std::size_t before = engine::HostBridge::instance().calls().size();
    NativeLauncher::showFooterBanner();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::showHeaderBanner();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::setupNotification();
    EXPECT_TRUE(NativeLauncher::getCGRectArray(1, 2, 3, 4).empty());
    EXPECT_EQ(NativeLauncher::getScreenSize(), engine::Size(0, 0));
    // An unchanged count covers the two queries above as well: they give an empty array and a zero
    // size without asking the host.
    EXPECT_EQ(engine::HostBridge::instance().calls().size(), before);
}

TEST_F(Launcher, TheQuestionsPassTheHostsAnswerOn) {
    installRecordingHost();
    // The recording host looks its answers up at call time, so they can be swapped after
    // installation. Each question is asked once for true and once for false, with the other set to
    // the opposite, which would expose a mix-up between the two.
    answers = {{"isLoadedRewardedVideoAd", true}, {"isFinishRewardedVideoAd", false}};
    EXPECT_TRUE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
    answers = {{"isLoadedRewardedVideoAd", false}, {"isFinishRewardedVideoAd", true}};
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_TRUE(NativeLauncher::isFinishRewardedVideoAd());
}

TEST_F(Launcher, PushAlwaysSendsTheMessageThenEightAndOne) {
    installRecordingHost();
    // The first and last numbers vary, including a negative one and a pair equal to what is sent,
    // to show that neither reaches the host. The messages cover an empty string and non-ASCII text
    // with a line break.
    const struct {
        int first;
        std::string message;
        int last;
    } cases[] = {{10, "床上的鸟笼里关着一只小鸟。\n点一下小鸟", 0}, {0, "x", 99}, {-5, "", 8}, {8, "same", 1}};
    for (const auto& c : cases) {
        received.clear();
        NativeLauncher::push(c.first, c.message, c.last);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].args, (std::vector<HostArg>{c.message, 8, 1})) << c.first << "/" << c.last;
    }
}

TEST_F(Launcher, TheShareTextIsJapaneseOnlyForLanguageCodeNine) {
    installRecordingHost();
    // Codes around and resembling 9 (8, 10, -9, 90) rule out a range, sign or prefix match.
    const struct {
        int code;
        bool japanese;
    } cases[] = {{0, false}, {8, false}, {9, true}, {10, false}, {-9, false}, {90, false}, {1, false}};
    for (const auto& c : cases) {
        // The code is captured by value, so the provider does not depend on the loop variable. It
        // stays set until the next case replaces it or the fixture is destroyed.
        engine::setLanguageCodeProvider([code = c.code] { return code; });
        received.clear();
        NativeLauncher::openTweetDialog();
        ASSERT_EQ(received.size(), 1u);
        const auto& expected = c.japanese ? NativeLauncher::TWEET_MESSAGE : NativeLauncher::EN_TWEET_MESSAGE;
        EXPECT_EQ(received[0].args, std::vector<HostArg>{expected}) << c.code;
        EXPECT_EQ(isJapan(), c.japanese) << c.code;
    }
    // If both texts were equal, the comparisons above could not tell which one was chosen.
    EXPECT_NE(NativeLauncher::TWEET_MESSAGE, NativeLauncher::EN_TWEET_MESSAGE);
}

TEST_F(Launcher, WithoutALanguageProviderThePhoneIsNotJapanese) { EXPECT_FALSE(isJapan()); }

TEST_F(Launcher, ExecuteCppLogsTheTextAtOnceOnTheMainThread) {
    // The percent sign and the quotes must come through literally, and no frame is stepped before
    // the check.
    executeCpp("hello from the host: 100% \"done\"");
    EXPECT_TRUE(h.logged("hello from the host: 100% \"done\""));
}

TEST_F(Launcher, ExecuteCppFromAnotherThreadIsLoggedOnTheMainThreadAtTheNextFrame) {
    // Marks the test's own thread as the main one, so the thread started below counts as foreign.
    platform::setMainThread();
    std::thread host([] { executeCpp("sent from the host thread"); });
    // Joining first means `executeCpp` has already returned when the log is checked; a missing
    // line then shows that it was deferred, not that the thread was slow.
    host.join();
    EXPECT_FALSE(h.logged("sent from the host thread"));
    h.frames(1);
    EXPECT_EQ(h.countLogged("sent from the host thread"), 1u);
}

// Both hints start closed, and `writeTables` sets every item and condition flag to 0, so row 3000
// is the one expected to be opened first.
const char* const kHints =
    "id,text,conditionId,conditionKey,isOpen\n"
    "3000,放小鸟出来。,2006,isComplate,0\n"
    "3001,拉毛线。,1001,isGet,0";

TEST_F(Launcher, ProvideIncentiveOpensTheCurrentHintAndSaves) {
    writeTables(kHints);
    startScene();
    provideIncentive();
    Hint* first = Hint::createWithId("3000");
    Hint* second = Hint::createWithId("3001");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isOpen());
    EXPECT_FALSE(second->isOpen());
    // The saved copy is read from the data folder, not from the packaged folder the table came
    // from. A missing file becomes an empty string, so the search below fails instead of the read.
    // The row must now end in 1 where the input had 0.
    const std::string saved = engine::readFile(h.dataDir() + "Hint_1.5.1.csv").value_or("");
    EXPECT_NE(saved.find("3000,放小鸟出来。,2006,isComplate,1"), std::string::npos) << saved;
}

TEST_F(Launcher, ProvideIncentiveFromAnotherThreadWaitsForTheMainThread) {
    writeTables(kHints);
    startScene();
    platform::setMainThread();
    std::thread host([] { provideIncentive(); });
    host.join();
    // The hint is looked up again for each check, before and after the frame that runs the
    // deferred work.
    EXPECT_FALSE(Hint::createWithId("3000")->isOpen());
    h.frames(1);
    EXPECT_TRUE(Hint::createWithId("3000")->isOpen());
}

TEST_F(Launcher, ShowFrameLayerTwicePutsTwoMessageBoxesOnTheCurrentLayerOneAboveTheOther) {
    Orvek::Scene* root = startScene();
    showFrameLayer();
    showFrameLayer();
    const auto boxes = childrenOf<FrameLayer>(root);
    ASSERT_EQ(boxes.size(), 2u);
    for (FrameLayer* box : boxes) {
        EXPECT_EQ(box->localZOrder(), FrameLayer::Z_ORDER);
        EXPECT_EQ(box->getType(), FrameLayer::SINGLE);
        ASSERT_NE(box->getText(), nullptr);
        EXPECT_EQ(box->getText()->string(), MessageConstants::FrameLayer::NOT_HINT_MOVIE);
    }
    // Both boxes share one z order, so arrival order decides which is drawn on top: the second
    // call's box.
    EXPECT_LT(boxes[0]->orderOfArrival(), boxes[1]->orderOfArrival());
}

TEST_F(Launcher, ShowFrameLayerBeforeTheFirstSceneDoesNotFail) {
    // Precondition of the test: no scene has been started, so there is no layer to put a box on.
    ASSERT_EQ(SceneManager::getInstance()->currentLayer, nullptr);
    showFrameLayer();
    // Frames are stepped so that work deferred by the call would also run without a layer.
    h.frames(2);
    EXPECT_EQ(SceneManager::getInstance()->currentLayer, nullptr);
}

}  // namespace
