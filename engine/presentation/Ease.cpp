/*
 * Maps a tween's share of its duration to its progress with closed-form curves, clamping the input
 * first so that a caller may overshoot either end.
 */
#include "engine/presentation/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Two mirrored halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1 - std::cos(t * 2 * kHalfPi)) / 2;
    }
    // Reached only by a value that names no curve, which then eases linearly.
    return t;
}

}  // namespace engine
