// The files the simulated SDKs keep in the data folder, when the disk fills in the middle of a write (as a
// killed run or a full phone leaves them): each is whole or as it was, never half-written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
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

// The count of lines when every line of the text is whole JSON, else -1.
int WholeJsonLines(const std::string& text) {
    if (!text.empty() && text.back() != '\n') return -1;
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        if (!nlohmann::json::accept(line)) return -1;
    return count;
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

// A run killed in the middle of an event's line leaves it unfinished: the next run cuts it back before its
// first event, so that event starts a line of its own instead of being glued onto half of another.
TEST_F(SdkTest, TheNextRunCutsBackAnEventLineAKilledRunLeftUnfinished) {
    const fs::path file = dataFolder() / SimulatedAnalytics::kFileName;
    std::ofstream(file, std::ios::binary)
        << "{\"frame\":1,\"name\":\"Level Start\"}\n{\"frame\":51,\"name\":\"Tuto_S";
    UseProfile("default");  // the SDKs of a new run
    Sdk::analytics().CustomEvent("Level Start", "Tuto_Scene");
    EXPECT_EQ(WholeJsonLines(Contents(file)), 2);
}

// A pipe where the consent file or the event log should be would hold the start for ever with nothing
// printed: each is refused with a warning and the run goes on. Played in a child process that is ended if
// it waits.
TEST_F(SdkTest, APipeInPlaceOfTheConsentFileOrTheEventLogIsRefusedAndTheRunGoesOn) {
    for (const char* name : {SimulatedConsentPlatform::kStateFile, SimulatedAnalytics::kFileName})
        ASSERT_EQ(::mkfifo((dataFolder() / name).c_str(), 0644), 0) << name;
    EXPECT_EXIT(
        {
            ::alarm(10);
            UseProfile("consent-required-accept");
            Sdk::analytics().CustomEvent("Level Start", "Tuto_Scene");
            Sdk::analytics().CustomEvent("Level Complete", "Tuto_Scene");
            const bool goesOn = Sdk::consent().consentStatus() == ConsentStatus::Unknown &&
                                Log::Contains("Consent platform: the stored consent is not read") &&
                                Log::Contains("Analytics: the event log analytics.jsonl is not a file") &&
                                Simulated<SimulatedAnalytics>(Sdk::analytics()).events().size() == 2;
            std::_Exit(goesOn ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
