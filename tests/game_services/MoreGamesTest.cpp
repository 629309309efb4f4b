/*
 * Runs MoreGManager through whole promotion cycles: a test serves a JSON list and usually some
 * pictures, creates the manager, switches it on with AfterMetadataGrabbing and plays game time
 * forward. The outcome is then read from three sides: the manager's own data, the request counts
 * seen by the server, and the files left on disk. Timing matters throughout, because the manager
 * first looks for finished pictures 1 s after the list arrives and asks again for a failed list
 * every 15 s. Picture sizes are chosen to differ wherever a test has to tell one cached picture
 * from another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/files/DataFiles.h"
#include "engine/files/Picture.h"
#include "engine/files/PictureFiles.h"
#include "engine/files/PictureSystem.h"
#include "engine/net/HttpSystem.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/sdk/SimulatedConsentPlatform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/MoreGManager.h"
#include "game/services/Settings.h"
#include "game/services/TextDecryptor.h"
#include "tests/game_services/PromotionFixture.h"

namespace {

using engine::DataFiles;
using game::MoreGManager;

// fileName and picture go into the JSON as they are, so the caller brings the quotes; this lets a
// test pass a bare null. The id is quoted here and nothing is escaped. For example, a fileName of
// null without quotes gives "textureFullName": null, while Quoted("one.png") gives a JSON string.
std::string Entry(const std::string& id, bool promoted, const std::string& fileName,
                  const std::string& picture) {
    return R"({"gameIdentifier": ")" + id + R"(", "gameState": )" + (promoted ? "true" : "false") +
           R"(, "textureFullName": )" + fileName + R"(, "advertisingImageLink": )" + picture +
           R"(, "destinationLink": "market://details?id=)" + id + R"("})";
}

class MoreGames : public testing_support::PromotionTest {
protected:
    // Makes a new manager at each call, so a test calls it once and keeps the reference. One frame
    // is played before the caller switches it on.
    MoreGManager& Manager() {
        auto& m = engine::GameObject::Create("MoreGManager").AddComponent<MoreGManager>();
        Step();
        return m;
    }
    std::string Quoted(const std::string& text) const { return "\"" + text + "\""; }
    // Gives the picture's address on the test server as a quoted JSON string, ready for Entry, not
    // the picture itself.
    std::string Picture(const std::string& name) const { return Quoted(Address("pictures/" + name)); }
    // The caller puts the commas between entries; one left at the end would make the JSON invalid.
    void ServeList(const std::string& entries) {
        ServeText("MoreGames/Android-MoreGames.json", R"({"allData": [)" + entries + "]}");
    }
    // Every regular file directly in the data folder, with its bytes.
    std::map<std::string, std::string> DataFolderContents() const {
        std::map<std::string, std::string> contents;
        // A file that cannot be read counts as empty instead of stopping the test, so a comparison
        // with its earlier bytes still shows the difference.
        for (const std::string& name : DataFolderFiles())
            contents[name] = std::string(DataFiles::ReadAllText(name).value_or(""));
        return contents;
    }
    // The sprite is used without a check, so the picture must already be cached under this name.
    int Width(const std::string& cached) {
        return engine::PictureFiles::LoadSprite(cached)->texture()->width;
    }
};

TEST_F(MoreGames, CachesThePromotedPicturesDeletesTheRetiredOneAndThenHasItsData) {
    ServePicture("pictures/one.png", 8, 8);
    ServePicture("pictures/two.png", 6, 4);
    // Stored beforehand so that there is something to delete; otherwise its absence at the end
    // would prove nothing.
    ASSERT_TRUE(engine::PictureFiles::StoreAsPng("retired.png", PngOf(2, 2)).ok());
    ServeList(Entry("one", true, Quoted("one.png"), Picture("one.png")) + "," +
              Entry("retired", false, Quoted("retired.png"), Picture("retired.png")) + "," +
              Entry("two", true, Quoted("two.png"), Picture("two.png")));
    MoreGManager& m = Manager();
    m.AfterMetadataGrabbing(true, std::nullopt);  // a null name keeps the built-in list
    Play(0.9);
    EXPECT_EQ(Requests("MoreGames/Android-MoreGames.json"), 1);
    EXPECT_FALSE(m.HAS_GRABBED_DATA());  // the first check comes 1 s after the list
    // 0.9 + 0.2 = 1.1 s have now passed, which takes in the check at 1 s.
    Play(0.2);
    EXPECT_TRUE(m.HAS_GRABBED_DATA());
    ASSERT_EQ(m.PROMOTABLE_GAMESDATA().size(), 2u);
    // "two" is third in the list but second here: the retired entry is left out and the order of
    // the others is kept.
    EXPECT_EQ(*m.PROMOTABLE_GAMESDATA()[1].textureFullName, "two.png");
    EXPECT_EQ(Width("one.png"), 8);
    EXPECT_EQ(Width("two.png"), 6);
    EXPECT_FALSE(engine::PictureFiles::Exists("retired.png"));
    // A retired entry leads to a deletion alone; its picture address is never asked for.
    EXPECT_EQ(Requests("pictures/retired.png"), 0);
}

TEST_F(MoreGames, SkipsAnEntryWhoseFileNameOrPictureAddressFromTheListCannotBeUsed) {
    ServePicture("pictures/good.png", 4, 4);
    // Each row is a file name and a picture address, with one of the two unusable: the first four
    // rows spoil the name and the last three the address. An entry can therefore be skipped for
    // one reason only.
    const std::string bad[][2] = {
        {Quoted("../escaped.png"), Picture("good.png")},
        {Quoted("sub/dir.png"), Picture("good.png")},
        {Quoted(""), Picture("good.png")},
        {"null", Picture("good.png")},
        {Quoted("file.png"), Quoted("file:///etc/hostname")},
        {Quoted("market.png"), Quoted("market://details?id=x")},
        {Quoted("null-link.png"), "null"},
    };
    std::string entries;
    for (const auto& b : bad) entries += Entry("bad", true, b[0], b[1]) + ",";
    // The usable entry comes last, so it is reached only if the bad ones are passed over and do
    // not end the reading of the list.
    ServeList(entries + Entry("good", true, Quoted("good.png"), Picture("good.png")));
    MoreGManager& m = Manager();
    m.AfterMetadataGrabbing(true, "Android-MoreGames.json");
    Play(1.5);
    ASSERT_EQ(m.PROMOTABLE_GAMESDATA().size(), 1u);
    EXPECT_TRUE(m.HAS_GRABBED_DATA());
    // The four rows with a bad file name carry this same address, so a count of 1 shows that none
    // of them was downloaded.
    EXPECT_EQ(Requests("pictures/good.png"), 1);
    // Taken from the data folder, "../escaped.png" would land in that folder's parent, so the test
    // looks there.
    EXPECT_FALSE(std::filesystem::exists(dataFolder().parent_path() / "escaped.png"));
    for (const char* never : {"file.png", "market.png", "null-link.png"})
        EXPECT_FALSE(engine::PictureFiles::Exists(never));
    EXPECT_TRUE(LoggedError("is skipped: its picture's file name is not one safe file name"));
    EXPECT_TRUE(LoggedError("is skipped: its picture's address is not an http or https address"));
}

TEST_F(MoreGames, ARepeatedSwitchOnFetchesOnceAndListsEachGameOnce) {
    ServePicture("pictures/one.png", 2, 2);
    ServeList(Entry("one", true, Quoted("one.png"), Picture("one.png")));
    MoreGManager& m = Manager();
    // The calls come at 0, 0.5 and 1 s, so the manager is switched on again while its first round
    // of work is still under way. The loop ends at 1.5 s, after the first check.
    for (int i = 0; i < 3; ++i) {
        m.AfterMetadataGrabbing(true, "Android-MoreGames.json");
        Play(0.5);
    }
    EXPECT_EQ(Requests("MoreGames/Android-MoreGames.json"), 1);
    EXPECT_EQ(Requests("pictures/one.png"), 1);
    EXPECT_EQ(m.PROMOTABLE_GAMESDATA().size(), 1u);
    EXPECT_TRUE(m.HAS_GRABBED_DATA());
}

TEST_F(MoreGames, ANewPictureReplacesTheCachedOneWholeThroughATemporaryFile) {
    ServePicture("pictures/one.png", 5, 3);
    // The old picture is 2 wide and the served one 5, so the width tells which of them is in the
    // cache.
    ASSERT_TRUE(engine::PictureFiles::StoreAsPng("one.png", PngOf(2, 2)).ok());  // an earlier run's
    ServeList(Entry("one", true, Quoted("one.png"), Picture("one.png")));
    Manager().AfterMetadataGrabbing(true, "Android-MoreGames.json");
    Play(1.5);
    EXPECT_EQ(Width("one.png"), 5);
    // The search goes into subfolders because the pictures are kept in a folder of their own below
    // the data folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(MoreGames, ANullOrEmptyListNeverHasDataAndStopsCheckingAfterItsLimit) {
    // Three ways to have no games: a null array, an empty one, and no array at all.
    for (const char* list : {R"({"allData": null})", R"({"allData": []})", "{}"}) {
        SCOPED_TRACE(list);
        ServeText("MoreGames/Android-MoreGames.json", list);
        MoreGManager& m = Manager();
        // The instance is shared by the rounds, so it is set to the manager of this round.
        MoreGManager::instance = m;
        m.AfterMetadataGrabbing(true, "Android-MoreGames.json");
        // The first check comes after 1 s and the 200 checks are 0.25 s apart, so 50 s cover them.
        // The last second shows that the count stays at 200.
        Play(1 + 200 * 0.25 + 1);
        EXPECT_FALSE(m.HAS_GRABBED_DATA());
        EXPECT_EQ(m.GrabbingChecksDone(), 200);
        EXPECT_TRUE(m.PROMOTABLE_GAMESDATA().empty());
        // This round's manager is destroyed, and a frame played, before the next round makes its
        // own.
        engine::Destroy(m.gameObject());
        Step();
    }
}

TEST_F(MoreGames, RetriesTheListEveryFifteenSecondsWhileOfflineOrFailingButNotAFailedPicture) {
    // No picture is served under this name, so its download fails once the list has been read.
    ServeList(Entry("one", true, Quoted("one.png"), Picture("missing.png")));
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    MoreGManager& m = Manager();
    m.AfterMetadataGrabbing(true, "Android-MoreGames.json");
    // Ends just before the second attempt at 15 s. The attempt made while offline never reaches
    // the server, so the count is still 0.
    Play(14.9);
    EXPECT_EQ(Requests("MoreGames/Android-MoreGames.json"), 0);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Online again, but the server answers with an error. The attempt at 15 s falls within the
    // next 0.2 s and is counted, although it brings no list.
    server_->SetStatus(503);
    Play(0.2);
    EXPECT_EQ(Requests("MoreGames/Android-MoreGames.json"), 1);
    server_->SetStatus(200);
    // Reaches 30.1 s, so the attempt at 30 s gets the list and the picture is asked for.
    Play(15);
    EXPECT_EQ(Requests("MoreGames/Android-MoreGames.json"), 2);
    // Twice the list's retry interval: a picture that was retried in the same way would show more
    // than one request here.
    Play(30);
    EXPECT_EQ(Requests("pictures/missing.png"), 1);
    EXPECT_FALSE(m.HAS_GRABBED_DATA());
}

// The picture names come from the list, so a list may name the game's own files: as a retired game (whose
// picture is deleted) and as a promoted one (whose picture is written). Neither reaches them: the pictures
// live in a folder of their own, and a clean-up deletes only a picture stored there.
TEST_F(MoreGames, AListNamingTheGamesOwnFilesLeavesEachOfThemByteForByte) {
    // This and the next writes put real content in the game's own files before the list arrives.
    engine::PlayerPrefs::SetInt("Last_LevelPROG", 5);
    engine::Sdk::analytics().CustomEvent("Level Start", "Level_1");
    ASSERT_TRUE(DataFiles::WriteAllText(engine::SimulatedConsentPlatform::kStateFile, "obtained\n").ok());
    // The remote copy's name is the prefix from the settings followed by the decrypted suffix, so
    // it is put together here instead of being written out.
    const auto suffix = game::TextDecryptor::Decrypt(game::Settings::Current().documentSuffix());
    ASSERT_TRUE(suffix.ok());
    const std::string remoteCopy = game::Settings::Current().remoteConfigurationCachePrefix() + *suffix;
    ASSERT_TRUE(DataFiles::WriteAllText(remoteCopy, R"({"gameHasSpecialRemoteMetaData": true})").ok());
    std::vector<std::string> ours = {"prefs.sqlite",
                                     "prefs.sqlite-journal",
                                     "prefs.sqlite-wal",
                                     "prefs.sqlite-shm",
                                     engine::SimulatedConsentPlatform::kStateFile,
                                     engine::SimulatedAnalytics::kFileName,
                                     remoteCopy};
    for (const std::string& name : ours) {
        // Files that already have real content keep it; the others get a text of their own, so
        // that each name has bytes to compare.
        if (DataFiles::Exists(name)) continue;
        ASSERT_TRUE(DataFiles::WriteAllText(name, "kept: " + name).ok()) << name;
    }
    const auto before = DataFolderContents();
    // Equal counts show that the folder holds these files and no others before the list is read.
    ASSERT_EQ(before.size(), ours.size());

    ServePicture("pictures/one.png", 3, 3);
    // Added only after the count above, because it names the picture folder and not a file in the
    // data folder.
    ours.push_back(engine::PictureFiles::kFolderName);
    std::string entries;
    // Each name is listed twice, first to be deleted and then to be written, so both ways of
    // reaching a file are tried.
    for (const std::string& name : ours)
        entries += Entry("retired", false, Quoted(name), Picture("one.png")) + "," +
                   Entry("promoted", true, Quoted(name), Picture("one.png")) + ",";
    // Removes the comma after the last entry, which would make the list invalid.
    entries.pop_back();
    ServeList(entries);
    MoreGManager& m = Manager();
    m.AfterMetadataGrabbing(true, "Android-MoreGames.json");
    Play(1.5);
    ASSERT_TRUE(m.HAS_GRABBED_DATA());

    const auto after = DataFolderContents();
    for (const auto& [name, bytes] : before) {
        const auto kept = after.find(name);
        EXPECT_TRUE(kept != after.end() && kept->second == bytes) << name << " is not as it was";
    }
    // The earlier files are still there, so an equal count also means that no picture was added
    // beside them.
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last_LevelPROG"), 5);
    engine::PlayerPrefs::SetInt("Last_LevelPROG", 3);
    EXPECT_FALSE(LoggedError("Key/value store")) << "the store still takes writes";
    // Shows that the pictures really were stored under these names; without that, untouched files
    // would prove little.
    for (const std::string& name : ours) EXPECT_TRUE(engine::PictureFiles::Exists(name)) << name;
}

// A list far longer than any real one: only its first entries are taken, only a few pictures are downloaded
// at once, and each one is decoded and encoded again by the picture worker, not in a frame of the game.
TEST_F(MoreGames, AHugeListIsTakenUpToItsBoundAndItsPicturesFewAtATimeOffTheMainThread) {
    ServePicture("pictures/one.png", 4, 4);
    std::string entries;
    const std::size_t listed = MoreGManager::kMaxListEntries + 50;
    // The file names differ but the address is the same for all entries, so the requests for one
    // picture count all the downloads.
    for (std::size_t i = 0; i < listed; ++i)
        entries += Entry("game" + std::to_string(i), true, Quoted("game" + std::to_string(i) + ".png"),
                         Picture("one.png")) +
                   (i + 1 < listed ? "," : "");
    ServeList(entries);
    MoreGManager& m = Manager();
    m.AfterMetadataGrabbing(true, "Android-MoreGames.json");
    auto& http = engine().System<engine::HttpSystem>();
    auto& pictures = engine().System<engine::PictureSystem>();
    std::size_t mostInFlight = 0;
    bool handedToTheWorker = false;
    // Plays up to 600 frames, 10 s at 60 a second, and stops as soon as the data is there.
    for (int frame = 0; frame < 60 * 10 && !m.HAS_GRABBED_DATA(); ++frame) {
        Play(1.0 / 60);
        // Downloads and pictures on the worker are added together, because the limit holds for
        // both. The sum is taken after each frame, and the largest one is kept.
        mostInFlight = std::max(mostInFlight, http.inFlight() + pictures.inFlight());
        handedToTheWorker = handedToTheWorker || pictures.inFlight() > 0;
    }
    ASSERT_TRUE(m.HAS_GRABBED_DATA());
    EXPECT_EQ(m.PROMOTABLE_GAMESDATA().size(), MoreGManager::kMaxListEntries);
    EXPECT_EQ(m.MoreGamesList()->Games().size(), MoreGManager::kMaxListEntries);
    EXPECT_EQ(Requests("pictures/one.png"), static_cast<int>(MoreGManager::kMaxListEntries));
    // Names count from 0, so the first 200 entries end with game199, and game200 is the first one
    // left out.
    EXPECT_TRUE(engine::PictureFiles::Exists("game199.png"));
    EXPECT_FALSE(engine::PictureFiles::Exists("game200.png"));
    EXPECT_LE(mostInFlight, static_cast<std::size_t>(MoreGManager::kMaxDownloadsInFlight));
    EXPECT_TRUE(handedToTheWorker);
    EXPECT_TRUE(engine::Log::Contains("only the first 200 are taken"));
}

TEST_F(MoreGames, SwitchedOffItKeepsTheNewListNameAndFetchesNothing) {
    MoreGManager& m = Manager();
    m.AfterMetadataGrabbing(false, "Other.json");
    // The first test sees its list asked for within 0.9 s, so 2 s are enough for an unwanted fetch
    // to show.
    Play(2);
    EXPECT_EQ(m.MoreGamesJsonFileName(), "Other.json");
    EXPECT_FALSE(m.IsCrossPromoON());
    EXPECT_EQ(Requests("MoreGames/Other.json"), 0);
}

}  // namespace
