#include "engine/crypto/Sha256.h"

#include <openssl/evp.h>

namespace engine {

struct Sha256::Context {
    struct Free {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };
    std::unique_ptr<EVP_MD_CTX, Free> ctx{EVP_MD_CTX_new()};
    bool ok = false;
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {
    context_->ok = context_->ctx && EVP_DigestInit_ex(context_->ctx.get(), EVP_sha256(), nullptr) == 1;
}

Sha256::~Sha256() = default;

void Sha256::Update(const void* bytes, std::size_t size) {
    if (context_->ok && size > 0) context_->ok = EVP_DigestUpdate(context_->ctx.get(), bytes, size) == 1;
}

// A failure inside OpenSSL (out of memory) gives the digest of nothing at all: all zero bytes, which no input
// hashes to in practice, so it never matches a stored digest.
Sha256::Digest Sha256::Finish() {
    Digest digest{};
    unsigned int length = 0;
    if (!context_->ok || EVP_DigestFinal_ex(context_->ctx.get(), digest.data(), &length) != 1 ||
        length != digest.size())
        digest.fill(0);
    context_->ok = false;
    return digest;
}

}  // namespace engine
