/*
 * Turns the settings JSON into the one Settings object that the process shares. The text is bound
 * to SettingsFile, which mirrors the file's layout and carries the checks; only a record that
 * passed is converted, its hex decoded and its strings moved. Parse works on text, Read adds the
 * disk and puts the file's name into errors, and Load stores the outcome in the shared object,
 * which SetCurrent can also replace directly.
 */
#include "game/services/Settings.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"

namespace game {

using engine::Fail;
using engine::Log;
using engine::Result;
namespace json = engine::json;

namespace {

// Gives a digit's value in either letter case, or -1 for any other character: 'b' gives 'b' - 'a'
// + 10 = 11.
int HexDigit(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

// Demands exactly two digits per byte, so IsHex<16> takes 32 characters and refuses a 0x prefix or
// a space. The fixed even length also means HexBytes never meets a leftover digit.
template <std::size_t Bytes>
bool IsHex(const std::string& text) {
    return text.size() == Bytes * 2 &&
           std::all_of(text.begin(), text.end(), [](char c) { return HexDigit(c) >= 0; });
}

// Only called on text IsHex accepted.
std::vector<std::uint8_t> HexBytes(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    // The first digit of a pair is the high one: "3f" becomes 3 * 16 + 15 = 63.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(HexDigit(text[i]) * 16 + HexDigit(text[i + 1])));
    return bytes;
}

// Looks at the count only: an array holding a single empty string passes.
bool NotEmpty(const std::vector<std::string>& pieces) {
    return !pieces.empty();
}

// Each rule pairs a check with the words for what it expects. A changed size must be changed in
// both, and must still match the key and vector sizes that TextDecryptor demands.
constexpr json::Rule<std::string> kKeyHex{&IsHex<32>, "64 hexadecimal digits (32 bytes)"};
constexpr json::Rule<std::string> kIvHex{&IsHex<16>, "32 hexadecimal digits (16 bytes)"};
constexpr json::Rule<std::vector<std::string>> kPieces{&NotEmpty, "a non-empty array of strings"};

}  // namespace

// The file as it is written. Every entry must be there; entries the game does not know are left alone.
struct SettingsFile {
    struct TextDecryptor {
        std::string key;
        std::string iv;
        static constexpr json::RecordOptions kJsonOptions = json::kRequireEveryMember;
        template <class B>
        void Bind(B& b) {
            b("key", key, kKeyHex);
            b("iv", iv, kIvHex);
        }
    } textDecryptor;

    struct AdUnits {
        std::string appOpen;
        std::string banner;
        static constexpr json::RecordOptions kJsonOptions = json::kRequireEveryMember;
        template <class B>
        void Bind(B& b) {
            b("appOpen", appOpen);
            b("banner", banner);
        }
    } adUnits;

    struct AppKeys {
        std::string mediation;
        static constexpr json::RecordOptions kJsonOptions = json::kRequireEveryMember;
        template <class B>
        void Bind(B& b) {
            b("mediation", mediation);
        }
    } appKeys;

    // Only the two arrays of pieces carry a rule. The other entries must be present, but no rule
    // here keeps them from being empty strings.
    struct Addresses {
        std::vector<std::string> remoteConfigurationServer;
        std::string remoteConfigurationDocument;
        std::string consentSettingsDocument;
        std::string documentSuffix;
        std::string remoteConfigurationCachePrefix;
        std::vector<std::string> moreGamesBase;
        std::string privacyPolicy;
        std::string chapterFourPlaceholder;
        static constexpr json::RecordOptions kJsonOptions = json::kRequireEveryMember;
        template <class B>
        void Bind(B& b) {
            b("remoteConfigurationServer", remoteConfigurationServer, kPieces);
            b("remoteConfigurationDocument", remoteConfigurationDocument);
            b("consentSettingsDocument", consentSettingsDocument);
            b("documentSuffix", documentSuffix);
            b("remoteConfigurationCachePrefix", remoteConfigurationCachePrefix);
            b("moreGamesBase", moreGamesBase, kPieces);
            b("privacyPolicy", privacyPolicy);
            b("chapterFourPlaceholder", chapterFourPlaceholder);
        }
    } addresses;

    static constexpr json::RecordOptions kJsonOptions = json::kRequireEveryMember;
    template <class B>
    void Bind(B& b) {
        b("textDecryptor", textDecryptor);
        b("adUnits", adUnits);
        b("appKeys", appKeys);
        b("addresses", addresses);
    }

    // Callable on an rvalue only, because it moves the strings out and leaves the record spent.
    // The hex rules must have passed before, since HexBytes does not check its input. It fills
    // private fields as the friend that Settings names, so SettingsFile must stay in namespace
    // game and not move into the unnamed one.
    Settings ToSettings() && {
        Settings s;
        s.textKey_ = HexBytes(textDecryptor.key);
        s.textIv_ = HexBytes(textDecryptor.iv);
        s.appOpenAdUnitId_ = std::move(adUnits.appOpen);
        s.bannerAdUnitId_ = std::move(adUnits.banner);
        s.mediationAppKey_ = std::move(appKeys.mediation);
        s.remoteConfigurationServer_ = std::move(addresses.remoteConfigurationServer);
        s.remoteConfigurationDocument_ = std::move(addresses.remoteConfigurationDocument);
        s.consentSettingsDocument_ = std::move(addresses.consentSettingsDocument);
        s.documentSuffix_ = std::move(addresses.documentSuffix);
        s.remoteConfigurationCachePrefix_ = std::move(addresses.remoteConfigurationCachePrefix);
        s.moreGamesBase_ = std::move(addresses.moreGamesBase);
        s.privacyPolicyLink_ = std::move(addresses.privacyPolicy);
        s.chapterFourPlaceholderLink_ = std::move(addresses.chapterFourPlaceholder);
        return s;
    }
};

namespace {
// Built on first use, so it is ready even for a caller that runs during static initialization.
// Until Load or SetCurrent fills it, it is a default Settings with every field empty.
Settings& CurrentSettings() {
    static Settings settings;
    return settings;
}
}  // namespace

Result<Settings> Settings::Parse(std::string_view text) {
    auto file = json::ParseLocal<SettingsFile>(text);
    if (!file) return Fail(file.error());
    return std::move(file).value().ToSettings();
}

Result<Settings> Settings::Read(const std::filesystem::path& file) {
    // Binary mode hands the parser the bytes as they are on disk, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("settings file " + file.string() + " cannot be read");
    std::ostringstream text;
    // An empty file makes this insertion set the string stream's fail bit, but str() still returns
    // "", so it is Parse that judges the empty text.
    text << in.rdbuf();
    auto parsed = Parse(text.str());
    if (!parsed) return Fail("settings file " + file.string() + ": " + parsed.error());
    return parsed;
}

Result<void> Settings::Load(const std::filesystem::path& file) {
    auto read = Read(file);
    if (!read) {
        // Drops what an earlier Load or SetCurrent left, so a failed reload cannot go on with old
        // values. TextDecryptor recognizes the empty key and reports that the settings are not
        // loaded.
        CurrentSettings() = Settings{};
        Log::Error(read.error());
        return Fail(read.error());
    }
    CurrentSettings() = std::move(read).value();
    return {};
}

// The reference is to the shared object itself: after a later Load or SetCurrent it shows the new
// values. Copy what has to outlast a reload.
const Settings& Settings::Current() {
    return CurrentSettings();
}
// Stores the object as given, without the checks that Parse makes.
void Settings::SetCurrent(Settings settings) {
    CurrentSettings() = std::move(settings);
}

// Only composes the path; whether the file exists shows when Read opens it.
std::filesystem::path Settings::DefaultFile(const std::filesystem::path& sourceDir) {
    return sourceDir / "assets" / "settings" / "settings.json";
}

}  // namespace game
