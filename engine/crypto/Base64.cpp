#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

// EVP_EncodeBlock and EVP_DecodeBlock take an int length, so long inputs go through in whole groups.
constexpr std::size_t kEncodeChunk = 3 * 1024 * 1024;  // bytes, a multiple of 3
constexpr std::size_t kDecodeChunk = 4 * 1024 * 1024;  // characters, a multiple of 4

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string Describe(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
    static constexpr char kHex[] = "0123456789abcdef";
    return std::string("byte 0x") + kHex[u >> 4] + kHex[u & 15];
}

std::size_t PaddingOf(std::string_view text) {
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    return padding;
}

// OpenSSL's decoder skips whitespace and tolerates stray padding, so the text is checked here first.
std::string CheckCanonical(std::string_view text) {
    if (text.size() % 4 != 0)
        return "Base64 text has " + std::to_string(text.size()) + " characters, not a multiple of 4";
    const std::size_t padding = PaddingOf(text);
    const std::size_t body = text.size() - padding;
    for (std::size_t i = 0; i < body; ++i) {
        if (SextetOf(text[i]) < 0)
            return "Base64 text has " + Describe(text[i]) + " at position " + std::to_string(i) +
                   (text[i] == '=' ? " (padding only at the end)" : " (not in the standard alphabet)");
    }
    if (padding > 0) {
        // The bits below the last whole byte must be zero, or two texts would decode to the same bytes.
        const int last = SextetOf(text[body - 1]);
        const int unusedMask = padding == 2 ? 0x0f : 0x03;
        if (last & unusedMask) return "Base64 text has non-zero bits after its last byte (not canonical)";
    }
    return {};
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::vector<unsigned char> buffer;
    for (std::size_t at = 0; at < bytes.size(); at += kEncodeChunk) {
        const std::size_t n = std::min(kEncodeChunk, bytes.size() - at);
        buffer.resize((n + 2) / 3 * 4 + 1);  // EVP_EncodeBlock writes a terminating NUL
        const int written = EVP_EncodeBlock(buffer.data(), bytes.data() + at, static_cast<int>(n));
        out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Result<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (std::string problem = CheckCanonical(text); !problem.empty()) return Fail(std::move(problem));
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    std::size_t produced = 0;
    for (std::size_t at = 0; at < text.size(); at += kDecodeChunk) {
        const std::size_t n = std::min(kDecodeChunk, text.size() - at);
        const int written =
            EVP_DecodeBlock(out.data() + produced, reinterpret_cast<const unsigned char*>(text.data() + at),
                            static_cast<int>(n));
        if (written < 0) return Fail("Base64 text could not be decoded");
        produced += static_cast<std::size_t>(written);
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(produced - PaddingOf(text));
    return out;
}

}  // namespace engine
