#include "game/services/NewRatingManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

namespace {
constexpr const char* kAndroidStorePage = "market://details?id=";
}  // namespace

void NewRatingManager::Awake() {
    if (!engine::MakeSingleton(*this, Instance)) return;
    isAndroidBuild = true;
}

bool NewRatingManager::IsEligible() const {
    return ratingSystemIsON && minimumCumulatedPlaytime <=
                                   static_cast<float>(engine::PlayerPrefs::GetInt(kCumulatedPlaytimeKey, 0));
}

void NewRatingManager::RequestGameRating(std::optional<RateUsBtnActionSettings> settings) {
    if (!settings) {
        const bool sessionLongEnough = engine::Time::realtimeSinceStartup() >= minimumSessionPlaytime;
        if (!IsEligible() || !sessionLongEnough) return;
    } else if (settings->actionType == RateUsBtnActionType::Open_Store_Page) {
        OpenAppStoresRatingDirectly();
        return;
    }
    // The prompt kinds (star pop-up, rating alert, begging pop-up, in-app review) come with the remote
    // rating record that selects them; nothing is shown until then.
}

void NewRatingManager::AfterMetadataGrabbing(const RatingManagerMetaData& record) {
    ratingSystemIsON = record.RatingSystemIsON;
    minimumCumulatedPlaytime = static_cast<float>(record.MinimumCumulatedPlaytime);
    minimumSessionPlaytime = static_cast<float>(record.MinimumSessionPlaytime);
    iOSAppleAppID = record.iOSAppleAppID.value_or("");
    resetCumulatedPlaytimeAfterRequest = record.resetCumulatedPlaytimeAfterRequest;
    _androidRatingSys = record.androidRatingRequestMethod;
    _iOSRatingSys = record.iOSRatingRequestMethod;
    rateUsBtnActionIsForced = record.forceRateUsBtnAction;
    forcedRateUsBtnActionType = static_cast<RateUsBtnActionType>(record.rateUsBtnActionType);
    stateHasBeenDetected = true;
}

void NewRatingManager::OpenAppStoresRatingDirectly() {
    engine::Application::OpenURL(std::string(kAndroidStorePage) + engine::Application::identifier());
}

}  // namespace game
