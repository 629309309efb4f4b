#pragma once
// PNG and JPEG pictures to and from textures (stb behind the .cpp). A picture's size is read from its header
// first, and one wider or taller than kMaxSide is refused before any pixel is decoded, so a small file that
// claims a huge size cannot make us allocate for it. Other formats stb knows are refused too.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Result.h"
#include "engine/files/Texture2D.h"

namespace engine {

class Picture {
public:
    static constexpr int kMaxSide = 4096;

    static Result<Texture2D> Decode(std::span<const std::uint8_t> bytes);
    static Result<std::vector<std::uint8_t>> EncodePng(const Texture2D& texture);
};

}  // namespace engine
