/*
 * Keeps one process-wide record of the initialised application id and the delegates registered per
 * id, and delivers movie events to the delegate whose id matches. An event passes from fire to
 * send, which looks the delegate up and calls the method for that event. Registration and
 * initialisation may come in either order, since they are matched only when an event is sent. The
 * state has no lock, so fire moves delivery to the main thread.
 */
#include "platform/MovieRewardKit.h"

#include <map>

#include "engine/core/Log.h"
#include "platform/MainThread.h"

namespace platform {
namespace {

// Delegates are held as plain pointers and never deleted here, so an owner has to replace its
// entry with null before it goes away.
struct KitState {
    bool initialized = false;
    std::string appId;
    std::map<std::string, MovieRewardDelegate*> delegates;
};

KitState& state() {
    static KitState kit;
    return kit;
}

// The kind of ad network the stand-in reports in startPlaying.
const char* const kNetworkType = "desktop";

struct EventEntry {
    MovieRewardKit::Event event;
    const char* name;
};
// The one table behind eventByName, eventName and eventNames; its order is the order of the name
// list. A new event needs a row here and a case in send.
const EventEntry kEvents[] = {
    {MovieRewardKit::Event::PrepareSuccess, "prepareSuccess"},
    {MovieRewardKit::Event::StartPlaying, "startPlaying"},
    {MovieRewardKit::Event::FinishedPlaying, "finishedPlaying"},
    {MovieRewardKit::Event::FailedPlaying, "failedPlaying"},
    {MovieRewardKit::Event::AdClose, "adClose"},
};

}  // namespace

void MovieRewardKit::initializeWithAppID(const char* appId) {
    state().initialized = true;
    state().appId = appId ? appId : "";
}

void MovieRewardKit::setDelegate(const char* appId, MovieRewardDelegate* delegate) {
    // A second registration for the same id overwrites the first, and a null delegate stays in the
    // map but counts as none. A null id is filed under the empty string, as in
    // initializeWithAppID.
    state().delegates[appId ? appId : ""] = delegate;
}

std::optional<MovieRewardKit::Event> MovieRewardKit::eventByName(std::string_view name) {
    for (const auto& entry : kEvents) {
        if (name == entry.name) return entry.event;
    }
    return std::nullopt;
}

const char* MovieRewardKit::eventName(Event event) {
    for (const auto& entry : kEvents) {
        if (entry.event == event) return entry.name;
    }
    return "";
}

const std::vector<std::string>& MovieRewardKit::eventNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& entry : kEvents) list.emplace_back(entry.name);
        return list;
    }();
    return names;
}

bool MovieRewardKit::isInitialized() { return state().initialized; }

const std::string& MovieRewardKit::appId() { return state().appId; }

MovieRewardDelegate* MovieRewardKit::delegate() {
    if (!state().initialized) return nullptr;
    // Uses find because operator[] would add an empty entry for an id nobody registered.
    const auto it = state().delegates.find(state().appId);
    return it == state().delegates.end() ? nullptr : it->second;
}

namespace {

// Sends the event now; false when nobody listens.
bool send(MovieRewardKit::Event event) {
    MovieRewardDelegate* target = MovieRewardKit::delegate();
    if (!target) {
        engine::log("movie kit: %s not sent: no delegate registered", MovieRewardKit::eventName(event));
        return false;
    }
    // A copy: the delegate may initialise the kit again while it handles the event.
    const std::string zone = state().appId;
    switch (event) {
        case MovieRewardKit::Event::PrepareSuccess: target->prepareSuccess(zone.c_str()); break;
        case MovieRewardKit::Event::StartPlaying: target->startPlaying(zone.c_str(), kNetworkType); break;
        case MovieRewardKit::Event::FinishedPlaying: target->finishedPlaying(zone.c_str()); break;
        case MovieRewardKit::Event::FailedPlaying: target->failedPlaying(zone.c_str()); break;
        case MovieRewardKit::Event::AdClose: target->adClose(zone.c_str()); break;
    }
    return true;
}

}  // namespace

bool MovieRewardKit::fire(Event event) {
    // The delegate is looked up when the queued task runs, so one registered before the next frame
    // still gets the event. For the same reason true from another thread does not mean that
    // anybody received it.
    if (isMainThread()) return send(event);
    // From another thread the kit's state is only read on the main thread.
    deliverOnMainThread([event] { send(event); });
    return true;
}

void MovieRewardKit::reset() { state() = KitState{}; }

}  // namespace platform
