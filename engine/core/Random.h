#pragma once
// The uniform random source of the game. Seedable, so that tests and scripted runs are repeatable; the engine
// seeds it with a fixed value when it starts.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // A float in the closed interval [min, max].
    static float Range(float min, float max);
    // An int in the half-open range [min, max); min when the range is empty.
    static int Range(int min, int max);
    // A float in [0, 1].
    static float value();
};

}  // namespace engine
