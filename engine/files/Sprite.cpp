/*
 * Checks the texture and the rectangle before a Sprite is made, so that a bad pair comes back as a
 * failed Result with the numbers in its message.
 */
#include "engine/files/Sprite.h"

#include <string>

namespace engine {

Result<Sprite> Sprite::Create(std::shared_ptr<const Texture2D> texture, Rect rect, Pivot pivot) {
    if (!texture) return Fail("Sprite without a texture");
    // A NaN makes its comparison false and so is refused as well. Touching the edge is allowed: in
    // a texture 128 wide, x 96 with width 32 fits and x 97 does not.
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                        rect.x + rect.width <= static_cast<float>(texture->width) &&
                        rect.y + rect.height <= static_cast<float>(texture->height);
    if (!inside)
        return Fail("Sprite rectangle (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                    std::to_string(rect.width) + " x " + std::to_string(rect.height) +
                    ") is not inside its " + std::to_string(texture->width) + " x " +
                    std::to_string(texture->height) + " texture");
    return Sprite(std::move(texture), rect, pivot);
}

}  // namespace engine
