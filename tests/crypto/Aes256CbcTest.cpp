#include "engine/crypto/Aes256Cbc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

Bytes FromText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count) {
    return Bytes(bytes.begin() + from, bytes.begin() + from + count);
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt) and F.2.6 (CBC-AES256.Decrypt): the same key, vector and
// blocks.
const Bytes kNistKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kNistIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const Bytes kNistCipher = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd6"
    "9cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461"
    "b2eb05e2c39be9fcda6c19078c6a9d1b");

// In CBC a block depends only on the blocks before it, so with PKCS#7 on, the published blocks must come out
// unchanged and be followed by exactly one padding block.
TEST(Aes256Cbc, EncryptGivesTheNistBlocksFollowedByOnePaddingBlock) {
    auto cipher = Aes256Cbc::Encrypt(kNistPlain, kNistKey, kNistIv);
    ASSERT_TRUE(cipher.ok()) << cipher.error();
    ASSERT_EQ(cipher->size(), kNistCipher.size() + 16);
    EXPECT_EQ(Slice(*cipher, 0, kNistCipher.size()), kNistCipher);
}

// The padding block that follows the published text is the encryption of an empty input chained from the last
// published block (the vector of the next block is the previous cipher block), so the published text can be
// decrypted as it stands, with nothing of ours in the blocks under test.
TEST(Aes256Cbc, DecryptGivesTheNistPlainText) {
    auto padBlock = Aes256Cbc::Encrypt({}, kNistKey, Slice(kNistCipher, 48, 16));
    ASSERT_TRUE(padBlock.ok()) << padBlock.error();
    ASSERT_EQ(padBlock->size(), 16u);
    auto plain = Aes256Cbc::Decrypt(Concat(kNistCipher, *padBlock), kNistKey, kNistIv);
    ASSERT_TRUE(plain.ok()) << plain.error();
    EXPECT_EQ(*plain, kNistPlain);
}

TEST(Aes256Cbc, RoundTripsTextsAroundTheBlockSize) {
    const struct {
        const char* name;
        std::string text;
        std::size_t cipherSize;
    } cases[] = {
        {"empty", "", 16},
        {"15 bytes", "fifteen bytes!!", 16},
        {"16 bytes", "sixteen bytes!!!", 32},
        {"17 bytes", "seventeen bytes!!", 32},
        {"UTF-8", "Хата на краю — ночь 🌙 ñ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cipher = Aes256Cbc::Encrypt(FromText(c.text), kNistKey, kNistIv);
        ASSERT_TRUE(cipher.ok()) << cipher.error();
        const std::size_t expected = c.cipherSize ? c.cipherSize : (c.text.size() / 16 + 1) * 16;
        EXPECT_EQ(cipher->size(), expected);
        auto plain = Aes256Cbc::Decrypt(*cipher, kNistKey, kNistIv);
        ASSERT_TRUE(plain.ok()) << plain.error();
        EXPECT_EQ(std::string(plain->begin(), plain->end()), c.text);
    }
}

TEST(Aes256Cbc, RefusesWrongSizesOfKeyVectorAndText) {
    const Bytes block(16, 0x42);
    const Bytes key31(31, 1), key33(33, 1), iv15(15, 1), iv17(17, 1);
    const struct {
        const char* name;
        Result<Aes256Cbc::Bytes> result;
        const char* messagePart;
    } cases[] = {
        {"encrypt, 31-byte key", Aes256Cbc::Encrypt(block, key31, kNistIv), "key must be 32 bytes, got 31"},
        {"encrypt, 33-byte key", Aes256Cbc::Encrypt(block, key33, kNistIv), "key must be 32 bytes, got 33"},
        {"encrypt, 15-byte vector", Aes256Cbc::Encrypt(block, kNistKey, iv15),
         "vector must be 16 bytes, got 15"},
        {"decrypt, empty key", Aes256Cbc::Decrypt(block, {}, kNistIv), "key must be 32 bytes, got 0"},
        {"decrypt, 17-byte vector", Aes256Cbc::Decrypt(block, kNistKey, iv17),
         "vector must be 16 bytes, got 17"},
        {"decrypt, empty text", Aes256Cbc::Decrypt({}, kNistKey, kNistIv),
         "0 bytes, not a non-zero multiple"},
        {"decrypt, 15 bytes", Aes256Cbc::Decrypt(Bytes(15, 0), kNistKey, kNistIv), "15 bytes"},
        {"decrypt, 33 bytes", Aes256Cbc::Decrypt(Bytes(33, 0), kNistKey, kNistIv), "33 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.result.ok());
        EXPECT_NE(c.result.error().find(c.messagePart), std::string::npos) << c.result.error();
    }
}

TEST(Aes256Cbc, ReportsBadPaddingForTamperedText) {
    auto cipher = Aes256Cbc::Encrypt(FromText("sixteen bytes!!!"), kNistKey, kNistIv);
    ASSERT_TRUE(cipher.ok());
    // The last plain byte is the padding length 0x10 xor this byte of the previous block: 0x11 is invalid.
    Bytes tampered = *cipher;
    tampered[15] ^= 0x01;
    auto plain = Aes256Cbc::Decrypt(tampered, kNistKey, kNistIv);
    ASSERT_FALSE(plain.ok());
    EXPECT_NE(plain.error().find("bad padding"), std::string::npos) << plain.error();
    // Dropping the padding block leaves a text whose last block holds data, not padding.
    auto truncated = Aes256Cbc::Decrypt(Slice(*cipher, 0, 16), kNistKey, kNistIv);
    EXPECT_FALSE(truncated.ok());
}

// CBC cannot tell a wrong key for certain; the padding check catches it nearly always (all 32 keys here), and
// a wrong key that slips through still never gives the plain text back.
TEST(Aes256Cbc, WrongKeyIsReportedAsBadPaddingOrNeverGivesThePlainText) {
    const Bytes plain = FromText("https://example.invalid/config.json");
    auto cipher = Aes256Cbc::Encrypt(plain, kNistKey, kNistIv);
    ASSERT_TRUE(cipher.ok());
    int refused = 0;
    for (int i = 0; i < 32; ++i) {
        Bytes wrong = kNistKey;
        wrong[i] ^= 0x80;
        auto out = Aes256Cbc::Decrypt(*cipher, wrong, kNistIv);
        if (!out.ok()) {
            EXPECT_NE(out.error().find("bad padding"), std::string::npos) << out.error();
            ++refused;
        } else {
            EXPECT_NE(*out, plain);
        }
    }
    EXPECT_GE(refused, 28) << refused;  // 255 in 256 on average; the keys are fixed, so this never flickers
}

}  // namespace
}  // namespace engine
