#pragma once
// Base64 with the standard alphabet (RFC 4648, section 4), as the settings file and the remote documents
// carry keys and enciphered addresses. Decoding is strict: a text that is not exactly the canonical encoding
// of some bytes is refused rather than guessed at, so a damaged value fails loudly instead of decoding to
// other bytes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class Base64 {
public:
    // Always padded with '=' to a multiple of 4 characters; no line breaks.
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);

    // Refuses, with a message naming the fault: a length that is not a multiple of 4, any character outside
    // A-Z a-z 0-9 + / (whitespace and the URL-safe - _ included), '=' anywhere but the last one or two
    // places, and non-zero bits in the last character before the padding (a non-canonical encoding).
    static Result<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
