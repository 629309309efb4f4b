#include "engine/files/PictureSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/files/Picture.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using PictureSystemTest = testing_support::EngineTest;

Bytes PngOf(int width, int height, std::uint8_t shade) {
    Texture2D t{width, height, Bytes(static_cast<std::size_t>(width * height * 4), shade)};
    return Picture::EncodePng(t).value();
}

// The worker does the work; the outcome reaches the handle in the pump of the next frame, on the main thread.
TEST_F(PictureSystemTest, ReencodesOnItsWorkerAndHandsTheOutcomeBackInTheNextFramesPump) {
    auto& pictures = engine().System<PictureSystem>();
    PictureJob picture = pictures.ReencodeAsPng(PngOf(5, 3, 120));
    PictureJob page = pictures.ReencodeAsPng({'<', 'h', 't', 'm', 'l', '>'});
    EXPECT_FALSE(picture.isDone());
    pictures.WaitForWorker(10000);
    EXPECT_FALSE(picture.isDone()) << "handed back in the pump, not on the worker";
    EXPECT_EQ(pictures.inFlight(), 2u);
    Step();
    EXPECT_EQ(pictures.inFlight(), 0u);
    ASSERT_TRUE(picture.isDone() && picture.succeeded()) << picture.error();
    EXPECT_EQ(picture.width(), 5);
    EXPECT_EQ(picture.height(), 3);
    auto decoded = Picture::Decode(picture.png());
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->pixels, Bytes(5 * 3 * 4, 120));
    ASSERT_TRUE(page.isDone());
    EXPECT_FALSE(page.succeeded());
    EXPECT_NE(page.error().find("neither PNG nor JPEG"), std::string::npos) << page.error();
    EXPECT_TRUE(page.png().empty());
}

// Jobs not handed back when the system goes end as cancelled; nothing waits on a handle for ever.
TEST(PictureSystem, JobsNotHandedBackWhenItGoesEndAsCancelled) {
    std::vector<PictureJob> jobs;
    {
        PictureSystem pictures;
        for (int i = 0; i < 6; ++i) jobs.push_back(pictures.ReencodeAsPng(PngOf(512, 512, 9)));
        pictures.Pump();  // what was started in this frame is not handed back in it
    }
    for (const PictureJob& job : jobs) {
        ASSERT_TRUE(job.isDone());
        EXPECT_FALSE(job.succeeded());
        EXPECT_NE(job.error().find("cancelled"), std::string::npos) << job.error();
    }
    EXPECT_FALSE(PictureJob().succeeded());
    EXPECT_EQ(PictureJob::Failed("no picture").error(), "no picture");
}

}  // namespace
}  // namespace engine
