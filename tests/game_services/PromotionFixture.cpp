/*
 * Sets up and tears down a game whose promotions come from a server on this machine, and gives
 * tests the means to fill that server and run frames. ServePicture and ServeText write into the
 * same folder the server was started on, so a test puts its content there first and then calls
 * Play to let the game fetch it.
 */
#include "tests/game_services/PromotionFixture.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "app/RemoteRunSettings.h"
#include "engine/files/Picture.h"
#include "engine/files/PictureSystem.h"
#include "engine/net/HttpSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/Settings.h"
#include "game/shared/SpecialRemoteData.h"

namespace testing_support {

PromotionTest::PromotionTest() {
    game::SpecialRemoteData::ResetToStart();
    // Both subfolders must exist before a test writes to them, since an output stream creates no
    // directories.
    std::filesystem::create_directories(served_.path() / "MoreGames");
    std::filesystem::create_directories(served_.path() / "pictures");
    server_ = std::move(app::RemoteServer::Start(served_.path())).value();
    const auto shipped = game::Settings::DefaultFile(NORVASK_SOURCE_DIR);
    EXPECT_TRUE(game::Settings::Load(shipped).ok());
    // Needs the running server, because its base address goes into the settings.
    EXPECT_TRUE(app::LoadRemoteRunSettings(shipped, server_->BaseUrl()).ok());
}

PromotionTest::~PromotionTest() {
    // This data is static and would otherwise reach the next test.
    game::SpecialRemoteData::ResetToStart();
    engine::PlayerPrefs::Close();
}

std::vector<std::uint8_t> PromotionTest::PngOf(int width, int height, std::uint8_t shade) {
    engine::Texture2D t{width, height,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), shade)};
    return engine::Picture::EncodePng(t).value();
}

void PromotionTest::ServePicture(const std::string& path, int width, int height, std::uint8_t shade) {
    const auto png = PngOf(width, height, shade);
    // The stream is a temporary, so the file is flushed and closed when the statement ends.
    std::ofstream(served_.path() / path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

void PromotionTest::ServeText(const std::string& path, const std::string& text) {
    std::ofstream(served_.path() / path, std::ios::binary | std::ios::trunc) << text;
}

void PromotionTest::Play(double seconds) {
    auto& http = engine().System<engine::HttpSystem>();
    // Adding 0.5 rounds to the nearest frame: 1.51 s is 90.6 frames and runs 91.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
        // The limit is real time, so a stuck request delays a frame by about five seconds at most.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (http.inFlight() > 0 && std::chrono::steady_clock::now() < deadline) http.WaitForActivity(5);
        engine().System<engine::PictureSystem>().WaitForWorker(5000);
        Step(1, 1.0f / 60.0f);
    }
}

std::vector<std::string> PromotionTest::DataFolderFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testing_support
