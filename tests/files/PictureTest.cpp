/*
 * Decodes and encodes pictures held in memory and cuts sprites out of textures, checking both what
 * comes through and the wording of each refusal. Whole pictures are made by the encoders and then
 * cut or altered, while crafted ones are put together byte by byte with correct lengths and
 * checksums, so that only the intended fault is left to refuse. The tests follow the order in
 * which Decode can turn a file away: unknown signature, size too large, damaged data. The sprite
 * tests at the end need only a texture and no file.
 */
#include "engine/files/Picture.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/files/Sprite.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every step in x, y or channel changes the byte, so swapped rows, columns or channels would show
// up in a comparison. The pixel at 1, 0 is 37, 90, 143, 196. Alpha varies as well, which tests
// that it is kept.
Texture2D Checker(int width, int height) {
    Texture2D t{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                t.pixels.push_back(static_cast<std::uint8_t>((x * 37 + y * 91 + c * 53) & 0xff));
    return t;
}

// EXPECT is used because ASSERT cannot return from a function that has a result. A failed encoding
// marks the test as failed and yields no bytes, so that the caller can go on.
Bytes Png(const Texture2D& texture) {
    auto png = Picture::EncodePng(texture);
    EXPECT_TRUE(png.ok()) << png.error();
    return png.ok() ? *png : Bytes{};
}

// Computes the checksum PNG puts at the end of each chunk, bit by bit and without a table: it
// starts from all ones and is inverted at the end.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // Subtracting the low bit from zero gives a mask: a 1 becomes 0xffffffff and lets the
        // constant through, a 0 stays 0 and blocks it. This replaces a branch on the bit shifted
        // out.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first, whatever the machine does: 5000 is 0x1388
// and goes out as 00 00 13 88.
void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Writes a chunk as length, type, data and checksum. The length counts the data alone, but the
// checksum covers type and data, hence the position noted after the length is written.
void AppendChunk(Bytes& png, std::string_view type, const Bytes& data) {
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    // The checksum is finished before PutBigEndian adds to the vector, so the pointer into it is
    // still valid while it is read.
    PutBigEndian(png, Crc32(png.data() + typeAt, png.size() - typeAt));
}

// A well-formed PNG signature and IHDR chunk (8-bit RGBA) claiming the given size, and nothing after it.
Bytes PngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    // Bit depth 8 and colour type 6, then compression, filter and interlace at 0. With the two
    // sizes this makes the 13 bytes an IHDR must have.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    AppendChunk(png, "IHDR", header);
    return png;
}

// A 2 x 2 PNG whose only data chunk is empty: every chunk is well formed, there are just no pixels.
Bytes PngWithEmptyData() {
    Bytes png = PngHeaderClaiming(2, 2);
    AppendChunk(png, "IDAT", {});
    AppendChunk(png, "IEND", {});
    return png;
}

// A JPEG whose first Huffman table claims 16 x 17 = 272 codes, more than the 256 a table can hold, and
// carries all 272 symbols so that the segment length agrees with the counts.
Bytes JpegWithOverfullHuffmanTable() {
    constexpr std::size_t kCodes = 16 * 17;
    // The length counts its own 2 bytes, 1 for the table's class and number, 16 for the counts and
    // then the symbols, but not the marker: 2 + 1 + 16 + 272 = 291, written as 0x01 0x23.
    const std::size_t length = 2 + 1 + 16 + kCodes;
    Bytes jpeg = {0xff,
                  0xd8,
                  0xff,
                  0xc4,
                  static_cast<std::uint8_t>(length >> 8),
                  static_cast<std::uint8_t>(length & 0xff),
                  0x00};
    // Sixteen bytes of value 17, one count for each code length from 1 to 16 bits. The first
    // argument is how many, the second is the value.
    jpeg.insert(jpeg.end(), 16, 17);
    // The symbols wrap round after 255, so the last 16 repeat 0 to 15. The table is refused for
    // its counts, so their values do not matter.
    for (std::size_t i = 0; i < kCodes; ++i) jpeg.push_back(static_cast<std::uint8_t>(i));
    return jpeg;
}

constexpr std::uint8_t kSof0[] = {0xff, 0xc0};  // the baseline frame header, which holds the size

Bytes Jpeg(const Texture2D& texture) {
    Bytes out;
    // stb hands the file over in pieces, so each call adds to what is there. The lambda captures
    // nothing, as it must to become a plain function pointer, and reaches the vector through the
    // context argument.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::uint8_t*>(data);
        static_cast<Bytes*>(context)->insert(static_cast<Bytes*>(context)->end(), bytes, bytes + size);
    };
    EXPECT_NE(
        stbi_write_jpg_to_func(append, &out, texture.width, texture.height, 4, texture.pixels.data(), 95), 0);
    return out;
}

// PNG is lossless, so the pixels must match exactly, unlike in the JPEG test, which allows a
// tolerance.
TEST(Picture, PngRoundTripKeepsEveryPixelAndAlpha) {
    const Texture2D original = Checker(5, 3);
    const Bytes png = Png(original);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto decoded = Picture::Decode(png);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded->width, 5);
    EXPECT_EQ(decoded->height, 3);
    EXPECT_EQ(decoded->pixels, original.pixels);
}

TEST(Picture, DecodesAJpegToOpaqueRgba) {
    // Left half red, right half blue: colours a JPEG keeps well away from the seam.
    Texture2D original{16, 8, {}};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            for (std::uint8_t c : x < 8 ? Bytes{220, 30, 30, 255} : Bytes{30, 30, 220, 255})
                original.pixels.push_back(c);
    auto decoded = Picture::Decode(Jpeg(original));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    ASSERT_EQ(decoded->width, 16);
    ASSERT_EQ(decoded->height, 8);
    ASSERT_TRUE(decoded->IsComplete());
    for (int x : {1, 14}) {
        // The start of the pixel in row 4, four bytes to a pixel: x = 1 gives (64 + 1) * 4 = 260
        // and x = 14 gives 312. JPEG stores no alpha, so the fourth channel has to be filled in as
        // opaque by the decoder.
        const std::size_t at = (4 * 16 + x) * 4;
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(decoded->pixels[at + c], original.pixels[at + c], 12)
                << "x " << x << " channel " << c;
    }
}

TEST(Picture, DamagedOrForeignFilesAreRefused) {
    const Bytes png = Png(Checker(16, 16));
    Bytes truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    Bytes scrambled = png;
    // The first 41 bytes are the signature (8), the whole IHDR chunk (25) and the length and type
    // of IDAT (8). The last 12 are the empty IEND chunk. Leaving both ends whole makes the
    // compressed data the part that fails.
    for (std::size_t i = 41; i < scrambled.size() - 12; ++i)
        scrambled[i] ^= 0x5a;  // past IHDR and the IDAT header
    const Bytes jpeg = Jpeg(Checker(16, 16));
    // Twenty bytes keep the signature, so the file still counts as JPEG, but end before any
    // picture data.
    Bytes jpegCut(jpeg.begin(), jpeg.begin() + 20);
    const struct {
        const char* name;
        Bytes bytes;
        const char* messagePart;
    } cases[] = {
        {"empty", {}, "neither PNG nor JPEG"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "neither PNG nor JPEG"},
        {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "neither PNG nor JPEG"},
        {"BMP", {'B', 'M', 0, 0, 0, 0}, "neither PNG nor JPEG"},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8), "damaged"},
        {"PNG cut in half", truncated, "damaged"},
        {"PNG with scrambled data", scrambled, "damaged"},
        {"PNG header with no data", PngHeaderClaiming(16, 16), "damaged"},
        {"PNG of zero width", PngHeaderClaiming(0, 16), "damaged"},
        {"JPEG cut short", jpegCut, "damaged"},
        {"JPEG signature and garbage", {0xff, 0xd8, 0xff, 0xe0, 1, 2, 3, 4, 5, 6, 7}, "damaged"},
    };
    // The signature decides which message comes: files without one of the two known signatures are
    // named as foreign, even real formats such as GIF and BMP, and all that have one but cannot be
    // read are damaged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = Picture::Decode(c.bytes);
        ASSERT_FALSE(decoded.ok());
        EXPECT_NE(decoded.error().find(c.messagePart), std::string::npos) << decoded.error();
    }
}

// Files made to break a decoder come back as errors carrying the decoder's own reason; a JPEG cut inside its
// scan data, which a decoder would finish in grey, is refused too rather than kept half drawn.
TEST(Picture, CraftedFilesAreRefusedWithTheDecodersReason) {
    const Bytes jpeg = Jpeg(Checker(64, 64));
    // The tables and headers of a JPEG stand at its front, so taking off the last third leaves
    // them whole and ends the file among the coded pixels.
    const Bytes jpegCutInScan(jpeg.begin(), jpeg.end() - static_cast<long>(jpeg.size() / 3));
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"JPEG Huffman table with more than 256 codes", JpegWithOverfullHuffmanTable(),
         "Bogus Huffman table definition"},
        {"PNG with an empty data chunk", PngWithEmptyData(), "Not enough image data"},
        {"JPEG cut inside its scan", jpegCutInScan, "Premature end of JPEG file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = Picture::Decode(c.bytes);
        ASSERT_FALSE(decoded.ok());
        // The whole message is compared, not a part of it, so a different decoder library or other
        // wording from it would fail here.
        EXPECT_EQ(decoded.error(), std::string("Picture is damaged: ") + c.reason);
    }
}

// A header-only file claiming 5000 x 5000 would fail as damaged if it were decoded; refusing it for its size
// shows the size is checked first.
TEST(Picture, OversizedPicturesAreRefusedBeforeDecoding) {
    // The limit holds for each side and not for the area: 4097 x 1 is a tiny picture and still
    // refused, once for its width and once for its height.
    for (auto [width, height] : {std::pair{5000u, 5000u}, {4097u, 1u}, {1u, 4097u}}) {
        auto decoded = Picture::Decode(PngHeaderClaiming(width, height));
        ASSERT_FALSE(decoded.ok());
        EXPECT_EQ(decoded.error(), "Picture is too large: " + std::to_string(width) + " x " +
                                       std::to_string(height) + ", at most 4096 x 4096");
    }
    // So large that stb itself would not even report the size.
    auto huge = Picture::Decode(PngHeaderClaiming(100000, 100000));
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error(), "Picture is too large: 100000 x 100000, at most 4096 x 4096");
    // A real JPEG whose frame header is patched to claim 5000 x 5000.
    Bytes jpeg = Jpeg(Checker(16, 16));
    const auto sof = std::search(jpeg.begin(), jpeg.end(), std::begin(kSof0), std::end(kSof0));
    // Without a frame header the position below would lie past the end of the vector, so the test
    // has to stop here.
    ASSERT_NE(sof, jpeg.end());
    const std::size_t at = static_cast<std::size_t>(sof - jpeg.begin()) + 5;  // marker, length, precision
    // The height comes first and the width after it, two bytes each with the high byte first: 5000
    // is 0x13 0x88.
    for (std::size_t i : {at, at + 2}) {
        jpeg[i] = 5000 >> 8;
        jpeg[i + 1] = 5000 & 0xff;
    }
    auto bigJpeg = Picture::Decode(jpeg);
    ASSERT_FALSE(bigJpeg.ok());
    EXPECT_EQ(bigJpeg.error(), "Picture is too large: 5000 x 5000, at most 4096 x 4096");

    // EncodePng takes a width of 4097 without complaint; it is Decode that sets the limit. The
    // pair with 4096 below pins the exact edge.
    auto wide = Picture::Decode(Png(Checker(4097, 1)));
    ASSERT_FALSE(wide.ok());
    EXPECT_NE(wide.error().find("too large"), std::string::npos);
    auto widest = Picture::Decode(Png(Checker(4096, 1)));
    ASSERT_TRUE(widest.ok()) << widest.error();
    EXPECT_EQ(widest->width, 4096);
}

TEST(Picture, EncodeRefusesTexturesWhosePixelsDoNotFitTheirSize) {
    // A 2 x 2 texture needs 2 * 2 * 4 = 16 bytes, so one too few and one too many are both
    // refused. The 0 x 0 texture has the right number of bytes, none, and is refused for its size,
    // as is the negative width.
    const Texture2D cases[] = {{0, 0, {}}, {2, 2, Bytes(15)}, {2, 2, Bytes(17)}, {-1, 4, Bytes(16)}};
    for (const auto& t : cases) EXPECT_FALSE(Picture::EncodePng(t).ok()) << t.width << " x " << t.height;
}

TEST(Sprite, SharesItsTextureAndKeepsRectAndPivot) {
    auto texture = std::make_shared<const Texture2D>(Checker(64, 32));
    // The rectangle ends exactly at the far edges, 8 + 56 = 64 and 4 + 28 = 32, which is still
    // inside.
    auto sprite = Sprite::Create(texture, {8, 4, 56, 28}, {0.25f, 1.0f});
    ASSERT_TRUE(sprite.ok()) << sprite.error();
    EXPECT_EQ(sprite->texture().get(), texture.get());
    // One owner is the test and the other the sprite: the pixels are shared, not copied.
    EXPECT_EQ(texture.use_count(), 2);
    EXPECT_EQ(sprite->rect().width, 56);
    EXPECT_EQ(sprite->pivot().x, 0.25f);
    // An empty pivot takes the default, so y comes out as 0.5 and not 0.
    auto whole = Sprite::Create(texture, {0, 0, 64, 32}, {});
    ASSERT_TRUE(whole.ok()) << whole.error();
    EXPECT_EQ(whole->pivot().y, 0.5f);
}

TEST(Sprite, RefusesAMissingTextureOrARectangleOutsideIt) {
    auto texture = std::make_shared<const Texture2D>(Checker(64, 32));
    EXPECT_FALSE(Sprite::Create(nullptr, {0, 0, 1, 1}, {}).ok());
    // Each rectangle breaks one rule: a negative start, too wide, 60 + 5 = 65 past the width of
    // 64, 30 + 3 = 33 past the height of 32, no width, a negative height. The third and fourth
    // would pass a check of position or size alone.
    const Sprite::Rect outside[] = {{-1, 0, 10, 10}, {0, 0, 65, 32}, {60, 0, 5, 1},
                                    {0, 30, 1, 3},   {0, 0, 0, 10},  {0, 0, 10, -1}};
    for (const auto& r : outside)
        EXPECT_FALSE(Sprite::Create(texture, r, {}).ok())
            << r.x << ", " << r.y << ", " << r.width << ", " << r.height;
}

}  // namespace
}  // namespace engine
