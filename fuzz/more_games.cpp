// The more-games list document on any text, read as the manager reads it (`game::allGamesData` through the
// JSON binder, then the entries it takes), with what the manager does with each entry checked: it takes at
// most its bound of entries, and a picture name it accepts names one ".png" file of the pictures folder,
// never a path, another of the game's files or a temporary file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/FolderFiles.h"
#include "engine/files/PictureFiles.h"
#include "engine/files/SafeFileName.h"
#include "engine/json/JsonRecord.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/services/MoreGManager.h"
#include "game/services/allGamesData.h"

namespace {

void CheckPictureName(const std::string& name) {
    auto file = engine::PictureFiles::FileNameOf(name);
    fuzz::Require(file.ok() == engine::PictureFiles::IsPictureName(name),
                  "a picture name's file and its check disagree");
    if (!file) return;
    fuzz::Require(engine::IsSafeFileName(name), "an unsafe picture name is accepted");
    const std::filesystem::path path = std::filesystem::path("pictures") / *file;
    fuzz::Require(path.parent_path() == "pictures" && path.filename() == *file,
                  "a picture name leaves the pictures folder");
    fuzz::Require(file->ends_with(engine::PictureFiles::kExtension) && *file == name + ".png",
                  "a picture's file is not its name with \".png\"");
    fuzz::Require(!engine::FolderFiles::IsTemporaryName(*file),
                  "a picture's file looks like a temporary file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    auto list = engine::json::Parse<game::allGamesData>(fuzz::AsText(data, size));
    if (!list) return 0;
    const auto taken = game::MoreGManager::TakenEntries(*list);
    fuzz::Require(taken.size() <= game::MoreGManager::kMaxListEntries, "more entries taken than the bound");
    for (const game::GameData& entry : taken)
        if (entry.textureFullName) CheckPictureName(*entry.textureFullName);
    auto again = engine::json::Parse<game::allGamesData>(engine::json::ToJson(*list));
    fuzz::Require(again.ok() && again->Games().size() == list->Games().size(),
                  "a written list does not read back");
    return 0;
}
