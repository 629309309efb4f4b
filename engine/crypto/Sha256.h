#pragma once
// SHA-256 of bytes given in pieces (OpenSSL): a digest that tells data apart, such as the geometry a nav mesh
// was baked from. Not a key derivation and not a password hash.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(const void* bytes, std::size_t size);
    // The digest of everything given so far; the object takes no more afterwards.
    Digest Finish();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace engine
