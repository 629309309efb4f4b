// The files the simulated SDKs keep in the data folder, when the disk fills in the middle of a write (as a
// killed run or a full phone leaves them): each is whole or as it was, never half-written.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/sdk/SimulatedConsentPlatform.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::FileSizeLimit;
using testing_support::SdkTest;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HoldsTemporaryFiles(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
    return false;
}

TEST_F(SdkTest, AnAnalyticsEventCutShortByAFullDiskLeavesOnlyWholeLines) {
    Sdk::analytics().CustomEvent("Before");
    const fs::path file = dataFolder() / SimulatedAnalytics::kFileName;
    const std::string before = Contents(file);
    {
        FileSizeLimit full(fs::file_size(file) + 5);
        Sdk::analytics().CustomEvent("CutShort", "by the full disk");
    }
    EXPECT_EQ(Contents(file), before) << "the cut line is taken back";
    EXPECT_TRUE(LoggedError("Analytics: cannot append"));
    Sdk::analytics().CustomEvent("After");
    std::istringstream lines(Contents(file));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_TRUE(nlohmann::json::accept(line)) << "line " << count << ": " << line;
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Simulated<SimulatedAnalytics>(Sdk::analytics()).events().size(), 3u) << "every event counts";
}

TEST_F(SdkTest, AConsentStoredOntoAFullDiskIsWholeOrAbsent) {
    UseProfile("consent-required-accept");
    bool done = false;
    Sdk::consent().RequestConsentInfoUpdate({}, [&done](std::optional<SdkError>) { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    done = false;
    Sdk::consent().LoadAndShowConsentFormIfRequired([&done](std::optional<SdkError>) { done = true; });
    {
        FileSizeLimit full(3);
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    const fs::path file = dataFolder() / SimulatedConsentPlatform::kStateFile;
    if (fs::exists(file)) {
        EXPECT_EQ(Contents(file), "obtained\n") << "no half of the stored consent";
    }
    EXPECT_FALSE(HoldsTemporaryFiles(dataFolder()));
}

}  // namespace
}  // namespace engine
