#include "platform/MainThread.h"

#include "engine/scene/Director.h"

namespace platform {
namespace {
// Captured while the program is loaded, which happens on the thread that runs main.
std::thread::id& mainThreadId() {
    static std::thread::id id = std::this_thread::get_id();
    return id;
}
// Forces the capture at load time, before any other thread can ask.
[[maybe_unused]] const std::thread::id kLoadThread = mainThreadId();
}  // namespace

void setMainThread(std::thread::id id) { mainThreadId() = id; }

bool isMainThread() { return std::this_thread::get_id() == mainThreadId(); }

void deliverOnMainThread(std::function<void()> task) {
    if (!task) return;
    if (isMainThread()) {
        task();
    } else {
        engine::Director::instance().runOnMainThread(std::move(task));
    }
}

}  // namespace platform
