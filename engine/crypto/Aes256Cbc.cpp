/*
 * Encrypts and decrypts whole in-memory buffers through OpenSSL's EVP interface. Both public calls
 * check the key and vector lengths first, since EVP takes bare pointers and would read past the
 * end of a short span. They then share one routine, which a direction flag switches between the
 * two. No state is kept between calls, and failures come back as a Result with a message.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace engine {
namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// The values are passed straight to EVP_CipherInit_ex as its enc argument, so they must stay 1 and
// 0.
enum class Direction { Encrypt = 1, Decrypt = 0 };

// An empty string means both sizes fit. The key is tested first, so if both are wrong only the key
// is reported.
std::string CheckSizes(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != Aes256Cbc::kKeySize)
        return "AES-256 key must be 32 bytes, got " + std::to_string(key.size());
    if (iv.size() != Aes256Cbc::kIvSize)
        return "AES-CBC vector must be 16 bytes, got " + std::to_string(iv.size());
    return {};
}

// One EVP pass with padding on. OpenSSL's error queue is emptied on failure so that a bad text here does not
// show up later as somebody else's error.
Result<Aes256Cbc::Bytes> Run(Direction direction, std::span<const std::uint8_t> input,
                             std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    const char* what = direction == Direction::Encrypt ? "AES encryption" : "AES decryption";
    // EVP_CipherUpdate takes an int length; the block of headroom keeps the padded output's length
    // within int too.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - Aes256Cbc::kBlockSize)
        return Fail(std::string(what) + ": input too long");
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return Fail(std::string(what) + ": out of memory");
    // Padding adds at most one block: 20 bytes encrypt to 32, and 32 bytes to 48.
    Aes256Cbc::Bytes out(input.size() + Aes256Cbc::kBlockSize);
    int head = 0;
    int tail = 0;
    // The chain stops at the first failure, and the final step must follow the update because it
    // writes where head ends. Decrypting 32 bytes that hold 20 gives head 16, as the last block is
    // held back for its padding, then tail 4.
    const bool ok =
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          static_cast<int>(direction)) == 1 &&
        EVP_CIPHER_CTX_set_padding(ctx.get(), 1) == 1 &&
        EVP_CipherUpdate(ctx.get(), out.data(), &head, input.data(), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(ctx.get(), out.data() + head, &tail) == 1;
    if (!ok) {
        ERR_clear_error();
        if (direction == Direction::Decrypt)
            return Fail("AES decryption: bad padding (wrong key or vector, or damaged text)");
        return Fail("AES encryption failed");
    }
    out.resize(static_cast<std::size_t>(head) + static_cast<std::size_t>(tail));
    return out;
}

}  // namespace

Result<Aes256Cbc::Bytes> Aes256Cbc::Encrypt(std::span<const std::uint8_t> plain,
                                            std::span<const std::uint8_t> key,
                                            std::span<const std::uint8_t> iv) {
    if (std::string problem = CheckSizes(key, iv); !problem.empty())
        return Fail("AES encryption: " + problem);
    return Run(Direction::Encrypt, plain, key, iv);
}

Result<Aes256Cbc::Bytes> Aes256Cbc::Decrypt(std::span<const std::uint8_t> cipher,
                                            std::span<const std::uint8_t> key,
                                            std::span<const std::uint8_t> iv) {
    if (std::string problem = CheckSizes(key, iv); !problem.empty())
        return Fail("AES decryption: " + problem);
    if (cipher.empty() || cipher.size() % kBlockSize != 0)
        return Fail("AES decryption: text is " + std::to_string(cipher.size()) +
                    " bytes, not a non-zero multiple of 16");
    return Run(Direction::Decrypt, cipher, key, iv);
}

}  // namespace engine
