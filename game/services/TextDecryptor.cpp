/*
 * Turns enciphered Base64 text into UTF-8 strings and back with AES-256 in CBC mode. Each call
 * fetches the key and vector anew, from the installed source or else from the settings, and the
 * first step that fails ends it with an error. Both directions insist on UTF-8: Encrypt before
 * enciphering, Decrypt on its result.
 */
#include "game/services/TextDecryptor.h"

#include <mutex>
#include <span>
#include <utility>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "game/services/Settings.h"

namespace game {
namespace {

struct KeyStore {
    std::mutex mutex;
    TextDecryptor::KeySource source;  // empty: the settings
};

KeyStore& Store() {
    static KeyStore store;
    return store;
}

engine::Result<TextDecryptor::Keys> KeysFromSettings() {
    const Settings& settings = Settings::Current();
    if (settings.textKey().empty()) return engine::Fail("the settings are not loaded");
    return TextDecryptor::Keys{settings.textKey(), settings.textIv()};
}

engine::Result<TextDecryptor::Keys> CurrentKeys() {
    TextDecryptor::KeySource source;
    {
        // The source is copied under the lock and called after its release, so a source may itself
        // call SetKeySource without deadlock, and a slow one does not block other threads.
        KeyStore& store = Store();
        const std::lock_guard lock(store.mutex);
        source = store.source;
    }
    auto keys = source ? source() : KeysFromSettings();
    if (!keys) return engine::Fail("no key: " + keys.error());
    // Checked here for both origins, because an installed source can return vectors of any length.
    if (keys->key.size() != engine::Aes256Cbc::kKeySize || keys->iv.size() != engine::Aes256Cbc::kIvSize)
        return engine::Fail("no key: the key must be 32 bytes and the vector 16");
    return keys;
}

// The well-formed byte sequences of Unicode's table 3-7: the second byte's range depends on the first, which
// keeps out overlong forms, surrogates and values past U+10FFFF.
struct Sequence {
    // The length counts the first byte too; for length 1 the second range is not used.
    unsigned char firstLow, firstHigh, secondLow, secondHigh;
    int length;
};
// The bytes e2 82 ac fall in the e1 to ec row: length 3, with 82 inside 80 to bf. First bytes c0,
// c1 and f5 to ff are in no row and are refused.
constexpr Sequence kSequences[] = {
    {0x00, 0x7f, 0, 0, 1},       {0xc2, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3},
    {0xe1, 0xec, 0x80, 0xbf, 3}, {0xed, 0xed, 0x80, 0x9f, 3}, {0xee, 0xef, 0x80, 0xbf, 3},
    {0xf0, 0xf0, 0x90, 0xbf, 4}, {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4},
};

bool IsContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xbf;
}

// Empty input passes. For e0 80 80 the e0 row wants a second byte from a0, so 80 is refused as
// overlong.
bool IsUtf8(std::span<const std::uint8_t> bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const Sequence* match = nullptr;
        for (const Sequence& s : kSequences)
            if (bytes[at] >= s.firstLow && bytes[at] <= s.firstHigh) match = &s;
        if (!match) return false;
        const auto length = static_cast<std::size_t>(match->length);
        // Must precede the reads below: a three-byte sequence with two bytes left ends here
        // instead of reading past the end.
        if (bytes.size() - at < length) return false;
        if (length > 1 && (bytes[at + 1] < match->secondLow || bytes[at + 1] > match->secondHigh))
            return false;
        for (std::size_t i = 2; i < length; ++i)
            if (!IsContinuation(bytes[at + i])) return false;
        at += length;
    }
    return true;
}

}  // namespace

// An empty source brings back the keys from the settings.
void TextDecryptor::SetKeySource(KeySource source) {
    KeyStore& store = Store();
    const std::lock_guard lock(store.mutex);
    store.source = std::move(source);
}

engine::Result<std::string> TextDecryptor::Decrypt(std::optional<std::string_view> cipherText) {
    if (!cipherText) return engine::Fail("cannot decipher: no text");
    auto keys = CurrentKeys();
    if (!keys) return engine::Fail("cannot decipher: " + keys.error());
    auto cipher = engine::Base64::Decode(*cipherText);
    if (!cipher) return engine::Fail("cannot decipher: " + cipher.error());
    auto plain = engine::Aes256Cbc::Decrypt(*cipher, keys->key, keys->iv);
    if (!plain) return engine::Fail("cannot decipher: " + plain.error());
    // A wrong key may yield noise instead of an error from the cipher step; noise that is not
    // UTF-8 is stopped here.
    if (!IsUtf8(*plain)) return engine::Fail("cannot decipher: the deciphered bytes are not UTF-8");
    return std::string(plain->begin(), plain->end());
}

engine::Result<std::string> TextDecryptor::Encrypt(std::string_view plainText) {
    auto keys = CurrentKeys();
    if (!keys) return engine::Fail("cannot encipher: " + keys.error());
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size());
    if (!IsUtf8(bytes)) return engine::Fail("cannot encipher: the text is not UTF-8");
    auto cipher = engine::Aes256Cbc::Encrypt(bytes, keys->key, keys->iv);
    if (!cipher) return engine::Fail("cannot encipher: " + cipher.error());
    return engine::Base64::Encode(*cipher);
}

}  // namespace game
