#include "engine/files/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xff, 0xd8, 0xff};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::string Reason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown";
}

std::uint32_t BigEndianAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// The size the picture claims in its header. stb will not report the size of a PNG too large for it to
// allocate, so a PNG's size is read here from its IHDR chunk, which the format puts first.
bool ClaimedSize(std::span<const std::uint8_t> bytes, std::uint32_t& width, std::uint32_t& height) {
    constexpr std::uint8_t kIhdr[] = {'I', 'H', 'D', 'R'};
    if (StartsWith(bytes, kPngSignature) && bytes.size() >= 24 &&
        std::equal(kIhdr, kIhdr + 4, bytes.begin() + 12)) {
        width = BigEndianAt(bytes, 16);
        height = BigEndianAt(bytes, 20);
        return true;
    }
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) return false;
    width = static_cast<std::uint32_t>(w);
    height = static_cast<std::uint32_t>(h);
    return true;
}

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

void AppendTo(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Result<Texture2D> Picture::Decode(std::span<const std::uint8_t> bytes) {
    if (!StartsWith(bytes, kPngSignature) && !StartsWith(bytes, kJpegSignature))
        return Fail("Picture is neither PNG nor JPEG");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Fail("Picture file is too large");
    std::uint32_t width = 0, height = 0;
    if (!ClaimedSize(bytes, width, height)) return Fail("Picture is damaged: " + Reason());
    if (width > kMaxSide || height > kMaxSide)
        return Fail("Picture is too large: " + std::to_string(width) + " x " + std::to_string(height) +
                    ", at most " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide));
    int decodedWidth = 0, decodedHeight = 0, channels = 0;
    std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load_from_memory(
        bytes.data(), static_cast<int>(bytes.size()), &decodedWidth, &decodedHeight, &channels, 4));
    if (!pixels) return Fail("Picture is damaged: " + Reason());
    if (std::cmp_not_equal(decodedWidth, width) || std::cmp_not_equal(decodedHeight, height))
        return Fail("Picture is damaged: its size does not match its header");
    Texture2D texture;
    texture.width = decodedWidth;
    texture.height = decodedHeight;
    const std::size_t size = std::size_t{width} * height * 4;
    texture.pixels.assign(pixels.get(), pixels.get() + size);
    return texture;
}

Result<std::vector<std::uint8_t>> Picture::EncodePng(const Texture2D& texture) {
    if (!texture.IsComplete())
        return Fail("Cannot encode a " + std::to_string(texture.width) + " x " +
                    std::to_string(texture.height) + " texture with " +
                    std::to_string(texture.pixels.size()) + " bytes of pixels");
    if (texture.width > INT_MAX / 4) return Fail("Cannot encode a texture that wide");
    std::vector<std::uint8_t> out;
    if (!stbi_write_png_to_func(AppendTo, &out, texture.width, texture.height, 4, texture.pixels.data(),
                                texture.width * 4))
        return Fail("PNG encoding failed");
    return out;
}

}  // namespace engine
