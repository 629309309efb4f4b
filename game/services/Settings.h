#pragma once
// The game's settings file (assets/settings/settings.json): the text decryptor's AES-256 key and vector
// (hex), the ad unit identifiers and the mediation app key (enciphered, Base64), and the pieces of the server
// addresses (enciphered pieces, plain document names). Loaded once at start; the getters hand out the stored
// forms, and deciphering happens where a value is used. Nothing read from the file is ever logged, not even
// in an error message: errors name the file, the entry and the position only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace game {

class Settings {
public:
    // Reads and checks a settings file.
    static engine::Result<Settings> Read(const std::filesystem::path& file);
    static engine::Result<Settings> Parse(std::string_view json);
    // Reads the file into Current(); on failure Current() is left empty (every getter empty) and the error is
    // logged and returned.
    static engine::Result<void> Load(const std::filesystem::path& file);
    static const Settings& Current();
    static void SetCurrent(Settings settings);
    // <source dir>/assets/settings/settings.json
    static std::filesystem::path DefaultFile(const std::filesystem::path& sourceDir);

    // 32 and 16 bytes once loaded.
    const std::vector<std::uint8_t>& textKey() const { return textKey_; }
    const std::vector<std::uint8_t>& textIv() const { return textIv_; }

    // Enciphered (Base64).
    const std::string& appOpenAdUnitId() const { return appOpenAdUnitId_; }
    const std::string& bannerAdUnitId() const { return bannerAdUnitId_; }
    const std::string& mediationAppKey() const { return mediationAppKey_; }

    // The remote configuration server's base address: enciphered pieces, joined in order once deciphered.
    const std::vector<std::string>& remoteConfigurationServer() const { return remoteConfigurationServer_; }
    // Plain document names on that server, and the enciphered suffix every document name takes.
    const std::string& remoteConfigurationDocument() const { return remoteConfigurationDocument_; }
    const std::string& consentSettingsDocument() const { return consentSettingsDocument_; }
    const std::string& documentSuffix() const { return documentSuffix_; }
    // Prefix of the local copy's file name (the deciphered suffix follows it).
    const std::string& remoteConfigurationCachePrefix() const { return remoteConfigurationCachePrefix_; }
    // The more-games server's base address: enciphered pieces, joined in order once deciphered.
    const std::vector<std::string>& moreGamesBase() const { return moreGamesBase_; }
    // Plain addresses.
    const std::string& privacyPolicyLink() const { return privacyPolicyLink_; }
    const std::string& chapterFourPlaceholderLink() const { return chapterFourPlaceholderLink_; }

private:
    friend struct SettingsFile;
    std::vector<std::uint8_t> textKey_;
    std::vector<std::uint8_t> textIv_;
    std::string appOpenAdUnitId_;
    std::string bannerAdUnitId_;
    std::string mediationAppKey_;
    std::vector<std::string> remoteConfigurationServer_;
    std::string remoteConfigurationDocument_;
    std::string consentSettingsDocument_;
    std::string documentSuffix_;
    std::string remoteConfigurationCachePrefix_;
    std::vector<std::string> moreGamesBase_;
    std::string privacyPolicyLink_;
    std::string chapterFourPlaceholderLink_;
};

}  // namespace game
