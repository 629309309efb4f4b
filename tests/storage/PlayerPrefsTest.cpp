/*
 * Checks a static, process-wide front to one key/value store that lives in the current data
 * folder. Calls go to whichever store is open; Reopen drops it and follows the folder setting,
 * while Close releases the file until a later call needs it again. Because that state outlives a
 * single test, the fixture reopens it at the start and closes it at the end.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/TempDataFolder.h"

namespace engine {
namespace {

class PlayerPrefsTest : public testing::TempDataFolder {
protected:
    // Points the shared store at this test's folder, not at one used by an earlier test.
    void SetUp() override { PlayerPrefs::Reopen(); }
    // Before the folder goes, so that no store is left open on a removed file.
    void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(PlayerPrefsTest, MissingOrMistypedKeysGiveTheUsualDefaults) {
    PlayerPrefs::SetString("name", "Ann");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    // The key exists but holds a string, so an int read gives the default just as for a missing
    // key.
    EXPECT_EQ(PlayerPrefs::GetInt("name"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
}

TEST_F(PlayerPrefsTest, ValuesLiveInTheDataFolderAndSurviveReopen) {
    PlayerPrefs::SetInt("chapter", 3);
    PlayerPrefs::SetFloat("sensitivity", 0.75f);
    PlayerPrefs::SetString("lang", "ru");
    PlayerPrefs::Save();
    PlayerPrefs::Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("chapter"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("sensitivity"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "ru");

    PlayerPrefs::Close();
    // Read directly through a store of its own, which pins down the file's name and place.
    KeyValueStore file(Root() / "prefs.sqlite");
    EXPECT_EQ(file.GetInt("chapter", 0), 3);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllAreKeptAfterReopen) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, ReopenFollowsTheDataFolderSetting) {
    PlayerPrefs::SetInt("where", 1);
    const auto other = Root() / "other";
    DataFolder::SetRoot(other);
    PlayerPrefs::Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetInt("where", 2);
    EXPECT_TRUE(std::filesystem::exists(other / "prefs.sqlite"));
    DataFolder::SetRoot(Root());
    PlayerPrefs::Reopen();
    // The 2 went to the other folder's file, so the first folder still holds its 1.
    EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);
}

TEST_F(PlayerPrefsTest, ClosedPrefsOpenAgainOnTheNextCall) {
    PlayerPrefs::SetInt("x", 9);
    PlayerPrefs::Close();
    // The read itself has to open the store again; no Reopen comes before it.
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 9);
}

}  // namespace
}  // namespace engine
