#pragma once
// The game's single point for advertisements. The host activity shows them;
// AdManager keeps the host's ad panels hidden whenever a view or overlay
// opens or closes, asks for an interstitial when the menu closes, starts a
// rewarded movie and hands out its reward (the next hint), and handles the
// movie kit's events, pausing the frame loop while a movie plays.
//
// Made by the title scene's first getInstance() and never freed.
#include <string>

#include "engine/Engine.h"
#include "platform/MovieRewardKit.h"

class AdManager : public engine::Node,
                  public platform::MovieRewardDelegate,
                  public platform::MovieNativeDelegate {
public:
    static AdManager* getInstance();
    static AdManager* create();

    // The single instance, null until the first getInstance().
    static AdManager* obj;
    // 1 from the moment showMovie starts a rewarded movie until the menu's
    // poll sees it finished; 0 otherwise.
    static int RewardADState;

    // The kit account's application ids (settings from the environment,
    // empty when unset). Only MOVIE_ANDROID_APPID is passed to the kit.
    static const std::string MOVIE_ANDROID_APPID;
    static const std::string MOVIE_IOS_APPID;
    static const std::string MOVIE_NATIVE_IOS_APPID;
    static const std::string MOVIE_NATIVE_ANDROID_APPID;

    bool init() override;

    // ---- reward events of the movie kit ----------------------------------
    void prepareSuccess(const char* zoneId) override;
    void startPlaying(const char* zoneId, const char* type) override;
    void finishedPlaying(const char* zoneId) override;
    void failedPlaying(const char* zoneId) override;
    void adClose(const char* zoneId) override;
    // ---- native-movie events (the kit never sends them: no delegate is registered for them)
    void onNativeMovieAdViewLoadFinish(const char* zoneId) override;
    void onNativeMovieAdViewLoadError(const char* zoneId) override;

    // Hides the host's panels 1, 2 and 3, in that order.
    void hideNativeMovie();
    // The same as hideNativeMovie.
    void hideAllPanelView();
    // Called when a view or overlay closes: hides the panels too.
    void showPanelView();
    // Hides the panels, then shows panel index + 1 (0..2); other indices show none.
    void showNativeMovie(int index);
    // One interstitial; both arguments are ignored.
    void showIntersAd(int frequency, bool force);
    // Starts a rewarded movie when one is ready, else tells the player there is none.
    void showMovie();
    // A 1.5 s input block, and after 1.2 s the message box "no advertisement available".
    void showErrorMessage();
    // The menu's per-frame poll while RewardADState is 1: grants the hint once
    // the host reports the movie watched to the end.
    void menuupdate(float dt);
    void loadAdmobMovieRewardAd() {}

protected:
    AdManager() = default;
};
