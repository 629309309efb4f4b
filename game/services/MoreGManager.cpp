/*
 * Fetches the list of promoted games and caches their pictures. AfterMetadataGrabbing starts the
 * chain: the list is downloaded and parsed, TakeList sorts its entries into pictures to fetch and
 * pictures to delete, and a few download lanes empty the shared queue. Each stored picture adds a
 * mark, and a timed check compares the marks with the promoted games before it reports the data as
 * ready. The list number ties each running download to the list it came from.
 */
#include "game/services/MoreGManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/PictureFiles.h"
#include "engine/files/SafeFileName.h"
#include "engine/net/Http.h"
#include "game/services/PromoPictures.h"
#include "game/services/Settings.h"
#include "game/services/TextDecryptor.h"

namespace game {

namespace {

void Problem(const std::string& what) {
    engine::Log::Error("MoreGManager: " + what);
}

// Cuts the identifier to 60 characters, so a long one from the list cannot flood the log.
std::string Named(const GameData& game) {
    return "the game \"" + game.gameIdentifier.value_or("(null)").substr(0, 60) + "\"";
}

}  // namespace

void MoreGManager::Awake() {
    engine::MakeSingleton(*this, instance);
}

void MoreGManager::AfterMetadataGrabbing(bool promoteMoreGIsON,
                                         std::optional<std::string> moreGJsonFileName) {
    // The name is taken even when the promotion is off or the chain has started; a retry of the
    // list download then uses the new name.
    if (moreGJsonFileName) moreGamesJsonFileName = std::move(*moreGJsonFileName);
    _isCrossPromotionON = promoteMoreGIsON;
    if (!promoteMoreGIsON || _chainStarted) return;
    _chainStarted = true;
    GrabMoreGamesData();
}

// Only the switch changes; downloads already running go on.
void MoreGManager::OnMetaDataGrabFail() {
    _isCrossPromotionON = false;
}

// Deciphers the pieces and joins them in order; one unreadable piece fails the whole address, so a
// partial one is never used.
engine::Result<std::string> MoreGManager::BuildMoreGamesBaseUrl() {
    std::string url;
    for (const std::string& piece : Settings::Current().moreGamesBase()) {
        auto plain = TextDecryptor::Decrypt(piece);
        if (!plain) return engine::Fail("a piece of the more-games address " + plain.error());
        url += *plain;
    }
    if (url.empty()) return engine::Fail("no more-games address in the settings");
    return url;
}

void MoreGManager::GrabMoreGamesData() {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        Invoke("GrabMoreGamesData", kRetrySeconds);
        return;
    }
    StartRoutine(DownloadMoreGamesFile());
}

engine::Routine MoreGManager::DownloadMoreGamesFile() {
    // The name goes into the address as one path segment; anything else would reach another document.
    if (!engine::IsSafeFileName(moreGamesJsonFileName)) {
        Problem(
            "the list's file name from the remote configuration is not one file name; no list is fetched");
        co_return;
    }
    auto base = BuildMoreGamesBaseUrl();
    if (!base) {
        Problem(base.error());
        co_return;
    }
    engine::HttpRequest request = engine::Http::Get(*base + moreGamesJsonFileName);
    co_await request;
    // Only a failed request is retried. A list that arrives but cannot be parsed ends the chain.
    if (!request.succeeded()) {
        Invoke("GrabMoreGamesData", kRetrySeconds);
        co_return;
    }
    auto list = engine::json::Parse<allGamesData>(request.text());
    if (!list) {
        Problem("the list " + moreGamesJsonFileName + " cannot be read: " + list.error());
        co_return;
    }
    TakeList(std::move(list).value());
    Invoke("CheckAllImagesGrabbed", kFirstCheckSeconds);
}

std::span<const GameData> MoreGManager::TakenEntries(const allGamesData& list) {
    const std::span<const GameData> all = list.Games();
    return all.first(std::min(all.size(), kMaxListEntries));
}

void MoreGManager::TakeList(allGamesData list) {
    if (!list.allData) engine::Log::Warning("MoreGManager: the list has no games (\"allData\" is null)");
    // The kept list holds only the entries taken, so the panel never reads past them.
    if (const std::size_t taken = TakenEntries(list).size(); taken < list.Games().size()) {
        engine::Log::Warning("MoreGManager: the list holds " + std::to_string(list.Games().size()) +
                             " games; only the first " + std::to_string(taken) + " are taken");
        list.allData->resize(taken);
    }
    moreGamesList = std::move(list);
    promotableGamesData.clear();
    grabbedImagesMarks.clear();
    _waitingPictures.clear();
    // Downloads still running for the previous list see the changed number after their next wait
    // and stop without adding a mark.
    ++_listNumber;
    for (const GameData& game : moreGamesList->Games()) {
        if (!IsUsable(game)) continue;
        // A promoted game goes into both lists: the first stays for the panel, the second is used
        // up by the lanes.
        if (game.gameState) {
            promotableGamesData.push_back(game);
            _waitingPictures.push_back(game);
        } else if (auto gone = engine::PictureFiles::Delete(*game.textureFullName); !gone) {
            Problem(gone.error());
        }
    }
    // Lanes left from an earlier list count towards the limit and go on with the new queue, so
    // with four still running none is started.
    while (_downloadLanes < kMaxDownloadsInFlight &&
           static_cast<std::size_t>(_downloadLanes) < _waitingPictures.size()) {
        ++_downloadLanes;
        StartRoutine(DownloadPictures());
    }
}

// The picture name is checked for every entry, since it names a file to write or to delete, and
// later code dereferences it without asking. The address matters only for promoted games.
bool MoreGManager::IsUsable(const GameData& game) {
    if (!game.textureFullName || !engine::PictureFiles::IsPictureName(*game.textureFullName)) {
        Problem(Named(game) + " is skipped: its picture's file name is not one safe file name");
        return false;
    }
    if (game.gameState && !engine::Http::IsFetchable(game.advertisingImageLink.value_or(""))) {
        Problem(Named(game) + " is skipped: its picture's address is not an http or https address");
        return false;
    }
    return true;
}

engine::Routine MoreGManager::DownloadPictures() {
    while (!_waitingPictures.empty()) {
        // Moved out before the wait, because TakeList may clear the queue while this lane is
        // suspended.
        GameData game = std::move(_waitingPictures.front());
        _waitingPictures.pop_front();
        co_await DownloadTexture(std::move(game), _listNumber);
    }
    --_downloadLanes;
}

engine::Routine MoreGManager::DownloadTexture(GameData game, int listNumber) {
    engine::HttpRequest request = engine::Http::GetPicture(*game.advertisingImageLink);
    co_await request;
    // Checked after each wait, as a new list may have been taken in the meantime.
    if (listNumber != _listNumber) co_return;
    engine::PictureJob prepared = PromoPictures::Prepare(request);
    co_await prepared;
    if (listNumber != _listNumber) co_return;
    if (auto stored = PromoPictures::Store(prepared, *game.textureFullName); !stored) {
        Problem("the picture of " + Named(game) + " is not cached: " + stored.error());
        co_return;
    }
    // Only the number of marks is ever read, not their value.
    grabbedImagesMarks.push_back(1);
}

void MoreGManager::CheckAllImagesGrabbed() {
    // An empty list never counts as ready, although 0 marks would equal 0 games. A list whose
    // usable entries are all retired does count.
    if (moreGamesList && !moreGamesList->Games().empty() &&
        grabbedImagesMarks.size() == promotableGamesData.size())
        hasGrabbedData = true;
    // After the first check up to 200 more follow, 0.25 seconds apart, so waiting ends after about
    // 50 seconds.
    if (hasGrabbedData || grabbingChecksDone >= maxGrabbingChecks) return;
    ++grabbingChecksDone;
    Invoke("CheckAllImagesGrabbed", kCheckSeconds);
}

}  // namespace game
