// The picture decoders on any bytes (pictures come from remote lists): a refusal is an error, never a crash
// or a read past the input; a decoded picture is within the size limit, fills its size, and survives the
// cache's PNG encoding pixel for pixel.
#include <cstdint>
#include <span>

#include "engine/files/Picture.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    auto texture = engine::Picture::Decode(std::span(data, size));
    if (!texture) return 0;
    fuzz::Require(texture->IsComplete(), "a decoded picture does not fill its size");
    fuzz::Require(texture->width <= engine::Picture::kMaxSide && texture->height <= engine::Picture::kMaxSide,
                  "a picture over the size limit was decoded");
    auto png = engine::Picture::EncodePng(*texture);
    fuzz::Require(png.ok(), "a decoded picture could not be encoded");
    auto again = engine::Picture::Decode(*png);
    fuzz::Require(again.ok() && again->width == texture->width && again->height == texture->height &&
                      again->pixels == texture->pixels,
                  "the cache's PNG of a picture does not decode to the same pixels");
    return 0;
}
