#pragma once
// The engine clock: what needs the time of day or a wall clock reads it.
// The app uses the real clock; tests and scripted runs install a virtual one
// that advances only when told to (the director advances it by every frame's dt).
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic time in nanoseconds.
    virtual std::int64_t steadyNanos() const = 0;
    // Seconds since 1970 (UTC), for the time of day.
    virtual std::int64_t unixSeconds() const = 0;
    // Moves a virtual clock on; the real clock ignores it.
    virtual void advance(double seconds) = 0;

    static Clock& current();
    // Installs a clock (the previous one is destroyed).
    static void install(std::unique_ptr<Clock> clock);
};

class RealClock final : public Clock {
public:
    std::int64_t steadyNanos() const override;
    std::int64_t unixSeconds() const override;
    void advance(double) override {}
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t startUnixSeconds = 1798761600 /* 2027-01-01 */)
        : unix0_(startUnixSeconds) {}
    std::int64_t steadyNanos() const override { return nanos_; }
    std::int64_t unixSeconds() const override { return unix0_ + nanos_ / 1000000000; }
    void advance(double seconds) override { nanos_ += static_cast<std::int64_t>(seconds * 1e9 + 0.5); }
    void setUnixSeconds(std::int64_t s) { unix0_ = s - nanos_ / 1000000000; }

private:
    std::int64_t nanos_ = 0;
    std::int64_t unix0_;
};

}  // namespace engine
