#pragma once
// Delivery on the engine's main thread. Calls that come from the phone side
// (the host activity's native calls, the movie kit's events) act on game
// objects, so they must run on the thread that steps the director.
#include <functional>
#include <thread>

namespace platform {

// The thread that steps the director. By default the thread that loaded the
// program (the one that runs main).
void setMainThread(std::thread::id id = std::this_thread::get_id());
bool isMainThread();

// Runs `task` at once when called on the main thread; otherwise hands it to
// the director, which runs it at the start of the next frame.
void deliverOnMainThread(std::function<void()> task);

}  // namespace platform
