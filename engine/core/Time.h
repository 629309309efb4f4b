#pragma once
// The frame clocks. Game time follows the time scale and stands still at 0; real time never stops, not even
// while the application is paused (in the background), when no frame runs and the frame clocks (game time,
// unscaled time, the frame count) stand still. The engine advances them at the start of each frame; game code
// reads them and sets only the time scale.
#include <cstdint>

namespace engine {

// How far a clock may stand short of a due time and still count as there. The clocks add up float frame
// deltas in doubles, and durations come as floats, so a wait of N frames' worth of time could miss frame N by
// a rounding error; every comparison of a clock with a due time allows this much. It is far below any frame.
inline constexpr double kTimeTolerance = 1e-6;

class Time {
public:
    // One global value. 0 pauses game time, game-time waits, tweens, timelines and physics.
    static inline float timeScale = 1.0f;

    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return realtime_; }
    static std::uint64_t frameCount() { return frame_; }
    static float fixedDeltaTime() { return 0.02f; }

private:
    friend class Engine;
    static void Reset();
    static void Advance(float dt);
    // Real time that passes while the application is paused: no frame, no deltas.
    static void PassInBackground(float dt);

    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline std::uint64_t frame_ = 0;
};

}  // namespace engine
