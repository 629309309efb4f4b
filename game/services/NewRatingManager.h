#pragma once
// The rating prompt, driven by the player's accumulated playtime and the remote rating switch. A persistent
// service. Chapter ends ask for a prompt without settings; a rate-us button passes its own.
//
// For now it decides whether a request goes ahead and opens the store page for a button that asks for it;
// the pop-ups, the rating alert, the in-app review and the playtime counting join it with the remote rating
// record. Until that record has switched the system on, requests without settings return at once.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/RateUsBtnActionSettings.h"
#include "game/services/RatingManagerMetaData.h"

namespace game {

class NewRatingManager : public engine::Component {
    NV_COMPONENT(NewRatingManager, engine::Component)

protected:
    void Awake() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<NewRatingManager>& m) {
        m.Bind(NV_METHOD(OpenAppStoresRatingDirectly));
    }

    // Returns at once; a pop-up it opens holds the time scale at 0 until it closes.
    void RequestGameRating(std::optional<RateUsBtnActionSettings> settings = std::nullopt);
    // The game's store page.
    void OpenAppStoresRatingDirectly();
    // The remote rating record; the same record again leaves everything as it is.
    void AfterMetadataGrabbing(const RatingManagerMetaData& record);
    // The rating system stays off for the run.
    void OnMetaDataGrabFail() {}

    bool RatingSystemIsON() const { return ratingSystemIsON; }
    bool StateHasBeenDetected() const { return stateHasBeenDetected; }
    bool RateUsBtnActionIsForced() const { return rateUsBtnActionIsForced; }
    RateUsBtnActionType ForcedRateUsBtnActionType() const { return forcedRateUsBtnActionType; }
    float MinimumCumulatedPlaytime() const { return minimumCumulatedPlaytime; }
    float MinimumSessionPlaytime() const { return minimumSessionPlaytime; }

    // The live manager.
    static inline engine::Ref<NewRatingManager> Instance;

    static constexpr const char* kCumulatedPlaytimeKey = "PREF_PlayerCumPlaytime";

private:
    // The switch and the accumulated playtime allow an automatic request.
    bool IsEligible() const;

    bool ratingSystemIsON = false;
    float minimumCumulatedPlaytime = 300;
    float minimumSessionPlaytime = 150;
    bool isAndroidBuild = true;
    bool resetCumulatedPlaytimeAfterRequest = false;
    std::string iOSAppleAppID;
    // The prompt kinds by their record numbers (Android 0 standard, 1 rating alert, 2 begging, 3 in-app
    // review; iOS 0 standard, 1 review box, 2 begging); the in-app review is prepared with the prompts.
    int _androidRatingSys = 0;
    int _iOSRatingSys = 1;
    bool stateHasBeenDetected = false;
    bool rateUsBtnActionIsForced = false;
    RateUsBtnActionType forcedRateUsBtnActionType = RateUsBtnActionType::Open_Store_Page;
};

}  // namespace game
