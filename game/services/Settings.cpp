#include "game/services/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <initializer_list>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/sdk/JsonTextPosition.h"

namespace game {

using engine::Fail;
using engine::Log;
using engine::Result;
using nlohmann::json;

// Every check names the entry and what it should be, never what it holds.
class SettingsReader {
public:
    explicit SettingsReader(const json& root) : root_(root) {}

    Result<Settings> Read() {
        Settings s;
        if (!root_.is_object()) return Fail("the file must hold a JSON object");
        Hex("textDecryptor", "key", 32, s.textKey_);
        Hex("textDecryptor", "iv", 16, s.textIv_);
        Text("adUnits", "appOpen", s.appOpenAdUnitId_);
        Text("adUnits", "banner", s.bannerAdUnitId_);
        Text("appKeys", "mediation", s.mediationAppKey_);
        Texts("addresses", "remoteConfigurationServer", s.remoteConfigurationServer_);
        Text("addresses", "remoteConfigurationDocument", s.remoteConfigurationDocument_);
        Text("addresses", "consentSettingsDocument", s.consentSettingsDocument_);
        Text("addresses", "documentSuffix", s.documentSuffix_);
        Text("addresses", "remoteConfigurationCachePrefix", s.remoteConfigurationCachePrefix_);
        Texts("addresses", "moreGamesBase", s.moreGamesBase_);
        Text("addresses", "privacyPolicy", s.privacyPolicyLink_);
        Text("addresses", "chapterFourPlaceholder", s.chapterFourPlaceholderLink_);
        if (!error_.empty()) return Fail(error_);
        return s;
    }

private:
    const json* Entry(const char* group, const char* key) {
        if (!error_.empty()) return nullptr;
        const auto g = root_.find(group);
        if (g == root_.end() || !g->is_object()) {
            error_ = std::string("'") + group + "' must be an object";
            return nullptr;
        }
        const auto e = g->find(key);
        if (e == g->end()) error_ = std::string("'") + group + "." + key + "' is missing";
        return e == g->end() ? nullptr : &*e;
    }

    void Text(const char* group, const char* key, std::string& out) {
        const json* e = Entry(group, key);
        if (!e) return;
        if (e->is_string())
            out = e->get<std::string>();
        else
            error_ = std::string("'") + group + "." + key + "' must be a string";
    }

    void Texts(const char* group, const char* key, std::vector<std::string>& out) {
        const json* e = Entry(group, key);
        if (!e) return;
        bool ok = e->is_array() && !e->empty();
        for (std::size_t i = 0; ok && i < e->size(); ++i) ok = (*e)[i].is_string();
        if (!ok) {
            error_ = std::string("'") + group + "." + key + "' must be a non-empty array of strings";
            return;
        }
        for (const auto& item : *e) out.push_back(item.get<std::string>());
    }

    void Hex(const char* group, const char* key, std::size_t bytes, std::vector<std::uint8_t>& out) {
        const json* e = Entry(group, key);
        if (!e) return;
        const std::string text = e->is_string() ? e->get<std::string>() : std::string();
        auto digit = [](char c) {
            return c >= '0' && c <= '9'   ? c - '0'
                   : c >= 'a' && c <= 'f' ? c - 'a' + 10
                   : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                          : -1;
        };
        bool ok = text.size() == bytes * 2;
        for (std::size_t i = 0; ok && i < bytes; ++i) {
            const int high = digit(text[2 * i]), low = digit(text[2 * i + 1]);
            ok = high >= 0 && low >= 0;
            out.push_back(static_cast<std::uint8_t>(high * 16 + low));
        }
        if (!ok) {
            out.clear();
            error_ = std::string("'") + group + "." + key + "' must be " + std::to_string(bytes * 2) +
                     " hexadecimal digits (" + std::to_string(bytes) + " bytes)";
        }
    }

    const json& root_;
    std::string error_;
};

namespace {
Settings& CurrentSettings() {
    static Settings settings;
    return settings;
}
}  // namespace

Result<Settings> Settings::Parse(std::string_view text) {
    auto root = engine::ParseLocalJson(text);
    if (!root) return Fail(root.error());
    return SettingsReader(*root).Read();
}

Result<Settings> Settings::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("settings file " + file.string() + " cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = Parse(text.str());
    if (!parsed) return Fail("settings file " + file.string() + ": " + parsed.error());
    return parsed;
}

Result<void> Settings::Load(const std::filesystem::path& file) {
    auto read = Read(file);
    if (!read) {
        CurrentSettings() = Settings{};
        Log::Error(read.error());
        return Fail(read.error());
    }
    CurrentSettings() = std::move(read).value();
    return {};
}

const Settings& Settings::Current() {
    return CurrentSettings();
}
void Settings::SetCurrent(Settings settings) {
    CurrentSettings() = std::move(settings);
}

std::filesystem::path Settings::DefaultFile(const std::filesystem::path& sourceDir) {
    return sourceDir / "assets" / "settings" / "settings.json";
}

}  // namespace game
