#pragma once
// Pictures the game downloads (the promotion pictures), kept in a folder of their own inside the data folder,
// "pictures/", one file per picture name: the name (from a remote list, so it must pass IsSafeFileName) with
// ".png" after it, since every stored picture is a PNG whatever its name says. A name can therefore reach no
// other file of the game: not the key/value store, the analytics log or the remote copy, which live directly
// in the data folder, nor a temporary file, which never ends in ".png". A clean-up deletes a stored picture
// and nothing else.
//
// A downloaded PNG or JPEG is decoded first, so only a real picture is ever stored, and is written
// re-encoded as PNG through FolderFiles (a temporary file renamed over the old one: a crash of the game
// leaves the old picture or the new one, never half of either). The pictures are a cache of downloads and are
// not flushed to disk: after a power cut one may read back as damaged, which costs that picture only. The
// stored pictures together stay within kMaxTotalBytes: storing one that would pass it first deletes the
// pictures written longest ago, and a picture larger than the whole room is refused. A stored picture comes
// back as a sprite over the whole picture with its pivot at the bottom-left corner.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/files/FolderFiles.h"
#include "engine/files/Sprite.h"
#include "engine/files/Texture2D.h"

namespace engine {

class PictureFiles {
public:
    static constexpr const char* kFolderName = "pictures";
    static constexpr std::string_view kExtension = ".png";
    static constexpr std::uintmax_t kMaxTotalBytes = std::uintmax_t{32} << 20;

    // The pictures' folder as it is now (the data folder is a setting); made on the first store.
    static FolderFiles Folder();
    // Whether a name may name a stored picture: the stored file's name must pass IsSafeFileName.
    static bool IsPictureName(std::string_view name);
    // The name of the file a picture name stands for in the pictures folder ("<name>.png"), or why none.
    static Result<std::string> FileNameOf(std::string_view name);
    // That file: <data folder>/pictures/<name>.png.
    static Result<std::filesystem::path> PathOf(std::string_view name);
    static bool Exists(std::string_view name);

    // Decodes the download and stores it as PNG, replacing any picture of that name. Returns the picture.
    static Result<Texture2D> StoreAsPng(std::string_view name, std::span<const std::uint8_t> downloaded);
    // Stores a PNG this game encoded (PictureSystem's work), replacing any picture of that name.
    static Result<void> StorePng(std::string_view name, std::span<const std::uint8_t> png);
    static Result<Sprite> LoadSprite(std::string_view name);
    // Deletes the stored picture of that name (nothing else); one that is not there is fine.
    static Result<void> Delete(std::string_view name);

private:
    // Deletes the pictures written longest ago, other than `keeping`, until `incoming` more bytes fit.
    static void MakeRoom(const std::string& keeping, std::uintmax_t incoming);
};

}  // namespace engine
