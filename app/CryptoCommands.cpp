/*
 * Enciphers or deciphers one text for the command line: each command first makes sure that
 * settings with a text key are current, then hands the text to the decryptor and turns its result
 * into output and an exit code.
 */
#include "app/CryptoCommands.h"

#include <ostream>
#include <utility>

#include "engine/core/Result.h"
#include "game/services/Settings.h"
#include "game/services/TextDecryptor.h"

namespace app {
namespace {

constexpr int kFailed = 1;

// The commands run on their own, before anything else has loaded the settings the key comes from.
bool LoadSettingsOnce(std::ostream& err) {
    // Settings that already hold a text key are kept, and the file is not read again.
    if (!game::Settings::Current().textKey().empty()) return true;
    auto settings = game::Settings::Read(game::Settings::DefaultFile(NORVASK_SOURCE_DIR));
    if (!settings) {
        err << settings.error() << '\n';
        return false;
    }
    // Replaces the current settings only after a successful read; a failed one leaves them as they
    // were.
    game::Settings::SetCurrent(std::move(settings).value());
    return true;
}

int Report(const engine::Result<std::string>& result, std::ostream& out, std::ostream& err) {
    if (!result) {
        err << result.error() << '\n';
        return kFailed;
    }
    out << *result << '\n';
    return 0;
}

}  // namespace

int RunEncryptCommand(const std::string& text, std::ostream& out, std::ostream& err) {
    if (!LoadSettingsOnce(err)) return kFailed;
    return Report(game::TextDecryptor::Encrypt(text), out, err);
}

int RunDecryptCommand(const std::string& text, std::ostream& out, std::ostream& err) {
    if (!LoadSettingsOnce(err)) return kFailed;
    return Report(game::TextDecryptor::Decrypt(text), out, err);
}

}  // namespace app
