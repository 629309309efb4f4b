#include "engine/core/Clock.h"

#include "engine/core/Engine.h"

namespace engine {

void SimulatedClock::Advance(double seconds) {
    now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

SimulatedClock::TimePoint SimulatedClock::DefaultStart() {
    // 2026-06-01 12:00:00 UTC: any fixed date would do; a fixed one keeps runs repeatable.
    return TimePoint(std::chrono::seconds(1780315200));
}

Clock::TimePoint WallClock::Now() {
    if (!Engine::HasCurrent()) return std::chrono::system_clock::now();
    return Engine::Current().clock().Now();
}

double WallClock::UnixSeconds() {
    return std::chrono::duration<double>(Now().time_since_epoch()).count();
}

}  // namespace engine
