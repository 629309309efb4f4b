#pragma once
// The promotions against a loopback server that serves a folder of the test's own (the more-games list under
// "MoreGames/", pictures under "pictures/"), with the run's settings pointing the more-games address at it.
// Frames are stepped as the console steps them: the requests in flight end before each frame.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/RemoteServer.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class PromotionTest : public EngineTest {
protected:
    PromotionTest();
    ~PromotionTest() override;

    // A PNG of `width` x `height` in one shade.
    static std::vector<std::uint8_t> PngOf(int width, int height, std::uint8_t shade = 80);
    // The same, written under the served folder.
    void ServePicture(const std::string& path, int width, int height, std::uint8_t shade = 80);
    void ServeText(const std::string& path, const std::string& text);
    // A picture address on the server.
    std::string Address(const std::string& path) const { return server_->BaseUrl() + path; }
    int Requests(const std::string& path) const { return server_->RequestsFor(path); }
    void Play(double seconds);
    // The data folder's file names, sorted.
    std::vector<std::string> DataFolderFiles() const;

    TempFolder served_;
    std::unique_ptr<app::RemoteServer> server_;
};

}  // namespace testing_support
