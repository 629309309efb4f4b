#pragma once
// A set of layers as bits: bit n stands for layer n (0-31). Ray casts take one to choose what they can hit;
// the game keeps the objects the player can use on layer 8, so its masks are built as `1 << 8`.
#include <cstdint>
#include <initializer_list>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    // From a bit mask as the scene writes it (`1 << 8`, or -1 for every layer).
    constexpr LayerMask(int mask) : bits(static_cast<std::uint32_t>(mask)) {}

    static constexpr LayerMask Everything() { return LayerMask(-1); }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask m;
        for (int layer : layers) m.bits |= Bit(layer);
        return m;
    }
    // The bit of a layer; a number outside 0-31 belongs to no mask (rather than shifting out of range).
    static constexpr std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? std::uint32_t{1} << layer : 0;
    }
    constexpr bool Contains(int layer) const { return (bits & Bit(layer)) != 0; }
};

}  // namespace engine
