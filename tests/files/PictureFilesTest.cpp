#include "engine/files/PictureFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/DataFiles.h"
#include "engine/files/Picture.h"
#include "tests/support/TempDataFolder.h"

namespace engine {
namespace {

using PictureFilesTest = testing::TempDataFolder;
using Bytes = std::vector<std::uint8_t>;

Bytes PngOf(int width, int height, std::uint8_t shade) {
    Texture2D t{width, height, Bytes(static_cast<std::size_t>(width * height * 4), shade)};
    return Picture::EncodePng(t).value();
}

TEST_F(PictureFilesTest, StoresADownloadAsPngReplacingTheOldPictureAndLoadsItAsAWholeSprite) {
    ASSERT_TRUE(PictureFiles::StoreAsPng("icon.jpg", PngOf(8, 4, 10)).ok());
    ASSERT_TRUE(PictureFiles::StoreAsPng("icon.jpg", PngOf(6, 3, 200)).ok());
    auto sprite = PictureFiles::LoadSprite("icon.jpg");
    ASSERT_TRUE(sprite.ok()) << sprite.error();
    EXPECT_EQ(sprite->texture()->width, 6);
    EXPECT_EQ(sprite->texture()->pixels[0], 200);
    EXPECT_EQ(sprite->rect().width, 6);
    EXPECT_EQ(sprite->rect().height, 3);
    EXPECT_EQ(sprite->pivot().x, 0);
    EXPECT_EQ(sprite->pivot().y, 0);
}

TEST_F(PictureFilesTest, RefusesWhatIsNoPictureOrNoSafeNameAndKeepsTheStoredPicture) {
    ASSERT_TRUE(PictureFiles::StoreAsPng("kept.png", PngOf(2, 2, 7)).ok());
    const Bytes before = DataFiles::ReadAllBytes("kept.png").value();
    const Bytes page = {'<', 'h', 't', 'm', 'l', '>'};
    Bytes cut = PngOf(16, 16, 9);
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        auto stored = PictureFiles::StoreAsPng(c.name, c.bytes);
        ASSERT_FALSE(stored.ok());
        EXPECT_NE(stored.error().find(c.error), std::string::npos) << stored.error();
        EXPECT_EQ(DataFiles::ReadAllBytes("kept.png").value(), before);
    }
    ASSERT_TRUE(DataFiles::WriteAllText("broken.png", "not a picture").ok());
    EXPECT_FALSE(PictureFiles::LoadSprite("broken.png").ok());
    EXPECT_FALSE(PictureFiles::LoadSprite("missing.png").ok());
}

}  // namespace
}  // namespace engine
