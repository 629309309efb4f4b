#pragma once
// Turns an enciphered text of the settings or of the remote configuration (server address pieces, document
// suffix, ad unit identifiers) back into plain text when it is needed; nothing is deciphered ahead of time.
// The form: Base64 (standard alphabet, padded) of AES-256-CBC with PKCS#7 padding of the UTF-8 text.
//
// Every failure comes back as an error for the caller to handle: no text, not canonical Base64, not whole
// cipher blocks, bad padding (a wrong key or a damaged text), bytes that are not UTF-8, or no key. A wrong
// key is not always caught (CBC has no authentication): about one time in 256 it deciphers to other bytes,
// which the UTF-8 check then usually refuses. Neither the key, the vector nor any text appears in a message.
//
// The key and the vector come from the settings file (Settings, loaded once at start), never from
// code; they are taken from the loaded settings at each call, so the decryptor keeps no copy of its own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace game {

class TextDecryptor {
public:
    TextDecryptor() = delete;

    struct Keys {
        std::vector<std::uint8_t> key;  // 32 bytes
        std::vector<std::uint8_t> iv;   // 16 bytes
    };
    using KeySource = std::function<engine::Result<Keys>()>;

    // Takes the key and vector from `source` instead of the settings (tests, tools); nullptr goes back to the
    // settings. While the settings are not loaded every call fails with "no key".
    static void SetKeySource(KeySource source);

    // nullopt stands for a text the document gave as null.
    static engine::Result<std::string> Decrypt(std::optional<std::string_view> cipherText);
    // The inverse, for the development tool that prepares enciphered texts.
    static engine::Result<std::string> Encrypt(std::string_view plainText);
};

}  // namespace game
