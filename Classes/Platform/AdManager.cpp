/*
 * Runs the advertising side of the game through two separate channels. The movie kit reports to
 * this object as its delegate, and those events stop and restart the frame loop around playback.
 * Rewarded movies, interstitials and panels go to the host activity through NativeLauncher
 * instead. For a reward, showMovie sets the static RewardADState, and menuupdate later asks the
 * host whether the movie has finished, clears the state and passes the reward to ProgressManager.
 * When no movie is ready, the same request ends in a delayed message box.
 */
#include "Platform/AdManager.h"

#include "Base/OrvekScene.h"
#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/NativeLauncher.h"
#include "platform/Settings.h"

namespace {
const char* const kLogTag = "AdManager";
// Longer than kErrorMessageDelay on purpose of order: the box appears at 1.2 s while input stays
// blocked until 1.5 s, so taps are still held back for its first 0.3 s. Keep this value the larger
// of the two.
constexpr float kErrorBlockSeconds = 1.5f;
constexpr float kErrorMessageDelay = 1.2f;

// The kit's texts may be null.
const char* text(const char* s) { return s ? s : ""; }
}  // namespace

AdManager* AdManager::obj = nullptr;
int AdManager::RewardADState = 0;

// Read once during static initialization, so a setting changed later has no effect. getInstance
// must not be called from another file's static initializer, because these strings might not be
// built yet.
const std::string AdManager::MOVIE_ANDROID_APPID = platform::setting("BRIMVALE_MOVIE_APP_ID");
const std::string AdManager::MOVIE_IOS_APPID = platform::setting("BRIMVALE_MOVIE_IOS_APP_ID");
const std::string AdManager::MOVIE_NATIVE_IOS_APPID = platform::setting("BRIMVALE_MOVIE_NATIVE_IOS_APP_ID");
const std::string AdManager::MOVIE_NATIVE_ANDROID_APPID = platform::setting("BRIMVALE_MOVIE_NATIVE_APP_ID");

AdManager* AdManager::getInstance() {
    // If create fails, obj stays null, so the next call tries again and the caller receives null
    // this time.
    if (!obj) obj = create();
    return obj;
}

AdManager* AdManager::create() {
    // Not autoreleased: the instance lives until the process ends.
    auto* manager = new AdManager();
    if (manager->init()) return manager;
    delete manager;
    return nullptr;
}

bool AdManager::init() {
    if (!engine::Node::init()) return false;
    // The kit gets bare character pointers. They stay valid because the string is a static
    // constant that nothing modifies.
    platform::MovieRewardKit::initializeWithAppID(MOVIE_ANDROID_APPID.c_str());
    platform::MovieRewardKit::setDelegate(MOVIE_ANDROID_APPID.c_str(), this);
    RewardADState = 0;
    return true;
}

// ---- kit events ------------------------------------------------------------

void AdManager::prepareSuccess(const char* zoneId) {
    // The kit's strings go through text() first, since a null passed for %s is undefined
    // behaviour.
    engine::platformLog(engine::LogPriority::Debug, kLogTag, "prepareSuccess %s", text(zoneId));
    engine::log("Reward 準備完了");
}

void AdManager::startPlaying(const char* zoneId, const char* type) {
    engine::platformLog(engine::LogPriority::Debug, kLogTag, "startPlaying %s %s", text(zoneId), text(type));
    auto& director = engine::Director::instance();
    // Both the director and its loop are stopped here, so finishedPlaying and failedPlaying must
    // each undo both; leaving out either half would keep the game frozen after the movie.
    director.pause();
    director.stopLoop();
    engine::log("Reward 再生開始(%s)", text(type));
}

void AdManager::finishedPlaying(const char* zoneId) {
    engine::platformLog(engine::LogPriority::Debug, kLogTag, "finishedPlaying %s", text(zoneId));
    auto& director = engine::Director::instance();
    director.resume();
    director.startLoop();
    engine::log("Reward 再生完了");
}

void AdManager::failedPlaying(const char* zoneId) {
    engine::platformLog(engine::LogPriority::Debug, kLogTag, "failedPlaying %s", text(zoneId));
    auto& director = engine::Director::instance();
    director.resume();
    director.startLoop();
    engine::log("Reward 再生失敗");
    // Only the failure path asks SoundManager to resume the music.
    SoundManager::getInstance()->resumptionMusci();
}

void AdManager::adClose(const char* zoneId) {
    engine::platformLog(engine::LogPriority::Debug, kLogTag, "adClose %s", text(zoneId));
    engine::log("Reward 動画を閉じた");
}

void AdManager::onNativeMovieAdViewLoadFinish(const char* zoneId) {
    engine::platformLog(engine::LogPriority::Debug, kLogTag, "loadSuccess %s", text(zoneId));
    engine::log("取得成功");
}

void AdManager::onNativeMovieAdViewLoadError(const char* zoneId) {
    engine::platformLog(engine::LogPriority::Debug, kLogTag, "loadError %s", text(zoneId));
    engine::log("取得失敗");
}

// ---- panels and interstitials ---------------------------------------------

void AdManager::hideNativeMovie() {
    NativeLauncher::hidePanelView1();
    NativeLauncher::hidePanelView2();
    NativeLauncher::hidePanelView3();
}

void AdManager::hideAllPanelView() { hideNativeMovie(); }

void AdManager::showPanelView() { hideNativeMovie(); }

void AdManager::showNativeMovie(int index) {
    // Hiding comes first, so switching from panel 1 to panel 2 never leaves both requested, and an
    // index such as 5 leaves all three hidden.
    hideNativeMovie();
    switch (index) {
        case 0: NativeLauncher::showPanelView1(); break;
        case 1: NativeLauncher::showPanelView2(); break;
        case 2: NativeLauncher::showPanelView3(); break;
        default: break;
    }
}

void AdManager::showIntersAd(int frequency, bool /*force*/) { NativeLauncher::showIntersAd(frequency); }

// ---- rewarded movie ---------------------------------------------------------

void AdManager::showMovie() {
    // Asked at each request, not remembered. Without a host the answer is false, so the player
    // gets the error message and RewardADState keeps its value.
    if (NativeLauncher::isLoadedRewardedVideoAd()) {
        NativeLauncher::showRewardedVideoAd();
        RewardADState = 1;
    } else {
        showErrorMessage();
    }
}

void AdManager::showErrorMessage() {
    // The block is created before the layer check, so input is held even when there is no layer to
    // carry the message.
    GameManager::getInstance()->createTouchBlockLayer(kErrorBlockSeconds);
    auto* layer = SceneManager::getInstance()->currentLayer;
    // Before the first scene there is nowhere to show the message.
    if (!layer) return;
    // The layer runs the delay, while the callback captures this; that relies on the manager never
    // being deleted.
    layer->runAction(engine::Sequence::create({
        engine::Delay::create(kErrorMessageDelay),
        engine::Call::create([this] {
            FrameLayer::createWithText(FrameLayer::SINGLE, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
                                       FrameLayer::fileName::WARNING);
            hideNativeMovie();
        }),
    }));
}

void AdManager::menuupdate(float /*dt*/) {
    if (NativeLauncher::isFinishRewardedVideoAd()) {
        // Cleared before the reward is given, so the state already reads 0 while provideIncentive
        // runs and the menu has no reason to poll again for the same movie.
        RewardADState = 0;
        ProgressManager::getInstance()->provideIncentive();
    }
}
