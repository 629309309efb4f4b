#include "game/services/PromoPictures.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/files/PictureFiles.h"
#include "engine/ui/Image.h"

namespace game {

engine::Result<void> PromoPictures::StoreDownloadedPicture(const engine::HttpRequest& request,
                                                           std::string_view fileName) {
    if (!request.succeeded())
        return engine::Fail("the download failed (" + std::string(engine::ToString(request.outcome())) +
                            (request.error().empty() ? "" : ": " + request.error()) + ")");
    auto stored = engine::PictureFiles::StoreAsPng(fileName, request.bytes());
    if (!stored) return engine::Fail(stored.error());
    return {};
}

std::shared_ptr<const engine::Sprite> PromoPictures::LoadSpriteFromFile(std::string_view fileName) {
    auto sprite = engine::PictureFiles::LoadSprite(fileName);
    if (!sprite) {
        engine::Log::Warning("Promotion picture not shown: " + sprite.error());
        return nullptr;
    }
    return std::make_shared<const engine::Sprite>(std::move(sprite).value());
}

void PromoPictures::ShowOn(engine::Image& image, std::shared_ptr<const engine::Sprite> sprite,
                           std::string_view fileName) {
    image.sprite = std::move(sprite);
    image.spriteName = std::string(fileName);
}

}  // namespace game
