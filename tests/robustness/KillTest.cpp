// The game killed (SIGKILL) at random moments of its walkthroughs on one data folder, and run again each
// time: what it keeps in the data folder survives every kill whole, and the next run plays to its end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/files/FolderFiles.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/robustness/ChildGame.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using robustness::ChildGame;

// A walkthrough the game is killed in, with the options that start it. A new scene's road is one more row.
struct Road {
    const char* script;
    std::vector<std::string> options;
    int kills;
};

const Road kRoads[] = {
    // The main menu's run fetches the remote configuration and writes its local copy.
    {"walkthroughs/remote-success.txt", {"--scene", "1", "--remote", "assets/remote"}, 8},
    {"walkthroughs/tutorial.txt", {"--scene", "2", "--remote", "none"}, 10},
    {"walkthroughs/chapter-one.txt", {"--scene", "3", "--remote", "none"}, 10},
};

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a file the game keeps must hold to count as whole; an empty answer is whole.
std::string WholeJsonLines(const std::string& text) {
    if (!text.empty() && text.back() != '\n') return "its last line has no end";
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number)
        if (!nlohmann::json::accept(line)) return "line " + std::to_string(number) + " is not JSON: " + line;
    return {};
}
std::string WholeJson(const std::string& text) {
    return nlohmann::json::accept(text) ? std::string() : "not JSON";
}
std::string WholeConsent(const std::string& text) {
    return text == "obtained\n" ? std::string() : "holds \"" + text + "\"";
}

struct KeptFile {
    std::function<bool(const fs::path&)> matches;
    std::function<std::string(const std::string&)> whole;
};

const KeptFile kKeptFiles[] = {
    {[](const fs::path& p) { return p.filename() == "analytics.jsonl"; }, WholeJsonLines},
    {[](const fs::path& p) { return p.extension() == ".json"; }, WholeJson},  // the remote copy
    {[](const fs::path& p) { return p.filename() == "consent-platform.txt"; }, WholeConsent},
};

class KillTest : public ::testing::Test {
protected:
    ~KillTest() override { testing_support::UseDataFolder(engine::DataFolder::DefaultRoot()); }

    std::vector<std::string> Arguments(const Road& road) const {
        std::vector<std::string> arguments = {"play", "--script", road.script, "--data",
                                              data_.path().string()};
        arguments.insert(arguments.end(), road.options.begin(), road.options.end());
        return arguments;
    }

    // Plays the road to its end: the count of lines it printed.
    long PlayToTheEnd(const Road& road, const std::string& after) {
        ChildGame game(Arguments(road));
        EXPECT_EQ(game.WaitForExit(), 0) << road.script << " run again " << after << "\n" << game.output();
        CheckDataFolder(std::string(road.script) + " played " + after);
        // A run removes the temporary files that the killed runs before it left.
        for (const auto& entry : fs::directory_iterator(data_.path()))
            EXPECT_FALSE(engine::FolderFiles::IsTemporaryName(entry.path().filename().string()))
                << road.script << " played " << after << ": " << entry.path();
        return game.linesRead();
    }

    // The store opens with its integrity intact (a damaged one would be moved aside with a warning), its
    // progress has not gone back, and every other file the game keeps is whole.
    void CheckDataFolder(const std::string& when) {
        const std::size_t logged = engine::Log::Entries().size();
        testing_support::UseDataFolder(data_.path());
        const int level = engine::PlayerPrefs::GetInt("Last_LevelPROG");
        const auto entries = engine::Log::Entries();
        for (std::size_t i = logged; i < entries.size(); ++i)
            EXPECT_EQ(entries[i].level, engine::LogLevel::Info) << when << ": " << entries[i].message;
        EXPECT_GE(level, highestLevel_) << when << ": \"Last_LevelPROG\" went back";
        highestLevel_ = std::max(highestLevel_, level);
        testing_support::UseDataFolder(engine::DataFolder::DefaultRoot());
        for (const auto& entry : fs::directory_iterator(data_.path())) {
            const fs::path& file = entry.path();
            EXPECT_EQ(file.filename().string().find(".corrupt-"), std::string::npos) << when << ": " << file;
            for (const KeptFile& kept : kKeptFiles)
                if (kept.matches(file)) {
                    EXPECT_EQ(kept.whole(Contents(file)), "") << when << ": " << file;
                }
        }
    }

    testing_support::TempFolder data_;
    int highestLevel_ = 0;
};

TEST_F(KillTest, EveryKillLeavesTheDataWholeAndTheProgressKeptAndTheNextRunPlaysToTheEnd) {
    std::mt19937 random(20240611);
    int killed = 0;
    for (const Road& road : kRoads) {
        const long lines = PlayToTheEnd(road, "first");
        ASSERT_GT(lines, 10) << road.script;
        std::uniform_int_distribution<long> moment(1, lines - 1);
        for (int k = 0; k < road.kills; ++k) {
            const long at = moment(random);
            const std::string when = "after a kill at line " + std::to_string(at);
            {
                ChildGame game(Arguments(road));
                killed += game.KillAfterLines(at);
            }
            CheckDataFolder(std::string(road.script) + " killed at line " + std::to_string(at));
            PlayToTheEnd(road, when);
        }
    }
    EXPECT_GE(killed, 20) << "most runs are killed before their end";
}

}  // namespace
