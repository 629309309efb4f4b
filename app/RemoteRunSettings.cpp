#include "app/RemoteRunSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "game/services/TextDecryptor.h"

namespace app {

using engine::Fail;
using engine::Result;

namespace {

// "http://127.0.0.1:PORT/" as enciphered pieces, cut where the shipped address is cut (scheme, host, path).
Result<nlohmann::json> EncipheredPieces(const std::vector<std::string>& plain) {
    nlohmann::json pieces = nlohmann::json::array();
    for (const std::string& piece : plain) {
        auto cipher = game::TextDecryptor::Encrypt(piece);
        if (!cipher) return Fail("cannot encipher the loopback address: " + cipher.error());
        pieces.push_back(*cipher);
    }
    return pieces;
}

}  // namespace

Result<std::filesystem::path> WriteRemoteRunSettings(const std::filesystem::path& shipped,
                                                     const std::string& loopbackBase,
                                                     const std::filesystem::path& folder) {
    std::ifstream in(shipped, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json settings = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || settings.is_discarded() || !settings.contains("addresses"))
        return Fail("cannot read the settings " + shipped.string() + " for the remote server");
    const std::string scheme = "http://";
    const std::string host = loopbackBase.substr(scheme.size());  // "127.0.0.1:PORT/"
    auto server = EncipheredPieces({scheme, host});
    if (!server) return Fail(server.error());
    auto moreGames = EncipheredPieces({scheme, host, "MoreGames/"});
    if (!moreGames) return Fail(moreGames.error());
    settings["addresses"]["remoteConfigurationServer"] = *server;
    settings["addresses"]["moreGamesBase"] = *moreGames;
    const std::filesystem::path file = folder / "settings.json";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << settings.dump(2) << '\n';
    if (!out.flush()) return Fail("cannot write " + file.string());
    return file;
}

}  // namespace app
