#pragma once
// The game's interface to the host activity, the phone-side part of the app.
//
// Every NativeLauncher operation calls one static method of the host
// activity's class through the engine's host bridge, by method name and
// signature. A method the host does not offer is skipped silently; the two
// questions then answer false, so a missing host means "no movie ready" and
// "no movie finished".
//
// The other direction, the four functions the host calls back, is at the end
// of this file.
#include <string>
#include <vector>

#include "engine/core/Math.h"

class NativeLauncher {
public:
    NativeLauncher() = delete;

    // The host activity's class, as the bridge looks it up.
    static const std::string HOST_CLASS;

    // Share texts: Japanese, and English for every other language.
    static const std::string TWEET_MESSAGE;
    static const std::string EN_TWEET_MESSAGE;

    // Links handed to jumpUrl.
    struct Url {
        static const std::string ABOUT_AS;  // the studio's developer page in the store
        static const std::string TWITTER;   // the studio's social page
        // Store pages of the studio's games; APP_1 is this game's own.
        static const std::string APP_1;
        static const std::string APP_2;
        static const std::string APP_3;
        static const std::string APP_4;
        static const std::string APP_5;
        static const std::string APP_6;
        static const std::string APP_7;
        static const std::string APP_8;
        static const std::string APP_9;
        static const std::string APP_10;
        static const std::string APP_11;
        static const std::string APP_12;
        static const std::string APP_13;
    };

    // One static method of the host activity.
    struct HostMethod {
        std::string name;
        std::string signature;
        bool answers;  // "()Z": returns a boolean
    };
    // Every host method the game may call, with its signature.
    static const std::vector<HostMethod>& hostMethods();

    static void jumpUrl(const std::string& url);
    static void showYSZC();
    static void showcxx();
    // Schedules the reminder notification. The host always receives the
    // message followed by 8 and 1; the two numbers given here are not passed on.
    static void push(int delay, const std::string& message, int tag);
    // Cancels the reminder notification (the host's deletePush with 1, the
    // number push sends last).
    static void cancel();

    static void showPanelView1();
    static void showPanelView2();
    static void showPanelView3();
    static void showPanelView4();
    static void showPanelView5();
    static void showPanelView6();
    static void hidePanelView1();
    static void hidePanelView2();
    static void hidePanelView3();
    static void hidePanelView4();
    static void hidePanelView5();
    static void hidePanelView6();

    // Asks for an interstitial advertisement; the number is not passed on.
    static void showIntersAd(int frequency);
    static void showRewardedVideoAd();
    // True when a rewarded movie is ready to play; false without a host.
    static bool isLoadedRewardedVideoAd();
    // True when the rewarded movie has been watched to the end; false without a host.
    static bool isFinishRewardedVideoAd();
    // The share dialog: the Japanese text when the phone's language code is 9.
    static void openTweetDialog();

    static void setupMovie();
    static void showMovie();
    static void otherApp();
    static void createBanner();
    static void showMoviePopup();

    // Nothing to do on this platform.
    static void showFooterBanner() {}
    static void hideFooterBanner() {}
    static void showHeaderBanner() {}
    static void hideHeaderBanner() {}
    static void setupNotification() {}
    static std::vector<engine::Rect> getCGRectArray(float x, float y, float width, float height);
    // Always 0 x 0.
    static engine::Size getScreenSize() { return {}; }
};

// ---- called by the host activity ------------------------------------------
// The host may call these at any time after the first scene has been built,
// from any thread: each one that touches the game runs on the engine's main
// thread (at once when called there, else at the start of the next frame).

// Writes the text to the engine's log.
void executeCpp(const std::string& text);
// The reward of a watched movie: opens and shows the current hint and saves.
void provideIncentive();
// The one-button message box "no advertisement available".
void showFrameLayer();
// True when the phone's language is Japanese (language code 9).
bool isJapan();
