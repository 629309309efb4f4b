/*
 * Checks deciphering and enciphering of AES-256-CBC texts in Base64 against results made by
 * openssl, together with the errors for damaged text, wrong keys and text that is not UTF-8. The
 * decryptor takes its key and vector from a replaceable, global key source: the fixture installs
 * the tests' own key, and a null source goes back to the loaded settings. The last tests drive the
 * same code through the console commands and check exit code, output and error text.
 */
#include "game/services/TextDecryptor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CryptoCommands.h"
#include "game/services/Settings.h"

using game::TextDecryptor;

namespace {

// A key and vector for these tests only; the game's own come from the settings.
const std::vector<std::uint8_t> kKey = {0x8f, 0x1c, 0x2a, 0x9e, 0x4b, 0x7d, 0x3f, 0x60, 0xa5, 0xc8, 0xe1,
                                        0xb2, 0xd4, 0xf6, 0xa8, 0x09, 0x1c, 0x3e, 0x5b, 0x7d, 0x9f, 0x1a,
                                        0x2c, 0x4e, 0x6b, 0x8d, 0x0f, 0x1a, 0x3c, 0x5e, 0x7b, 0x9d};
const std::vector<std::uint8_t> kIv = {0x3a, 0x5c, 0x7e, 0x9b, 0x1d, 0x2f, 0x4a, 0x6c,
                                       0x8e, 0x0b, 0x1d, 0x3f, 0x5a, 0x7c, 0x9e, 0x1b};
// Found by trying keys with openssl: under this one the two-block text below ends in valid padding.
std::vector<std::uint8_t> OtherKey() {
    std::vector<std::uint8_t> key(32, 0);
    key.back() = 0x87;
    return key;
}

// Made once with the system's tool, so that our cipher is checked against another implementation:
//   printf '%s' TEXT | openssl enc -aes-256-cbc -K
//   8f1c2a9e4b7d3f60a5c8e1b2d4f6a8091c3e5b7d9f1a2c4e6b8d0f1a3c5e7b9d
//       -iv 3a5c7e9b1d2f4a6c8e0b1d3f5a7c9e1b -base64 -A
const struct {
    // A view with its own length, because one text contains a zero byte: built from a plain
    // literal, "a\0b" would end after the "a".
    std::string_view plain;
    const char* cipher;
} kOpenSslTexts[] = {
    {"", "5s7QUQ1+1qIWOt050WrPiw=="},
    {"a", "gbxxavtiKPM2oj0zIuX4UA=="},
    {"0123456789abcde", "wUokUY7vzdYJMRkxSJV6vg=="},
    {"0123456789abcdef", "gS4ZDCZVh2EbS1rUzbeVm4+9rd9O8MKq71I4PDPverc="},
    {"https://example.net/", "mb3aLKZGQrOkkCeLCk+uZFg5zCvZRFxnnlvP4RnCq1g="},
    {"ca-app-pub-0000000000000000/1111111111",
     "r0obMhf3Wd8Phl/DWnavfGDo0EXKnK8kteSydAC+5pAeyvmyS+w9NOcRDmntBlK8"},
    {"Download Chapter 4 — ünïcødé 🌙", "uYmcnTBLCT0HYp3ymiSnVQZTwLM3gM57jBR0VLLQJKO9+Dv5FKdNWMN1T/OjsqEE"},
    {std::string_view("a\0b", 3), "dE6AUx8B+H5Poqff0vuy3w=="},
};

// Every test starts with empty settings and the tests' key. Key source and settings are both
// global, so the destructor resets both, even after a failed ASSERT.
class Decryptor : public ::testing::Test {
protected:
    Decryptor() {
        game::Settings::SetCurrent({});
        UseKey(kKey);
    }
    ~Decryptor() override {
        TextDecryptor::SetKeySource(nullptr);
        game::Settings::SetCurrent({});
    }

    static void UseKey(std::vector<std::uint8_t> key) {
        // The key is captured by value because the source is called long after UseKey has
        // returned; kIv is a namespace constant and needs no capture.
        TextDecryptor::SetKeySource([key] {
            return engine::Result<TextDecryptor::Keys>(TextDecryptor::Keys{key, kIv});
        });
    }
};

}  // namespace

// Comparing the cipher text exactly works because key and vector are fixed, so equal text gives
// equal output. The texts of 15 and 16 bytes sit on either side of a block limit: 15 bytes take
// one padding byte and stay at 16, or 24 characters, while 16 bytes take a whole extra block and
// become 32, or 44 characters.
TEST_F(Decryptor, DeciphersWhatOpenSslEnciphersAndEnciphersTheSameText) {
    for (const auto& t : kOpenSslTexts) {
        const std::string plain(t.plain);
        SCOPED_TRACE(t.cipher);
        auto deciphered = TextDecryptor::Decrypt(t.cipher);
        ASSERT_TRUE(deciphered.ok()) << deciphered.error();
        EXPECT_EQ(*deciphered, plain);
        auto enciphered = TextDecryptor::Encrypt(plain);
        ASSERT_TRUE(enciphered.ok()) << enciphered.error();
        EXPECT_EQ(*enciphered, t.cipher);
    }
    // An empty text is one whole padding block: 24 Base64 characters.
    EXPECT_EQ(std::string(kOpenSslTexts[0].cipher).size(), 24u);
}

TEST_F(Decryptor, RefusesEveryDamagedTextWithAnErrorAndNoPartialResult) {
    // Cases go from the outer layer inwards: Base64, block length, padding, UTF-8. In "...WrPix=="
    // the last character carries four spare bits, and 'x' (110001) sets one where 'w' (110000) has
    // none. The text cut to one block deciphers to "0123456789abcdef", whose last byte, 'f' or
    // 102, cannot be a padding length of 1 to 16.
    const struct {
        const char* what;
        // Optional, so that no text and an empty text stay apart: the first is refused as "no
        // text", the second as a cipher of 0 bytes.
        std::optional<std::string_view> cipher;
        const char* error;  // a fragment of the message
    } cases[] = {
        {"no text at all", std::nullopt, "no text"},
        {"empty text: no cipher block", "", "0 bytes"},
        {"missing padding characters", "5s7QUQ1+1qIWOt050WrPiw", "not a multiple of 4"},
        {"one padding character short", "5s7QUQ1+1qIWOt050WrPiw=", "not a multiple of 4"},
        {"URL-safe alphabet", "5s7QUQ1-1qIWOt050WrPiw==", "Base64"},
        {"a line break inside", "5s7QUQ1+1qIW\nOt050WrPiw==", "Base64"},
        {"non-zero bits before the padding", "5s7QUQ1+1qIWOt050WrPix==", "not canonical"},
        {"15 bytes: not a whole block", "AAAAAAAAAAAAAAAAAAAA", "15 bytes"},
        {"17 bytes: not whole blocks", "AAAAAAAAAAAAAAAAAAAAAAA=", "17 bytes"},
        {"cut to its first block", "gS4ZDCZVh2EbS1rUzbeVmw==", "bad padding"},
        // Enciphered without padding by openssl (-nopad): the last block ends in 00, then in 03 02 03.
        {"zero padding byte", "ImwbCvj44Og3Wne4RCjMyg==", "bad padding"},
        {"inconsistent padding bytes", "WzBHRDuM/GWJcOlz6TgFdw==", "bad padding"},
        // Valid padding around bytes that are not UTF-8, all made with the openssl command above.
        {"bytes FF FE", "a4HvWjbFo0FLDk006VYViw==", "not UTF-8"},
        {"overlong form of '/'", "eTWGOddDo3+Jz/IsCm8R7Q==", "not UTF-8"},
        {"a surrogate half", "0UJHYVF6j7amSp+2O34u5Q==", "not UTF-8"},
        {"a truncated sequence", "3fNbFOvDYkYGcASpyG7RUA==", "not UTF-8"},
        {"past U+10FFFF", "AFY9yZgGugg8S1N0B0zxKA==", "not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto plain = TextDecryptor::Decrypt(c.cipher);
        ASSERT_FALSE(plain.ok()) << "deciphered to " << plain.value().size() << " bytes";
        EXPECT_NE(plain.error().find(c.error), std::string::npos) << plain.error();
        // rfind with position 0 matches only at the very start, so this requires the prefix, while
        // the check above accepts its fragment anywhere.
        EXPECT_EQ(plain.error().rfind("cannot decipher: ", 0), 0u) << plain.error();
    }
}

TEST_F(Decryptor, WrongKeyIsRefusedByThePaddingOrElseByTheUtf8Check) {
    UseKey(OtherKey());
    // With this key the one-block text fails its padding; the two-block one happens to end in valid padding
    // (openssl deciphers it without complaint, to 31 bytes) and is caught only because they are not UTF-8.
    auto badPadding = TextDecryptor::Decrypt(kOpenSslTexts[0].cipher);
    ASSERT_FALSE(badPadding.ok());
    EXPECT_NE(badPadding.error().find("bad padding"), std::string::npos) << badPadding.error();
    // 31 bytes out of two blocks means a single padding byte, 01, which is valid by itself.
    // Padding alone therefore cannot tell a wrong key, and the UTF-8 check has to stay behind it.
    auto garbage = TextDecryptor::Decrypt(kOpenSslTexts[4].cipher);
    ASSERT_FALSE(garbage.ok());
    EXPECT_NE(garbage.error().find("not UTF-8"), std::string::npos) << garbage.error();
}

TEST_F(Decryptor, KeyComesFromTheLoadedSettings) {
    // A null source means the key of the loaded settings. The fixture has emptied those, so the
    // first attempt must fail with an error that says so.
    TextDecryptor::SetKeySource(nullptr);
    auto before = TextDecryptor::Decrypt(kOpenSslTexts[1].cipher);
    ASSERT_FALSE(before.ok());
    EXPECT_EQ(before.error(), "cannot decipher: no key: the settings are not loaded");

    ASSERT_TRUE(game::Settings::Load(game::Settings::DefaultFile(NORVASK_SOURCE_DIR)).ok());
    const std::string& suffix = game::Settings::Current().documentSuffix();
    auto plain = TextDecryptor::Decrypt(suffix);
    ASSERT_TRUE(plain.ok()) << plain.error();
    // Enciphering the result again must give the shipped text character for character, which also
    // shows that both directions use the same key and vector.
    auto again = TextDecryptor::Encrypt(*plain);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(*again, suffix);
    // Not the tests' key: the settings' own.
    EXPECT_FALSE(TextDecryptor::Decrypt(kOpenSslTexts[4].cipher).ok());
}

TEST_F(Decryptor, MissingOrMalformedKeyIsAnErrorNotACrash) {
    const struct {
        const char* what;
        TextDecryptor::KeySource source;
        const char* error;
    } cases[] = {
        {"the source fails",
         [] { return engine::Result<TextDecryptor::Keys>(engine::Fail("the key store is locked")); },
         "no key: the key store is locked"},
        {"a 16-byte key",
         [] {
             // 16 bytes is a valid AES key length, but this cipher needs 32, so the length must be
             // checked and not passed on.
             return engine::Result<TextDecryptor::Keys>(
                 TextDecryptor::Keys{std::vector<std::uint8_t>(16), kIv});
         },
         "no key: the key must be 32 bytes and the vector 16"},
        {"a 32-byte vector",
         [] {
             return engine::Result<TextDecryptor::Keys>(TextDecryptor::Keys{kKey, kKey});
         },
         "no key: the key must be 32 bytes and the vector 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextDecryptor::SetKeySource(c.source);
        // The cipher text and the "a" below are a valid pair from the openssl table, so only the
        // key can be the reason for a refusal. Both directions must report the same cause, each
        // behind its own prefix.
        auto plain = TextDecryptor::Decrypt(kOpenSslTexts[1].cipher);
        ASSERT_FALSE(plain.ok());
        EXPECT_EQ(plain.error(), std::string("cannot decipher: ") + c.error);
        auto cipher = TextDecryptor::Encrypt("a");
        ASSERT_FALSE(cipher.ok());
        EXPECT_EQ(cipher.error(), std::string("cannot encipher: ") + c.error);
    }
}

TEST_F(Decryptor, EncipheringRefusesTextThatIsNotUtf8) {
    // These two bytes never occur in UTF-8. Without this check Encrypt would produce a text that
    // Decrypt then refuses, as the "bytes FF FE" case above shows.
    auto cipher = TextDecryptor::Encrypt("\xff\xfe");
    ASSERT_FALSE(cipher.ok());
    EXPECT_NE(cipher.error().find("not UTF-8"), std::string::npos);
}

TEST_F(Decryptor, ConsoleCommandsPrintOneLineOrSayWhyNot) {
    // A failed command returns 1 and leaves the output empty, so a caller reading it never takes
    // an error message for a result. The last input is an overlong form of '/', which is not valid
    // UTF-8.
    const struct {
        bool encrypt;
        const char* input;
        int exitCode;
        const char* out;
        const char* errFragment;
    } cases[] = {
        {true, "https://example.net/", 0, "mb3aLKZGQrOkkCeLCk+uZFg5zCvZRFxnnlvP4RnCq1g=\n", ""},
        {false, "mb3aLKZGQrOkkCeLCk+uZFg5zCvZRFxnnlvP4RnCq1g=", 0, "https://example.net/\n", ""},
        {false, "not base64!", 1, "", "cannot decipher: Base64"},
        {true, "\xc0\xaf", 1, "", "cannot encipher: the text is not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::ostringstream out;
        std::ostringstream err;
        const int code =
            c.encrypt ? app::RunEncryptCommand(c.input, out, err) : app::RunDecryptCommand(c.input, out, err);
        EXPECT_EQ(code, c.exitCode);
        EXPECT_EQ(out.str(), c.out);
        // An empty fragment is found in every string, so for the successful cases this line
        // demands nothing of the error stream.
        EXPECT_NE(err.str().find(c.errFragment), std::string::npos) << err.str();
    }
}

TEST_F(Decryptor, ConsoleCommandsUseTheSettingsKeyOfTheRepository) {
    // The settings are empty and not loaded here, so the command itself has to see to them;
    // calling TextDecryptor directly in this state fails, as KeyComesFromTheLoadedSettings shows.
    TextDecryptor::SetKeySource(nullptr);
    std::ostringstream cipher, plain, err;
    ASSERT_EQ(app::RunEncryptCommand("https://example.net/", cipher, err), 0) << err.str();
    EXPECT_NE(cipher.str(), "mb3aLKZGQrOkkCeLCk+uZFg5zCvZRFxnnlvP4RnCq1g=\n") << "the tests' key was used";
    std::string line = cipher.str();
    // Takes off the newline the command prints. The 20 bytes of text become 32 bytes of cipher, or
    // 44 Base64 characters; with the newline there would be 45, which is not a multiple of 4.
    line.pop_back();
    ASSERT_EQ(app::RunDecryptCommand(line, plain, err), 0) << err.str();
    EXPECT_EQ(plain.str(), "https://example.net/\n");
}
