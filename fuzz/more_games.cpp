// The more-games list document on any text, read as the manager reads it (`game::allGamesData` through the
// JSON binder), with what the manager does with each entry checked: its picture's file name passes the data
// folder's safe-name test or is refused, never used as a path.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/SafeFileName.h"
#include "engine/json/JsonRecord.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/services/allGamesData.h"

namespace {

void CheckPictureName(const std::string& name) {
    if (!engine::IsSafeFileName(name)) return;
    const std::filesystem::path path = std::filesystem::path("data") / name;
    fuzz::Require(path.parent_path() == "data" && path.filename() == name,
                  "a safe picture name leaves the data folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    auto list = engine::json::Parse<game::allGamesData>(fuzz::AsText(data, size));
    if (!list) return 0;
    for (const game::GameData& entry : list->Games())
        if (entry.textureFullName) CheckPictureName(*entry.textureFullName);
    auto again = engine::json::Parse<game::allGamesData>(engine::json::ToJson(*list));
    fuzz::Require(again.ok() && again->Games().size() == list->Games().size(),
                  "a written list does not read back");
    return 0;
}
