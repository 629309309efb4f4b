// The console killed in the middle of a script played without --data, against the loopback server: the run
// leaves no file with its settings (the text key and vector) behind, and the next run removes the data
// folder the killed one could not remove.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/robustness/ChildGame.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Every file under the folder that holds `secret`.
std::vector<std::string> FilesHolding(const fs::path& folder, const std::string& secret) {
    std::vector<std::string> holding;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (text.str().find(secret) != std::string::npos) holding.push_back(entry.path().string());
    }
    return holding;
}

std::vector<std::string> Under(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(KilledConsole, LeavesNoSettingsBehindAndTheNextRunRemovesItsDataFolder) {
    testing_support::TempFolder temporary;  // the runs' temporary folder (TMPDIR)
    const std::vector<std::string> arguments = {
        "play", "--script", "walkthroughs/remote-success.txt", "--scene", "1", "--remote", "assets/remote"};
    const robustness::ChildGameOptions options{.environment = {"TMPDIR=" + temporary.path().string()}};
    {
        robustness::ChildGame killed(arguments, options);
        ASSERT_TRUE(killed.KillAfterLines(12)) << killed.output();
        ASSERT_NE(killed.output().find("[server] serving"), std::string::npos) << killed.output();
    }
    const std::string key = "0dd3e2cc31027c48937e8488d4961bc2";  // the shipped text key, as hex
    EXPECT_EQ(FilesHolding(temporary.path(), key), std::vector<std::string>());
    EXPECT_EQ(Under(temporary.path()).size(), 1u) << "the killed run's data folder";

    robustness::ChildGame next(arguments, options);
    EXPECT_EQ(next.WaitForExit(), 0) << next.output();
    EXPECT_EQ(Under(temporary.path()), std::vector<std::string>()) << "nothing is left of either run";
}

}  // namespace
