/*
 * Checks that the shipped settings load and decipher with the key and vector they carry, and that
 * broken settings are refused with an error that names the entry without quoting its content.
 * Broken inputs are mostly made from the shipped file by replacing one fragment, so the rest of
 * the document stays as shipped. Loaded settings are global state: a load sets what
 * Settings::Current() returns, and a failed load must leave it empty.
 */
#include "game/services/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "tests/support/EngineFixture.h"

namespace game {
namespace {

using engine::Aes256Cbc;
using engine::Base64;
using engine::Log;

using testing_support::EngineTest;

// Failures come back as text in angle brackets instead of stopping the test, so a caller can
// search for '<' or compare with the expected text, and the reason then appears in the failure
// output.
std::string Decipher(const Settings& s, const std::string& text) {
    auto cipher = Base64::Decode(text);
    if (!cipher) return "<not Base64: " + cipher.error() + ">";
    auto plain = Aes256Cbc::Decrypt(cipher.value(), s.textKey(), s.textIv());
    if (!plain) return "<not deciphered: " + plain.error() + ">";
    return std::string(plain->begin(), plain->end());
}

// Each piece is a complete cipher text with its own padding, so the pieces are deciphered one by
// one and the results joined in order; joining the Base64 first would not give the same text.
std::string Joined(const Settings& s, const std::vector<std::string>& pieces) {
    std::string all;
    for (const auto& piece : pieces) all += Decipher(s, piece);
    return all;
}

TEST_F(EngineTest, ShippedSettingsDecipherWithTheirOwnKey) {
    ASSERT_TRUE(Settings::Load(Settings::DefaultFile(NORVASK_TEST_DATA)).ok());
    const Settings& s = Settings::Current();
    ASSERT_EQ(s.textKey().size(), 32u);
    ASSERT_EQ(s.textIv().size(), 16u);
    // 64 Base64 characters that decipher are 48 bytes, three cipher blocks, so the plain text has
    // 32 to 47 bytes; the 24 characters below are one block, at most 15 bytes of text.
    EXPECT_EQ(s.appOpenAdUnitId().size(), 64u);
    EXPECT_EQ(s.mediationAppKey().size(), 24u);
    for (const std::string* id : {&s.appOpenAdUnitId(), &s.bannerAdUnitId(), &s.mediationAppKey()})
        EXPECT_EQ(Decipher(s, *id).find('<'), std::string::npos) << Decipher(s, *id);
    EXPECT_EQ(s.remoteConfigurationServer().size(), 7u);
    EXPECT_EQ(Joined(s, s.remoteConfigurationServer()), "https://example.invalid/norvask3/remote-config/");
    EXPECT_EQ(Decipher(s, s.documentSuffix()), ".json");
    EXPECT_EQ(Joined(s, s.moreGamesBase()), "https://example.invalid/MoreGames/");
    EXPECT_EQ(s.remoteConfigurationDocument().size(), 28u);
    EXPECT_EQ(s.consentSettingsDocument().size(), 27u);
    EXPECT_EQ(s.remoteConfigurationCachePrefix().size(), 17u);
    EXPECT_TRUE(s.privacyPolicyLink().starts_with("https://example.invalid/"));
    EXPECT_TRUE(s.chapterFourPlaceholderLink().starts_with("https://example.invalid/"));
}

// The shipped file with one piece of text replaced.
std::string With(const std::string& from, const std::string& to) {
    // Only the first match is replaced. If the fragment is not in the file, the result is a
    // "missing ..." text that is not JSON, so a case expecting an error about a certain entry
    // fails visibly.
    std::ifstream in(Settings::DefaultFile(NORVASK_TEST_DATA));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find(from);
    return at == std::string::npos ? "missing " + from : text.replace(at, from.size(), to);
}

TEST_F(EngineTest, BrokenSettingsNameTheEntryButNeverItsValue) {
    struct Case {
        std::string json;
        const char* error;
        const char* secret;  // from the broken value; must not be quoted
    };
    // Several replacements move the old value under a new key such as "old", which keeps the JSON
    // valid, so the entry check has to fail rather than the parser. The key case adds 12
    // characters to 64 digits, which makes it too long, and 'r' and 't' are not hexadecimal. The
    // number in "spare" must be refused although no setting uses that name.
    const Case cases[] = {
        {"{\"textDecryptor\": {\"key\": \"c0ffee5ecret", "not valid JSON (line 1", "c0ffee5ecret"},
        {With("\"key\": \"", "\"key\": \"c0ffee5ecret"),
         "textDecryptor.key: expected 64 hexadecimal digits (32 bytes)", "c0ffee"},
        {With("\"iv\": \"", "\"iv\": \"zz"), "textDecryptor.iv: expected 32 hexadecimal digits", "zz"},
        {With("\"mediation\": \"", "\"mediation\": 12345, \"old\": \""),
         "appKeys.mediation: expected a string", "12345"},
        {With("\"banner\":", "\"bannerUnit\":"), "adUnits.banner: missing", "bannerUnit"},
        {With("\"moreGamesBase\": [", "\"moreGamesBase\": \"s3cretbase\", \"old\": ["),
         "addresses.moreGamesBase: expected a non-empty array of strings", "s3cretbase"},
        {"[1, 2]", "expected an object, got an array", "[1"},
        {With("\"iv\": \"", "\"spare\": -1e400, \"iv\": \""), "a number beyond double range (line", "1e400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        auto parsed = Settings::Parse(c.json);
        ASSERT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error().find(c.error), std::string::npos) << parsed.error();
        EXPECT_EQ(parsed.error().find(c.secret), std::string::npos) << parsed.error();
    }
}

TEST_F(EngineTest, AFailedLoadLeavesEmptySettingsAndLogsNoContent) {
    // A good load comes first, so the empty settings checked below are the work of the failed load
    // and not the starting state.
    ASSERT_TRUE(Settings::Load(Settings::DefaultFile(NORVASK_TEST_DATA)).ok());
    const auto broken = dataFolder() / "settings.json";
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the loop loads it. The nine added digits are all hexadecimal, so the vector is wrong only by
    // its length, 41 digits instead of 32.
    std::ofstream(broken) << With("\"iv\": \"", "\"iv\": \"b4dc0ffee");
    for (const auto& file : {broken, dataFolder() / "absent.json"}) {
        // Cleared for each file, so the error found must come from this load and name this path.
        Log::Clear();
        EXPECT_FALSE(Settings::Load(file).ok());
        EXPECT_TRUE(LoggedError(file.string()));
        EXPECT_TRUE(Settings::Current().textKey().empty());
        EXPECT_TRUE(Settings::Current().remoteConfigurationServer().empty());
        for (const auto& entry : Log::Entries())
            EXPECT_EQ(entry.message.find("b4dc0ffee"), std::string::npos);
    }
    Settings::SetCurrent({});
}

}  // namespace
}  // namespace game
