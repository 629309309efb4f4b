/*
 * Stores pictures under a name in a temporary data folder and checks what can be read back, what
 * is refused and what has to give way. StoreAsPng takes a downloaded file and checks that it is a
 * picture, while StorePng keeps the bytes it is given, which is why the room test can feed it
 * plain filler. Both write into the one pictures folder, so size limit, replacement and deletion
 * are all judged by the files found there. Each stored file carries its picture name with .png
 * added.
 */
#include "engine/files/PictureFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/DataFiles.h"
#include "engine/files/Picture.h"
#include "engine/files/SafeFileName.h"
#include "tests/support/TempDataFolder.h"

namespace engine {
namespace {

using PictureFilesTest = testing::TempDataFolder;
using Bytes = std::vector<std::uint8_t>;

// The shade fills all four channels, alpha included, so a single byte of the decoded pixels is
// enough to tell one test picture from another.
Bytes PngOf(int width, int height, std::uint8_t shade) {
    Texture2D t{width, height, Bytes(static_cast<std::size_t>(width * height * 4), shade)};
    return Picture::EncodePng(t).value();
}

// The bytes of the file a stored picture is kept in.
Bytes Stored(const char* name) {
    // The folder reads by file name, so only the last part of the full path is passed on. For
    // "kept.png" that is "kept.png.png".
    return PictureFiles::Folder().ReadAllBytes(PictureFiles::PathOf(name)->filename().string()).value();
}

TEST_F(PictureFilesTest, StoresADownloadAsPngReplacingTheOldPictureAndLoadsItAsAWholeSprite) {
    ASSERT_TRUE(PictureFiles::StoreAsPng("icon.jpg", PngOf(8, 4, 10)).ok());
    // The second picture differs from the first in both size and shade, so the checks below can
    // only pass if it took the place of the first. The .jpg in the name does not matter: the bytes
    // are PNG both times.
    ASSERT_TRUE(PictureFiles::StoreAsPng("icon.jpg", PngOf(6, 3, 200)).ok());
    auto sprite = PictureFiles::LoadSprite("icon.jpg");
    ASSERT_TRUE(sprite.ok()) << sprite.error();
    EXPECT_EQ(sprite->texture()->width, 6);
    EXPECT_EQ(sprite->texture()->pixels[0], 200);
    EXPECT_EQ(sprite->rect().width, 6);
    EXPECT_EQ(sprite->rect().height, 3);
    // The pivot is 0, 0 here, whereas Sprite::Create given an empty pivot puts its y at 0.5, so
    // LoadSprite has to choose it itself.
    EXPECT_EQ(sprite->pivot().x, 0);
    EXPECT_EQ(sprite->pivot().y, 0);
}

TEST_F(PictureFilesTest, RefusesWhatIsNoPictureOrNoSafeNameAndKeepsTheStoredPicture) {
    ASSERT_TRUE(PictureFiles::StoreAsPng("kept.png", PngOf(2, 2, 7)).ok());
    // A snapshot of the file, compared again after every refusal: a store that fails must leave
    // the old picture byte for byte as it was.
    const Bytes before = Stored("kept.png");
    const Bytes page = {'<', 'h', 't', 'm', 'l', '>'};
    Bytes cut = PngOf(16, 16, 9);
    // Half of the file still begins with the PNG signature, so it passes as PNG and fails only in
    // decoding, which gives the other error.
    cut.resize(cut.size() / 2);
    const struct {
        const char* name;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"kept.png", page, "neither PNG nor JPEG"},
        {"kept.png", cut, "damaged"},
        {"../kept.png", PngOf(2, 2, 1), "Not a safe file name"},
        {"", PngOf(2, 2, 1), "Not a safe file name"},
    };
    // The last two cases carry a valid picture, so there it is the name alone that gets them
    // refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        auto stored = PictureFiles::StoreAsPng(c.name, c.bytes);
        ASSERT_FALSE(stored.ok());
        EXPECT_NE(stored.error().find(c.error), std::string::npos) << stored.error();
        EXPECT_EQ(Stored("kept.png"), before);
    }
    // This is the file in which the picture "broken.png" would be kept. Writing it through the
    // folder goes round the checks of StoreAsPng, so LoadSprite meets bytes that do not decode.
    ASSERT_TRUE(PictureFiles::Folder().WriteAllBytes("broken.png.png", Bytes{'n', 'o'}).ok());
    EXPECT_FALSE(PictureFiles::LoadSprite("broken.png").ok());
    EXPECT_FALSE(PictureFiles::LoadSprite("missing.png").ok());
}

// A list of many large pictures cannot fill the disk: the stored pictures stay within their room, the ones
// written longest ago going first, and one larger than the whole room is refused.
TEST_F(PictureFilesTest, StoredPicturesStayWithinTheirRoomTheOldestGoingFirst) {
    const Bytes third(PictureFiles::kMaxTotalBytes * 3 / 8, 0x42);  // three of them do not fit
    // Two files take 6/8 of the room and the third would make it 9/8, so storing "c" pushes out
    // "a", the one written first.
    for (const char* name : {"a", "b", "c"}) ASSERT_TRUE(PictureFiles::StorePng(name, third).ok()) << name;
    EXPECT_FALSE(PictureFiles::Exists("a"));
    EXPECT_TRUE(PictureFiles::Exists("b") && PictureFiles::Exists("c"));
    ASSERT_TRUE(PictureFiles::StorePng("b", third).ok());  // its own old file makes room for it
    EXPECT_TRUE(PictureFiles::Exists("c"));
    // One byte over the limit, so no amount of removing old pictures could make it fit.
    const Bytes huge(PictureFiles::kMaxTotalBytes + 1, 0x42);
    auto refused = PictureFiles::StorePng("huge", huge);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("too large to keep"), std::string::npos) << refused.error();
    // The refusal has to come before any making of room, otherwise "b" and "c" would be lost for
    // nothing.
    EXPECT_TRUE(PictureFiles::Exists("b") && PictureFiles::Exists("c"));
    std::uintmax_t total = 0;
    // Sums whatever lies in the folder, so a leftover partial file would count against the limit
    // too.
    for (const auto& entry : std::filesystem::directory_iterator(PictureFiles::Folder().folder()))
        total += entry.file_size();
    EXPECT_LE(total, PictureFiles::kMaxTotalBytes);
}

// A picture name is the name of its own file in the pictures folder, never one of the data folder's files.
TEST_F(PictureFilesTest, APictureNameNamesAFileOfThePicturesFolderOnly) {
    // The same name is used in both places on purpose: storing and deleting the picture must leave
    // this file untouched.
    ASSERT_TRUE(DataFiles::WriteAllText("prefs.sqlite", "the store").ok());
    ASSERT_TRUE(PictureFiles::StoreAsPng("prefs.sqlite", PngOf(2, 2, 7)).ok());
    EXPECT_EQ(PictureFiles::PathOf("prefs.sqlite").value(), Root() / "pictures" / "prefs.sqlite.png");
    ASSERT_TRUE(PictureFiles::Delete("prefs.sqlite").ok());
    EXPECT_FALSE(PictureFiles::Exists("prefs.sqlite"));
    EXPECT_EQ(DataFiles::ReadAllText("prefs.sqlite").value(), "the store");
    // The added .png takes 4 bytes of the limit. With a limit of 128, a name of 125 bytes would
    // become 129 and is refused, while 124 becomes exactly 128 and is accepted.
    EXPECT_FALSE(PictureFiles::IsPictureName(std::string(kMaxSafeFileNameBytes - 3, 'x')));
    EXPECT_TRUE(PictureFiles::IsPictureName(std::string(kMaxSafeFileNameBytes - 4, 'x')));
}

}  // namespace
}  // namespace engine
