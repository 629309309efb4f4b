#pragma once
// What the three promotions (the more-games panel, the single-game promo, the next-chapter TV) share about
// their pictures: a download is stored only when it is a real picture, re-encoded as PNG in the data folder's
// pictures folder under a name that passes SafeFileName (PictureFiles); a stored picture is shown as a
// sprite on an image, named by its picture name so that the console can show which picture is up.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/files/PictureSystem.h"
#include "engine/files/Sprite.h"
#include "engine/net/HttpRequest.h"

namespace engine {
class Image;
}

namespace game {

// A picture set in the scene (a store button's look), with the name the console shows for it.
struct NamedSprite {
    std::shared_ptr<const engine::Sprite> sprite;
    std::string name;
};

class PromoPictures {
public:
    // Starts turning the done request's picture into the PNG that is stored, off the main thread
    // (engine::PictureSystem); a failed download is a failed job at once.
    static engine::PictureJob Prepare(const engine::HttpRequest& request);
    // The done job's picture stored under `fileName`, replacing the old file; or why not (a failed download,
    // a body that is no picture, a name or a folder that cannot take it).
    static engine::Result<void> Store(const engine::PictureJob& prepared, std::string_view fileName);
    // The stored picture as a sprite over all of it, pivot bottom-left; none (logged) when the file is
    // missing or is no picture.
    static std::shared_ptr<const engine::Sprite> LoadSpriteFromFile(std::string_view fileName);
    static void ShowOn(engine::Image& image, std::shared_ptr<const engine::Sprite> sprite,
                       std::string_view fileName);
    static void ShowOn(engine::Image& image, const NamedSprite& picture) {
        ShowOn(image, picture.sprite, picture.name);
    }
};

}  // namespace game
