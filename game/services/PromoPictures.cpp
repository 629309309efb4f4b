/*
 * Carries a promotion picture from a finished download to an image in the scene. Prepare turns the
 * response into a PNG job, Store writes the finished job to a file, LoadSpriteFromFile reads it
 * back and ShowOn puts it up. A failed request becomes a failed job, whose error Store hands to
 * the caller.
 */
#include "game/services/PromoPictures.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/PictureFiles.h"
#include "engine/ui/Image.h"

namespace game {

engine::PictureJob PromoPictures::Prepare(const engine::HttpRequest& request) {
    // The reason reads "the download failed (outcome: error)", or just the outcome when the
    // request has no error text.
    if (!request.succeeded())
        return engine::PictureJob::Failed("the download failed (" +
                                          std::string(engine::ToString(request.outcome())) +
                                          (request.error().empty() ? "" : ": " + request.error()) + ")");
    const auto bytes = request.bytes();
    return engine::Engine::Current().System<engine::PictureSystem>().ReencodeAsPng(
        {bytes.begin(), bytes.end()});
}

engine::Result<void> PromoPictures::Store(const engine::PictureJob& prepared, std::string_view fileName) {
    if (!prepared.succeeded()) return engine::Fail(prepared.error());
    return engine::PictureFiles::StorePng(fileName, prepared.png());
}

// Callers must test for null: the promo card then stays hidden, and the more-games panel hides the
// spot.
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
