#pragma once
// Pictures kept as files directly in the data folder (the promotion pictures the game downloads): a
// downloaded PNG or JPEG is decoded first, so only a real picture is ever stored, and is written re-encoded
// as PNG through DataFiles (a temporary file renamed over the old one: a crash leaves the old picture or the
// new one, never half of either). A stored picture comes back as a sprite over the whole picture with its
// pivot at the bottom-left corner.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/files/Sprite.h"
#include "engine/files/Texture2D.h"

namespace engine {

class PictureFiles {
public:
    // Replaces any file of that name; the name must pass IsSafeFileName. Returns the decoded picture.
    static Result<Texture2D> StoreAsPng(std::string_view name, std::span<const std::uint8_t> downloaded);
    static Result<Sprite> LoadSprite(std::string_view name);
};

}  // namespace engine
