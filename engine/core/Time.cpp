/*
 * Moves the shared frame clocks forward, scaled and unscaled side by side: a frame of 0.02 at
 * scale 0.5 adds 0.01 to game time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
    timeScale = 1.0f;
    delta_ = unscaledDelta_ = 0;
    time_ = unscaledTime_ = realtime_ = 0;
    frame_ = 0;
}

void Time::Advance(float dt) {
    // A negative scale counts as 0 and cannot turn game time back.
    const float scale = std::max(timeScale, 0.0f);
    ++frame_;
    unscaledDelta_ = dt;
    delta_ = dt * scale;
    time_ += static_cast<double>(dt) * scale;
    unscaledTime_ += dt;
    realtime_ += dt;
}

void Time::PassInBackground(float dt) {
    unscaledDelta_ = delta_ = 0;
    realtime_ += dt;
}

}  // namespace engine
