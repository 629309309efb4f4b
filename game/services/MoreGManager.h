#pragma once
// Promotes the maker's other games in the menu's more-games panel: when the remote configuration switches it
// on, it downloads the list document from the more-games server, keeps the games to promote and caches each
// one's picture in the data folder's pictures folder (re-encoded as PNG, PictureFiles). A persistent
// service; the panel's button waits for
// HAS_GRABBED_DATA, which comes once every promoted picture is cached, and the panel reads the games.
//
// One chain of downloads per run: a second switch-on (the same record handed out again) starts nothing, and
// a list that is downloaded again replaces the games it gave before rather than adding them twice. Offline
// and a failed list download are retried every 15 s of game time; a failed picture is not, so the button
// then stays off for the run. A game whose picture file name is not one safe file name, or whose picture
// address is not http(s), is skipped with an error (nothing is written or deleted for it); a game no longer
// promoted has its cached picture deleted: only the picture stored under its name in the pictures folder,
// so a list that names the game's own files ("prefs.sqlite", "analytics.jsonl") reaches none of them. Every
// successful picture download replaces its cached file, so a picture changed on the server reaches the
// players.
//
// Bounds a real list never reaches: the first kMaxListEntries entries of a list are taken (the rest are
// dropped with a warning), at most kMaxDownloadsInFlight pictures are downloaded at once (the others wait
// their turn in list order), and each picture is decoded and encoded off the main thread
// (engine::PictureSystem).
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "game/services/GameData.h"
#include "game/services/allGamesData.h"

namespace game {

class MoreGManager : public engine::Component {
    NV_COMPONENT(MoreGManager, engine::Component)

protected:
    void Awake() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<MoreGManager>& m) {
        m.Bind(NV_METHOD(GrabMoreGamesData));
        m.Bind(NV_METHOD(CheckAllImagesGrabbed));
    }

    static constexpr const char* kDefaultListFileName = "Android-MoreGames.json";
    static constexpr double kRetrySeconds = 15;
    static constexpr double kFirstCheckSeconds = 1;
    static constexpr double kCheckSeconds = 0.25;
    static constexpr std::size_t kMaxListEntries = 200;
    static constexpr int kMaxDownloadsInFlight = 4;

    // The entries of a list that are taken: its first kMaxListEntries.
    static std::span<const GameData> TakenEntries(const allGamesData& list);

    // A null file name keeps the built-in one: the record names no other list.
    void AfterMetadataGrabbing(bool promoteMoreGIsON, std::optional<std::string> moreGJsonFileName);
    void OnMetaDataGrabFail();

    // The server's more-games folder ("<scheme><host>MoreGames/"), deciphered from the settings now.
    static engine::Result<std::string> BuildMoreGamesBaseUrl();

    // The cross-promotion switch (the remote "PromoteMoreGIsON"); the menu's chapter promo elements follow
    // it.
    bool IsCrossPromoON() const { return _isCrossPromotionON; }
    void SetCrossPromotionON(bool on) { _isCrossPromotionON = on; }
    bool HAS_GRABBED_DATA() const { return hasGrabbedData; }
    const std::vector<GameData>& PROMOTABLE_GAMESDATA() const { return promotableGamesData; }
    const std::string& MoreGamesJsonFileName() const { return moreGamesJsonFileName; }
    const std::optional<allGamesData>& MoreGamesList() const { return moreGamesList; }
    int GrabbingChecksDone() const { return grabbingChecksDone; }
    // The list download has been asked for in this run.
    bool MoreGamesDataRequested() const { return _chainStarted; }

    // By name, from the delayed calls: the list download once online, and the all-pictures-cached check.
    void GrabMoreGamesData();
    void CheckAllImagesGrabbed();

    static inline engine::Ref<MoreGManager> instance;

private:
    engine::Routine DownloadMoreGamesFile();
    // One of at most kMaxDownloadsInFlight lanes: downloads the waiting pictures one after another.
    engine::Routine DownloadPictures();
    engine::Routine DownloadTexture(GameData game, int listNumber);
    void TakeList(allGamesData list);
    // Whether the entry can be used at all; logs why not.
    static bool IsUsable(const GameData& game);

    bool _isCrossPromotionON = false;
    std::string moreGamesJsonFileName = kDefaultListFileName;
    std::optional<allGamesData> moreGamesList;
    std::vector<GameData> promotableGamesData;
    std::vector<int> grabbedImagesMarks;
    int maxGrabbingChecks = 200;
    int grabbingChecksDone = 0;
    bool hasGrabbedData = false;
    bool _chainStarted = false;
    // Counts the lists taken, so that a picture of an older list is not marked on a newer one.
    int _listNumber = 0;
    std::deque<GameData> _waitingPictures;
    int _downloadLanes = 0;
};

}  // namespace game
