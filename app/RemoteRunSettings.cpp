/*
 * Builds the settings of a loopback run in memory: the shipped JSON is parsed, two of its address
 * entries are swapped for newly enciphered pieces, and the result goes through Settings::Parse
 * like any settings text. SetCurrent comes last, so a failure on the way leaves the current
 * settings as they were.
 */
#include "app/RemoteRunSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "game/services/Settings.h"
#include "game/services/TextDecryptor.h"

namespace app {

using engine::Fail;
using engine::Result;

namespace {

// "http://127.0.0.1:PORT/" as enciphered pieces, cut where the shipped address is cut (scheme, host, path).
Result<nlohmann::json> EncipheredPieces(const std::vector<std::string>& plain) {
    // Each piece is enciphered by itself and keeps its place in the array; the first failure gives
    // up the whole array.
    nlohmann::json pieces = nlohmann::json::array();
    for (const std::string& piece : plain) {
        auto cipher = game::TextDecryptor::Encrypt(piece);
        if (!cipher) return Fail("cannot encipher the loopback address: " + cipher.error());
        pieces.push_back(*cipher);
    }
    return pieces;
}

}  // namespace

Result<void> LoadRemoteRunSettings(const std::filesystem::path& shipped, const std::string& loopbackBase) {
    std::ifstream in(shipped, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json settings = nlohmann::json::parse(text.str(), nullptr, false);
    // The parser is told not to throw, so broken or empty text arrives here as a discarded value,
    // and a file that did not open shows in the stream's state.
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
    auto run = game::Settings::Parse(settings.dump());
    if (!run) return Fail("the remote server's settings: " + run.error());
    game::Settings::SetCurrent(std::move(run).value());
    return {};
}

}  // namespace app
