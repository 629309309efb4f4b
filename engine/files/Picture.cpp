#include "engine/files/Picture.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xff, 0xd8, 0xff};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

Result<Texture2D> Damaged(std::string_view reason) {
    return Fail("Picture is damaged: " + std::string(reason));
}

Result<Texture2D> TooLarge(std::uint32_t width, std::uint32_t height) {
    return Fail("Picture is too large: " + std::to_string(width) + " x " + std::to_string(height) +
                ", at most " + std::to_string(Picture::kMaxSide) + " x " + std::to_string(Picture::kMaxSide));
}

bool Oversized(std::uint32_t width, std::uint32_t height) {
    return width > Picture::kMaxSide || height > Picture::kMaxSide;
}

Texture2D Blank(std::uint32_t width, std::uint32_t height) {
    Texture2D texture;
    texture.width = static_cast<int>(width);
    texture.height = static_cast<int>(height);
    texture.pixels.resize(std::size_t{width} * height * 4);
    return texture;
}

std::uint32_t BigEndianAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// libpng's simplified reader keeps its error jumps inside libpng and answers with a flag and a message, so
// nothing jumps over our frames. The size comes from the IHDR chunk, which the format puts first, before
// libpng reads anything else: a file that is only a header still gets its size refused.
struct PngReader {
    png_image image{};
    PngReader() { image.version = PNG_IMAGE_VERSION; }
    ~PngReader() { png_image_free(&image); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
};

Result<Texture2D> DecodePng(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kIhdr[] = {'I', 'H', 'D', 'R'};
    if (bytes.size() < 24 || !std::equal(kIhdr, kIhdr + 4, bytes.begin() + 12))
        return Damaged("the PNG does not start with its header chunk");
    const std::uint32_t width = BigEndianAt(bytes, 16), height = BigEndianAt(bytes, 20);
    if (Oversized(width, height)) return TooLarge(width, height);
    PngReader reader;
    if (!png_image_begin_read_from_memory(&reader.image, bytes.data(), bytes.size()))
        return Damaged(reader.image.message);
    if (reader.image.width != width || reader.image.height != height)
        return Damaged("its size does not match its header");
    reader.image.format = PNG_FORMAT_RGBA;
    Texture2D texture = Blank(width, height);
    if (!png_image_finish_read(&reader.image, nullptr, texture.pixels.data(), 0, nullptr))
        return Damaged(reader.image.message);
    return texture;
}

// libjpeg reports errors through a handler that must not return; ours jumps back to the setjmp in
// RunJpegDecoder, which is the only frame it crosses besides libjpeg's own C frames.
struct JpegDecoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    std::uint32_t width = 0, height = 0;
};

JpegDecoder& DecoderOf(j_common_ptr info) {
    return *static_cast<JpegDecoder*>(info->client_data);
}

[[noreturn]] void JpegError(j_common_ptr info) {
    info->err->format_message(info, DecoderOf(info).message);
    std::longjmp(DecoderOf(info).jump, 1);
}

// A warning is corrupt data that libjpeg would paint over in grey (a cut download, most often); a picture
// from outside is refused instead, so that a broken copy is never kept. Trace messages are dropped.
void JpegMessage(j_common_ptr info, int level) {
    if (level < 0) JpegError(info);
}

enum class JpegOutcome { Decoded, Oversized, Failed };

// Every libjpeg call sits here, after the setjmp. Nothing in this frame has a destructor, so the jump back
// skips none; the pixels go into a texture owned by the caller.
JpegOutcome RunJpegDecoder(JpegDecoder& decoder, std::span<const std::uint8_t> bytes, Texture2D& texture) {
    jpeg_decompress_struct& info = decoder.info;
    info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = JpegError;
    decoder.errors.emit_message = JpegMessage;
    info.client_data = &decoder;
    if (setjmp(decoder.jump)) {
        jpeg_destroy_decompress(&info);
        return JpegOutcome::Failed;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    decoder.width = info.image_width;
    decoder.height = info.image_height;
    if (Oversized(decoder.width, decoder.height)) {
        jpeg_destroy_decompress(&info);
        return JpegOutcome::Oversized;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    texture = Blank(info.output_width, info.output_height);
    const std::size_t stride = std::size_t{info.output_width} * 4;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = texture.pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return JpegOutcome::Decoded;
}

Result<Texture2D> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    JpegDecoder decoder;
    Texture2D texture;
    switch (RunJpegDecoder(decoder, bytes, texture)) {
        case JpegOutcome::Decoded:
            return texture;
        case JpegOutcome::Oversized:
            return TooLarge(decoder.width, decoder.height);
        case JpegOutcome::Failed:
            break;
    }
    return Damaged(decoder.message);
}

void AppendTo(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Result<Texture2D> Picture::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Fail("Picture file is too large");
    if (StartsWith(bytes, kPngSignature)) return DecodePng(bytes);
    if (StartsWith(bytes, kJpegSignature)) return DecodeJpeg(bytes);
    return Fail("Picture is neither PNG nor JPEG");
}

// Our own textures only, for the picture cache: stb's writer is enough for them and is kept.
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
