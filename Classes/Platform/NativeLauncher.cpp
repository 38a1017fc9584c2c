/*
 * Turns each game request into a call of a static method on the host activity, and brings the
 * host's own calls back into the game. Outgoing operations are thin wrappers: callHost sends a
 * command with its arguments, askHost fetches a yes or no, and both name the same host class.
 * Incoming calls that touch the engine or game objects are handed to the main thread before they
 * do anything. The method table is kept separately from the wrappers, so the two have to be
 * changed together.
 */
#include "Platform/NativeLauncher.h"

#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "Manager/ProgressManager.h"
#include "engine/core/Log.h"
#include "engine/platform/HostBridge.h"
#include "platform/MainThread.h"

namespace {

// Host method descriptors.
const char* const kVoid = "()V";
const char* const kBool = "()Z";
const char* const kText = "(Ljava/lang/String;)V";
// A string followed by two ints, so an argument list sent with it must hold exactly these three in
// this order.
const char* const kTextIntInt = "(Ljava/lang/String;II)V";
const char* const kInt = "(I)V";

// What push always hands the host after the message, and what cancel passes.
constexpr int kPushDelay = 8;
// Shared by push and cancel; if the two sent different numbers, cancel would no longer name the
// notification that push scheduled.
constexpr int kPushTag = 1;

constexpr int kJapanese = 9;

// The signature and the arguments are passed side by side and nothing here compares them, so each
// caller must keep their number, order and types in step. Leaving out args suits the methods with
// an empty parameter list.
void callHost(const std::string& method, const char* signature, const std::vector<engine::HostArg>& args = {}) {
    engine::HostBridge::instance().callVoid(NativeLauncher::HOST_CLASS, method, signature, args);
}

// For questions without parameters only, as the signature is fixed to kBool.
bool askHost(const std::string& method) {
    return engine::HostBridge::instance().callBool(NativeLauncher::HOST_CLASS, method, kBool);
}

}  // namespace

// Written with slashes, as JNI looks classes up, not with the dots of Java source. It has to
// follow the host class if that is moved or renamed.
const std::string NativeLauncher::HOST_CLASS = "org/brimvale/game/HostActivity";

const std::string NativeLauncher::TWEET_MESSAGE =
    "https://example.com/store/ios/brimvale\n"
    "https://example.com/store/android/brimvale\n"
    "【脱出ゲーム Brimvale】\n"
    "カモメの集まる小さな家から抜け出そう！\n"
    "#brimvale";

const std::string NativeLauncher::EN_TWEET_MESSAGE =
    "https://example.com/store/ios/brimvale\n"
    "https://example.com/store/android/brimvale\n"
    "Find your way out of a small house where the gulls gather.";

const std::string NativeLauncher::Url::ABOUT_AS = "https://example.com/store/developer/brimvale-studio";
const std::string NativeLauncher::Url::TWITTER = "https://example.com/social/brimvale-studio";
const std::string NativeLauncher::Url::APP_1 = "https://example.com/store/app/brimvale";
const std::string NativeLauncher::Url::APP_2 = "https://example.com/store/app/studio-game-2";
const std::string NativeLauncher::Url::APP_3 = "https://example.com/store/app/studio-game-3";
const std::string NativeLauncher::Url::APP_4 = "https://example.com/store/app/studio-game-4";
const std::string NativeLauncher::Url::APP_5 = "https://example.com/store/app/studio-game-5";
const std::string NativeLauncher::Url::APP_6 = "https://example.com/store/app/studio-game-6";
const std::string NativeLauncher::Url::APP_7 = "https://example.com/store/app/studio-game-7";
const std::string NativeLauncher::Url::APP_8 = "https://example.com/store/app/studio-game-8";
const std::string NativeLauncher::Url::APP_9 = "https://example.com/store/app/studio-game-9";
const std::string NativeLauncher::Url::APP_10 = "https://example.com/store/app/studio-game-10";
const std::string NativeLauncher::Url::APP_11 = "https://example.com/store/app/studio-game-11";
const std::string NativeLauncher::Url::APP_12 = "https://example.com/store/app/studio-game-12";
const std::string NativeLauncher::Url::APP_13 = "https://example.com/store/app/studio-game-13";

// Built on the first call and kept until the process ends, so the returned reference stays valid.
// The list holds 27 entries: 5 here, 12 panel methods from the loops and 10 in the closing block.
// The wrappers below do not consult it, so a new host call needs an entry here with the same name
// and signature as its wrapper.
const std::vector<NativeLauncher::HostMethod>& NativeLauncher::hostMethods() {
    static const std::vector<HostMethod> methods = [] {
        std::vector<HostMethod> list = {
            {"jumpUrl", kText, false},
            {"showYSZC", kVoid, false},
            {"showcxx", kVoid, false},
            {"push", kTextIntInt, false},
            {"deletePush", kInt, false},
        };
        // The names are composed, for example n = 3 gives showPanelView3, and must equal the
        // literals in the panel wrappers below.
        for (int n = 1; n <= 6; ++n) list.push_back({"showPanelView" + std::to_string(n), kVoid, false});
        for (int n = 1; n <= 6; ++n) list.push_back({"hidePanelView" + std::to_string(n), kVoid, false});
        const std::vector<HostMethod> rest = {
            {"showIntersAd", kVoid, false},
            {"showRewardedVideoAd", kVoid, false},
            {"isLoadedRewardedVideoAd", kBool, true},
            {"isFinishRewardedVideoAd", kBool, true},
            {"openTweetDialog", kText, false},
            {"setupMovie", kVoid, false},
            {"showMovie", kVoid, false},
            {"otherApp", kVoid, false},
            {"createBanner", kVoid, false},
            {"showMoviePopup", kVoid, false},
        };
        // Appended after the panels, which keeps the table in the order of the wrappers.
        list.insert(list.end(), rest.begin(), rest.end());
        return list;
    }();
    return methods;
}

void NativeLauncher::jumpUrl(const std::string& url) { callHost("jumpUrl", kText, {url}); }
void NativeLauncher::showYSZC() { callHost("showYSZC", kVoid); }
void NativeLauncher::showcxx() { callHost("showcxx", kVoid); }

void NativeLauncher::push(int /*delay*/, const std::string& message, int /*tag*/) {
    // The message goes first, unlike in this function's own parameter list. A call push(60, "x",
    // 3) reaches the host as "x", 8, 1.
    callHost("push", kTextIntInt, {message, kPushDelay, kPushTag});
}

// Sends the number alone, without the message or the delay, so it depends on push having used the
// same constant.
void NativeLauncher::cancel() { callHost("deletePush", kInt, {kPushTag}); }

void NativeLauncher::showPanelView1() { callHost("showPanelView1", kVoid); }
void NativeLauncher::showPanelView2() { callHost("showPanelView2", kVoid); }
void NativeLauncher::showPanelView3() { callHost("showPanelView3", kVoid); }
void NativeLauncher::showPanelView4() { callHost("showPanelView4", kVoid); }
void NativeLauncher::showPanelView5() { callHost("showPanelView5", kVoid); }
void NativeLauncher::showPanelView6() { callHost("showPanelView6", kVoid); }
void NativeLauncher::hidePanelView1() { callHost("hidePanelView1", kVoid); }
void NativeLauncher::hidePanelView2() { callHost("hidePanelView2", kVoid); }
void NativeLauncher::hidePanelView3() { callHost("hidePanelView3", kVoid); }
void NativeLauncher::hidePanelView4() { callHost("hidePanelView4", kVoid); }
void NativeLauncher::hidePanelView5() { callHost("hidePanelView5", kVoid); }
void NativeLauncher::hidePanelView6() { callHost("hidePanelView6", kVoid); }

void NativeLauncher::showIntersAd(int /*frequency*/) { callHost("showIntersAd", kVoid); }
void NativeLauncher::showRewardedVideoAd() { callHost("showRewardedVideoAd", kVoid); }
// False can mean that no movie is ready or that the host lacks the method; callers cannot tell
// these apart.
bool NativeLauncher::isLoadedRewardedVideoAd() { return askHost("isLoadedRewardedVideoAd"); }
bool NativeLauncher::isFinishRewardedVideoAd() { return askHost("isFinishRewardedVideoAd"); }

void NativeLauncher::openTweetDialog() {
    // The language is checked at each call, so the text follows a change of the phone's language
    // as soon as the engine reports it.
    callHost("openTweetDialog", kText, {isJapan() ? TWEET_MESSAGE : EN_TWEET_MESSAGE});
}

void NativeLauncher::setupMovie() { callHost("setupMovie", kVoid); }
void NativeLauncher::showMovie() { callHost("showMovie", kVoid); }
void NativeLauncher::otherApp() { callHost("otherApp", kVoid); }
void NativeLauncher::createBanner() { callHost("createBanner", kVoid); }
void NativeLauncher::showMoviePopup() { callHost("showMoviePopup", kVoid); }

// The list is empty whatever rectangle is given, so a caller that loops over it does nothing and
// one that reads its first element must check first.
std::vector<engine::Rect> NativeLauncher::getCGRectArray(float, float, float, float) { return {}; }

// ---- called by the host activity ------------------------------------------

void executeCpp(const std::string& text) {
    // A copy: the host's string is gone once the call returns.
    platform::deliverOnMainThread([copy = std::string(text)] { engine::log("%s", copy.c_str()); });
}

void provideIncentive() {
    // The manager is looked up inside the task, so even getInstance runs on the main thread.
    // AdManager::menuupdate reaches the same ProgressManager method by polling; this route neither
    // reads nor clears RewardADState.
    platform::deliverOnMainThread([] { ProgressManager::getInstance()->provideIncentive(); });
}

void showFrameLayer() {
    platform::deliverOnMainThread([] {
        // The same box as in AdManager::showErrorMessage, but without the input block, the 1.2 s
        // delay or the hiding of panels.
        FrameLayer::createWithText(FrameLayer::SINGLE, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
                                   FrameLayer::fileName::WARNING);
    });
}

// Answers directly on the calling thread, because a result cannot wait for a task queued for the
// next frame. Any code other than 9 counts as not Japanese, which gives the English share text.
bool isJapan() { return engine::currentLanguageCode() == kJapanese; }
