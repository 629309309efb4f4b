// Base64 and the text decryptor on any text: a decoded text encodes back to itself (only the canonical form
// is accepted), any bytes survive an encode and decode, and any text survives the decryptor's encrypt and
// decrypt when it is UTF-8; deciphering random text fails cleanly.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/services/TextDecryptor.h"

namespace {

game::TextDecryptor::Keys FixedKeys() {
    game::TextDecryptor::Keys keys;
    for (std::uint8_t i = 0; i < 32; ++i) keys.key.push_back(static_cast<std::uint8_t>(i * 7 + 1));
    for (std::uint8_t i = 0; i < 16; ++i) keys.iv.push_back(static_cast<std::uint8_t>(i * 13 + 5));
    return keys;
}

void CheckBase64(std::string_view text) {
    auto decoded = engine::Base64::Decode(text);
    if (decoded)
        fuzz::Require(engine::Base64::Encode(*decoded) == text, "Base64 accepted a non-canonical text");
    const std::string encoded = engine::Base64::Encode(text);
    auto back = engine::Base64::Decode(encoded);
    fuzz::Require(back.ok() && std::string(back->begin(), back->end()) == text,
                  "Base64 did not decode its own encoding");
}

void CheckDecryptor(std::string_view text) {
    auto plain = game::TextDecryptor::Decrypt(text);
    if (plain)
        fuzz::Require(game::TextDecryptor::Encrypt(*plain).ok(), "a deciphered text did not encipher again");
    auto cipher = game::TextDecryptor::Encrypt(text);
    if (!cipher) return;  // not UTF-8
    auto again = game::TextDecryptor::Decrypt(*cipher);
    fuzz::Require(again.ok() && *again == text, "the decryptor did not decipher its own text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool keysSet = [] {
        game::TextDecryptor::SetKeySource(
            [] { return engine::Result<game::TextDecryptor::Keys>(FixedKeys()); });
        return true;
    }();
    (void)keysSet;
    fuzz::BeginInput();
    const std::string_view text = fuzz::AsText(data, size);
    CheckBase64(text);
    CheckDecryptor(text);
    return 0;
}
