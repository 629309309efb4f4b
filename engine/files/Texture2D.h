#pragma once
// A picture in memory: width x height pixels of RGBA, 8 bits a channel, rows from the top of the picture
// down, as Picture::Decode makes it. Shared between sprites as std::shared_ptr<const Texture2D>.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Texture2D {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    // Whether the pixels fill the size exactly (a texture built by hand may not).
    bool IsComplete() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

}  // namespace engine
