#pragma once
// AES-256 in CBC mode with PKCS#7 padding, as the enciphered addresses in the settings are stored. The key
// and the vector come from the settings file; neither is ever logged, and no message here quotes them. CBC
// has no authentication: a wrong key or damaged text is caught only when the padding comes out invalid, which
// is almost always (about 255 times in 256) but not always; otherwise the bytes returned are garbage.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class Aes256Cbc {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kIvSize = 16;
    static constexpr std::size_t kBlockSize = 16;

    using Bytes = std::vector<std::uint8_t>;

    // Output is always 1 to 16 bytes longer than the input (a whole padding block for a multiple of 16).
    static Result<Bytes> Encrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                 std::span<const std::uint8_t> iv);
    static Result<Bytes> Decrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                 std::span<const std::uint8_t> iv);
};

}  // namespace engine
