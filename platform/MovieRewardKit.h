#pragma once
// Stand-in for the movie-advertisement kit: the game initialises it with an
// application id and registers a delegate for that id; the kit reports a
// rewarded movie's progress through five events. On the desktop no movie
// ever plays by itself: tests and the scripted runner fire the events.
//
// The kit passes its zone id (here: the application id it was initialised
// with) to every event; startPlaying also passes the kind of ad network that
// plays the movie (here: "desktop").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MovieRewardDelegate {
public:
    virtual ~MovieRewardDelegate() = default;
    virtual void prepareSuccess(const char* zoneId) = 0;
    virtual void startPlaying(const char* zoneId, const char* type) = 0;
    virtual void finishedPlaying(const char* zoneId) = 0;
    virtual void failedPlaying(const char* zoneId) = 0;
    virtual void adClose(const char* zoneId) = 0;
};

// Events of a native movie panel (the kit only sends them to a delegate
// registered for them, which the game never does).
class MovieNativeDelegate {
public:
    virtual ~MovieNativeDelegate() = default;
    virtual void onNativeMovieAdViewLoadFinish(const char* zoneId) = 0;
    virtual void onNativeMovieAdViewLoadError(const char* zoneId) = 0;
};

class MovieRewardKit {
public:
    MovieRewardKit() = delete;

    // ---- what the game calls ---------------------------------------------
    static void initializeWithAppID(const char* appId);
    static void setDelegate(const char* appId, MovieRewardDelegate* delegate);

    // ---- the stand-in's side ---------------------------------------------
    enum class Event { PrepareSuccess, StartPlaying, FinishedPlaying, FailedPlaying, AdClose };
    // "prepareSuccess", "startPlaying", "finishedPlaying", "failedPlaying", "adClose".
    static std::optional<Event> eventByName(std::string_view name);
    static const char* eventName(Event event);
    static const std::vector<std::string>& eventNames();

    static bool isInitialized();
    // The id given at initialisation ("" before).
    static const std::string& appId();
    // The delegate registered for the initialised id, or null.
    static MovieRewardDelegate* delegate();

    // Sends one event to the delegate of the initialised id, on the engine's
    // main thread: at once when called there (false, with a log line, when the
    // kit is not initialised or no delegate is registered for its id), else at
    // the start of the next frame (true: queued).
    static bool fire(Event event);

    // Forgets the initialisation and every delegate (tests).
    static void reset();
};

}  // namespace platform
