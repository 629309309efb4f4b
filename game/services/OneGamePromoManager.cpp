/*
 * Keeps the single-game promo's settings and turns its icon address into a stored picture.
 * AfterMetadataGrabbing stores the settings and starts GrabPromoIcon, which tests the network and
 * the address before DownloadTexture fetches, re-encodes and stores the icon. Delayed calls by
 * name carry the chain on after an offline check or a failed download. The result is not
 * announced: hasGrabbedTexture is a flag that the promo widget polls.
 */
#include "game/services/OneGamePromoManager.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/services/PromoPictures.h"

namespace game {

void OneGamePromoManager::Awake() {
    engine::MakeSingleton(*this, instance);
}

void OneGamePromoManager::AfterMetadataGrabbing(bool promoOneGameIsON,
                                                std::optional<std::string> promoIconLink,
                                                std::optional<std::string> targetAppStoreLink,
                                                std::optional<std::string> promoTitleText) {
    _promoteChapterTwoIsON = promoOneGameIsON;
    _remoteIconLink = std::move(promoIconLink);
    _targetAppStoreLink = std::move(targetAppStoreLink);
    _promoTitleText = std::move(promoTitleText);
    // The settings above are replaced even when the chain already runs, so its next attempt reads
    // the newest icon address.
    if (!_promoteChapterTwoIsON || _chainStarted) return;
    _chainStarted = true;
    GrabPromoIcon();
}

// Clearing hasGrabbedTexture as well keeps a widget that still polls for the icon waiting.
void OneGamePromoManager::OnMetaDataGrabFail() {
    _promoteChapterTwoIsON = false;
    _remoteIconLink = std::string();
    _targetAppStoreLink = std::string();
    _promoTitleText = std::string();
    hasGrabbedTexture = false;
}

void OneGamePromoManager::GrabPromoIcon() {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        Invoke("GrabPromoIcon", kRetrySeconds);
        return;
    }
    if (!engine::Http::IsFetchable(_remoteIconLink.value_or(""))) {
        engine::Log::Error("OneGamePromoManager: the promo icon's address is not an http or https address");
        return;
    }
    StartRoutine(DownloadTexture());
}

// The retry after a failed download comes through here, so a switch turned off during the wait
// ends the chain.
void OneGamePromoManager::RetryGrabPromoIcon() {
    if (_promoteChapterTwoIsON) GrabPromoIcon();
}

engine::Routine OneGamePromoManager::DownloadTexture() {
    engine::HttpRequest request = engine::Http::GetPicture(*_remoteIconLink);
    // Prepare and Store each need a finished input, hence the two waits in this order.
    co_await request;
    engine::PictureJob prepared = PromoPictures::Prepare(request);
    co_await prepared;
    // An answer that is no picture counts as a failed download, as the platform's picture request has it.
    if (auto stored = PromoPictures::Store(prepared, promotedGameTextureName); !stored) {
        // The download is tried again every few seconds for as long as the game runs: the same failure is
        // told once, not at every attempt.
        if (stored.error() != _lastIconProblem)
            engine::Log::Warning("OneGamePromoManager: the promo icon is not stored: " + stored.error());
        _lastIconProblem = stored.error();
        Invoke("RetryGrabPromoIcon", kRetrySeconds);
        co_return;
    }
    _lastIconProblem.clear();
    // Set only after Store has succeeded, because the widget loads the file as soon as it sees
    // this flag.
    hasGrabbedTexture = true;
    _promoteChapterTwoIsON = true;
}

}  // namespace game
