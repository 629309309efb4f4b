#include "app/TemporaryRunFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using app::TemporaryRunFolder;

// A folder of the test's own: no other run's folders are in reach.
std::string Prefix() {
    return "norvask-test-run-" + std::to_string(::getpid()) + "-";
}

// A folder held by a live run stays; one that no run holds (its run was killed) goes; nothing else of the
// temporary folder is touched, not even through a link that bears the name.
TEST(TemporaryRunFolder, TheNextRunRemovesOnlyTheFoldersNoLiveRunHolds) {
    const fs::path temporary = fs::temp_directory_path();
    testing_support::TempFolder elsewhere;
    std::ofstream(elsewhere.path() / "keep") << "not a run's";
    const fs::path killed = temporary / (Prefix() + "Killed");
    const fs::path notOurs = temporary / (Prefix() + "notours");
    const fs::path link = temporary / (Prefix() + "Linked");
    fs::create_directories(killed / "pictures");
    std::ofstream(killed / "prefs.sqlite") << "a killed run's store";
    fs::create_directories(notOurs);
    fs::create_directory_symlink(elsewhere.path(), link);
    fs::path held;
    {
        TemporaryRunFolder live(Prefix());
        held = live.path();
        ASSERT_FALSE(held.empty());
        std::ofstream(held / "prefs.sqlite") << "this run's store";
        EXPECT_EQ(TemporaryRunFolder::RemoveLeftovers(temporary, Prefix()), 1);
        EXPECT_TRUE(fs::exists(held / "prefs.sqlite")) << "a live run's folder stays";
        EXPECT_FALSE(fs::exists(killed));
        EXPECT_TRUE(fs::exists(notOurs)) << "not a name this class makes";
        EXPECT_TRUE(fs::exists(elsewhere.path() / "keep"));
    }
    EXPECT_FALSE(fs::exists(held)) << "a run removes its own folder when it ends";
    fs::remove(link);
    fs::remove_all(notOurs);
}

// An older console made its folders without a lock: they go once nothing has changed in them for a while.
TEST(TemporaryRunFolder, AnOlderConsolesFoldersGoOnceNothingChangedInThemForAWhile) {
    testing_support::TempFolder parent;
    const fs::path stale = parent.path() / "norvask-remote-Stale1";
    const fs::path recent = parent.path() / "norvask-remote-Recent";
    for (const fs::path& folder : {stale, recent}) {
        fs::create_directories(folder);
        std::ofstream(folder / "settings.json") << "{\"textDecryptor\": {}}";
    }
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(stale / "settings.json", longAgo);
    fs::last_write_time(stale, longAgo);
    EXPECT_EQ(
        TemporaryRunFolder::RemoveUnlockedLeftovers(parent.path(), "norvask-remote-", std::chrono::hours(1)),
        1);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(recent / "settings.json"));
}

}  // namespace
