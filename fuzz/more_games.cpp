// The more-games list document on any text. The manager's list reader is not written yet, so this binds the
// list's own record shape (allGamesData of GameData, members by name, unknown members ignored) through the
// game's JSON binder, and checks what the reader will do with each entry: its picture's file name passes
// the data folder's safe-name test or is refused, never used as a path.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/SafeFileName.h"
#include "engine/json/JsonRecord.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

struct GameData {
    std::string gameIdentifier;
    bool gameState = false;
    std::string textureFullName;
    std::string advertisingImageLink;
    std::string destinationLink;

    template <class B>
    void Bind(B& b) {
        b("gameIdentifier", gameIdentifier);
        b("gameState", gameState);
        b("textureFullName", textureFullName);
        b("advertisingImageLink", advertisingImageLink);
        b("destinationLink", destinationLink);
    }
};

struct AllGamesData {
    std::vector<GameData> allData;

    template <class B>
    void Bind(B& b) {
        b("allData", allData);
    }
};

void CheckPictureName(const std::string& name) {
    if (!engine::IsSafeFileName(name)) return;
    const std::filesystem::path path = std::filesystem::path("data") / name;
    fuzz::Require(path.parent_path() == "data" && path.filename() == name,
                  "a safe picture name leaves the data folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    auto list = engine::json::Parse<AllGamesData>(fuzz::AsText(data, size));
    if (!list) return 0;
    for (const GameData& game : list->allData) CheckPictureName(game.textureFullName);
    auto again = engine::json::Parse<AllGamesData>(engine::json::ToJson(*list));
    fuzz::Require(again.ok() && again->allData.size() == list->allData.size(),
                  "a written list does not read back");
    return 0;
}
