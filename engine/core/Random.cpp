#include "engine/core/Random.h"

#include <limits>
#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::value() {
    // Both ends included; the standard distributions are implementation-defined, this is the same everywhere.
    return static_cast<float>(static_cast<double>(Generator()()) / std::numeric_limits<std::uint32_t>::max());
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    do {
        r = Generator()();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

}  // namespace engine
