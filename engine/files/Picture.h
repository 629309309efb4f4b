#pragma once
// PNG and JPEG pictures to and from textures: libpng and libjpeg-turbo decode (pictures come from remote
// lists, so only decoders hardened against crafted files see them), stb's writer encodes our own textures
// for the cache. A picture's size is read from its header first, and one wider or taller than kMaxSide is
// refused before any pixel is decoded, so a small file that claims a huge size cannot make us allocate for
// it. A decoder error or a JPEG with corrupt data comes back as an error; no other format is read.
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
