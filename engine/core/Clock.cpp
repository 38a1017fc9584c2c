/*
 * Holds the one clock the engine reads, a RealClock until another is installed. Installing
 * destroys the previous clock, so call current() anew instead of keeping its reference.
 */
#include "engine/core/Clock.h"

namespace engine {
namespace {
std::unique_ptr<Clock>& slot() {
    static std::unique_ptr<Clock> clock = std::make_unique<RealClock>();
    return clock;
}
}  // namespace

Clock& Clock::current() { return *slot(); }

void Clock::install(std::unique_ptr<Clock> clock) {
    // Null is ignored, so current() can always dereference the slot.
    if (clock) slot() = std::move(clock);
}

std::int64_t RealClock::steadyNanos() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t RealClock::unixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine
