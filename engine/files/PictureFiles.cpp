/*
 * Keeps decoded pictures as PNG files in one folder and holds their total size under a limit. A
 * download passes from StoreAsPng through Picture's decoder and encoder to StorePng, which makes
 * room first and then writes; LoadSprite goes the other way, from file to texture to sprite. Names
 * become file names in FileNameOf, which refuses bad ones before a file is touched. Nothing is
 * remembered between calls: the folder is looked up and its files are listed afresh.
 */
#include "engine/files/PictureFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/files/Picture.h"
#include "engine/files/SafeFileName.h"

namespace engine {
namespace {

struct StoredPicture {
    std::filesystem::path path;
    std::uintmax_t bytes = 0;
    std::int64_t writtenNs = 0;
};

// The stored pictures: regular files of the folder that end in ".png" (temporary files never do).
std::vector<StoredPicture> StoredPictures(const std::filesystem::path& folder) {
    std::vector<StoredPicture> pictures;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        struct stat info {};
        // lstat does not follow links, so a link ending in `.png` is neither counted nor deleted.
        if (!name.ends_with(PictureFiles::kExtension) || ::lstat(it->path().c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        // Seconds and nanoseconds become one sortable number: 2 s and 5 ns give 2'000'000'005.
        pictures.push_back({it->path(), static_cast<std::uintmax_t>(info.st_size),
                            std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec});
    }
    return pictures;
}

}  // namespace

FolderFiles PictureFiles::Folder() {
    return FolderFiles(DataFolder::Root() / kFolderName, "the pictures folder");
}

bool PictureFiles::IsPictureName(std::string_view name) {
    return FileNameOf(name).ok();
}

Result<std::string> PictureFiles::FileNameOf(std::string_view name) {
    if (!IsSafeFileName(name)) return Fail("Not a safe file name: " + FolderFiles::Quoted(name));
    std::string file = std::string(name) + std::string(kExtension);
    // Checked again because the extension adds four bytes, which can push a name that passed alone
    // over the limit. It is added whatever the name ends in: `cat.png` is kept as `cat.png.png`.
    if (!IsSafeFileName(file))
        return Fail("Not a picture name: longer than " +
                    std::to_string(kMaxSafeFileNameBytes - kExtension.size()) + " bytes");
    return file;
}

Result<std::filesystem::path> PictureFiles::PathOf(std::string_view name) {
    auto file = FileNameOf(name);
    if (!file) return Fail(file.error());
    return Folder().PathOf(*file);
}

bool PictureFiles::Exists(std::string_view name) {
    auto file = FileNameOf(name);
    return file && Folder().Exists(*file);
}

Result<Texture2D> PictureFiles::StoreAsPng(std::string_view name, std::span<const std::uint8_t> downloaded) {
    // The name is checked first, so that a bad one costs no decoding.
    if (auto file = FileNameOf(name); !file) return Fail(file.error());
    auto texture = Picture::Decode(downloaded);
    if (!texture) return Fail(texture.error());
    auto png = Picture::EncodePng(*texture);
    if (!png) return Fail(png.error());
    if (auto stored = StorePng(name, *png); !stored) return Fail(stored.error());
    return std::move(texture).value();
}

Result<void> PictureFiles::StorePng(std::string_view name, std::span<const std::uint8_t> png) {
    auto file = FileNameOf(name);
    if (!file) return Fail(file.error());
    // Refused before MakeRoom runs, which would otherwise delete all the other pictures for one
    // that still could not fit.
    if (png.size() > kMaxTotalBytes)
        return Fail("The picture " + std::string(name.substr(0, 60)) +
                    " is too large to keep: its PNG takes " + std::to_string(png.size()) +
                    " bytes, the pictures at most " + std::to_string(kMaxTotalBytes));
    MakeRoom(*file, png.size());
    return Folder().WriteAllBytes(*file, png, FolderFiles::Flush::Cache);  // fetched again when lost
}

// With 10, 12 and 8 MiB stored, oldest first, and 6 coming in, the total is 36 MiB; deleting the
// 10 brings it to 26, under the limit of 32, and the rest stay.
void PictureFiles::MakeRoom(const std::string& keeping, std::uintmax_t incoming) {
    const FolderFiles folder = Folder();
    std::vector<StoredPicture> pictures = StoredPictures(folder.folder());
    // The picture being replaced is not counted, as the rename puts the new file in its place. It
    // is not deleted either, so a failed write still leaves the old one.
    std::erase_if(pictures, [&](const StoredPicture& p) { return p.path.filename() == keeping; });
    std::uintmax_t total = incoming;
    for (const StoredPicture& p : pictures) total += p.bytes;
    // The path breaks ties between equal times, so the order of deletion does not depend on how
    // the folder is listed.
    std::sort(pictures.begin(), pictures.end(), [](const StoredPicture& a, const StoredPicture& b) {
        return std::tie(a.writtenNs, a.path) < std::tie(b.writtenNs, b.path);
    });
    for (const StoredPicture& oldest : pictures) {
        if (total <= kMaxTotalBytes) return;
        // A picture that cannot be deleted still takes its room, so its bytes stay in the total
        // and the next oldest is tried.
        if (!folder.Delete(oldest.path.filename().string())) continue;
        total -= oldest.bytes;
        Log::Info("Pictures: " + oldest.path.filename().string() + " deleted to keep the pictures within " +
                  std::to_string(kMaxTotalBytes) + " bytes");
    }
}

Result<Sprite> PictureFiles::LoadSprite(std::string_view name) {
    auto file = FileNameOf(name);
    if (!file) return Fail(file.error());
    auto bytes = Folder().ReadAllBytes(*file);
    if (!bytes) return Fail(bytes.error());
    auto texture = Picture::Decode(*bytes);
    if (!texture) return Fail(std::string(texture.error()) + " (" + std::string(name) + ")");
    // The sizes are copied out before the texture is moved into the shared pointer below; reading
    // them inside that call could come after the move.
    const auto width = static_cast<float>(texture->width);
    const auto height = static_cast<float>(texture->height);
    return Sprite::Create(std::make_shared<const Texture2D>(std::move(texture).value()),
                          {0, 0, width, height}, {0, 0});
}

Result<void> PictureFiles::Delete(std::string_view name) {
    auto file = FileNameOf(name);
    if (!file) return Fail(file.error());
    return Folder().Delete(*file);
}

}  // namespace engine
