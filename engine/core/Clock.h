#pragma once
// The wall clock, for dates and expiry. Always read through the engine's clock, never from the system
// directly, so that tests and scripted runs control it. The default clock is simulated: it starts at a fixed
// date and moves with the frames.
#include <chrono>
#include <memory>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
    // Called by the engine once per frame with the real time that passed.
    virtual void Advance(double /*seconds*/) {}
};

// Starts at `start` and moves only with the engine's frames (and Set).
class SimulatedClock : public Clock {
public:
    explicit SimulatedClock(TimePoint start = DefaultStart()) : now_(start) {}
    TimePoint Now() const override { return now_; }
    void Advance(double seconds) override;
    void Set(TimePoint t) { now_ = t; }
    static TimePoint DefaultStart();

private:
    TimePoint now_;
};

// The machine's clock.
class SystemClock : public Clock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

// What game code calls for the current date and time.
class WallClock {
public:
    static Clock::TimePoint Now();
    // Seconds since 1970-01-01 UTC.
    static double UnixSeconds();
};

}  // namespace engine
