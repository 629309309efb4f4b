#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

struct Vector {
    const char* plain;
    const char* encoded;
};

// RFC 4648, section 10.
constexpr Vector kRfc4648[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, MatchesTheRfc4648VectorsBothWays) {
    for (const auto& v : kRfc4648) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(Base64::Encode(std::string_view(v.plain)), v.encoded);
        auto decoded = Base64::Decode(v.encoded);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_EQ(AsText(*decoded), v.plain);
    }
}

TEST(Base64, RoundTripsEveryByteValueAndUsesTheStandardAlphabet) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    for (std::size_t length : {1u, 2u, 3u, 255u, 256u}) {
        std::vector<std::uint8_t> bytes(all.begin(), all.begin() + length);
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text.find_first_of("-_\n\r "), std::string::npos);
        auto back = Base64::Decode(text);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, bytes);
    }
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xfb, 0xff}), "+/8=");
}

// Long inputs go through OpenSSL in pieces; the seams must not show.
TEST(Base64, RoundTripsATextLongerThanOnePiece) {
    std::vector<std::uint8_t> bytes(3 * 1024 * 1024 + 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7919 >> 3);
    const std::string text = Base64::Encode(bytes);
    EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(text.substr(text.size() - 4).back(), '=');
    auto back = Base64::Decode(text);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_TRUE(*back == bytes);
}

struct Refusal {
    const char* why;
    std::string text;
    const char* messagePart;
};

TEST(Base64, RefusesEverythingButTheCanonicalEncoding) {
    const Refusal cases[] = {
        {"missing padding", "Zg", "not a multiple of 4"},
        {"one pad short", "Zg=", "not a multiple of 4"},
        {"wrong length", "Zm9vY", "not a multiple of 4"},
        {"too much padding", "Zg===", "not a multiple of 4"},
        {"three pads in a group", "Z===", "padding only at the end"},
        {"all padding", "====", "padding only at the end"},
        {"padding in the middle", "Zg==Zm8=", "padding only at the end"},
        {"pad inside the last group", "Zm=v", "padding only at the end"},
        {"url-safe minus", "-_8=", "not in the standard alphabet"},
        {"url-safe underscore", "Zm9_", "not in the standard alphabet"},
        {"space", "Zm9v Zm8=", "not a multiple of 4"},
        {"space of the right length", "Zm9 ", "byte 0x20"},
        {"line break", "Zm9v\nZm9v", "not a multiple of 4"},
        {"line break of the right length", "Zm9\n", "byte 0x0a"},
        {"tab", "Zm\t=", "byte 0x09"},
        {"NUL byte", std::string("Zm9\0", 4), "byte 0x00"},
        {"bad character", "Zm9*", "'*'"},
        {"non-ASCII", "Zm9\xc3", "byte 0xc3"},
        {"non-zero bits before ==", "Zh==", "not canonical"},
        {"non-zero bits before =", "Zm9=", "not canonical"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto decoded = Base64::Decode(c.text);
        ASSERT_FALSE(decoded.ok());
        EXPECT_NE(decoded.error().find(c.messagePart), std::string::npos) << decoded.error();
    }
}

}  // namespace
}  // namespace engine
