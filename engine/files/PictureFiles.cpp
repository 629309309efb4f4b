#include "engine/files/PictureFiles.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/files/DataFiles.h"
#include "engine/files/Picture.h"

namespace engine {

Result<Texture2D> PictureFiles::StoreAsPng(std::string_view name, std::span<const std::uint8_t> downloaded) {
    auto texture = Picture::Decode(downloaded);
    if (!texture) return Fail(texture.error());
    auto png = Picture::EncodePng(*texture);
    if (!png) return Fail(png.error());
    if (auto written = DataFiles::WriteAllBytes(name, *png); !written) return Fail(written.error());
    return std::move(texture).value();
}

Result<Sprite> PictureFiles::LoadSprite(std::string_view name) {
    auto bytes = DataFiles::ReadAllBytes(name);
    if (!bytes) return Fail(bytes.error());
    auto texture = Picture::Decode(*bytes);
    if (!texture) return Fail(std::string(texture.error()) + " (" + std::string(name) + ")");
    const auto width = static_cast<float>(texture->width);
    const auto height = static_cast<float>(texture->height);
    return Sprite::Create(std::make_shared<const Texture2D>(std::move(texture).value()),
                          {0, 0, width, height}, {0, 0});
}

}  // namespace engine
