#pragma once
// The rating prompt. A persistent service that counts the player's playtime across launches in
// "PREF_PlayerCumPlaytime" and, when a chapter ends (a request without settings), shows the prompt the remote
// rating record selects once the system is switched on and both playtime thresholds are met: its own star
// pop-up (3 stars or more go to the store page), the rating dialog's alert, its own begging pop-up, or on
// Android the store's in-app review. A rate-us button passes its own settings, which bypass the thresholds.
//
// The star and begging pop-ups hold the game paused (PauseKeeper) while any of them is open. Store links are
// made only from an identifier of the store's own form; anything else is logged and nothing opens. Playtime
// is credited in whole seconds every 25 s of real time and the rest when the application pauses or quits, so
// a run that is killed in the background loses nothing it had played.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/sdk/InAppReview.h"
#include "game/services/AndroidRatingSystem.h"
#include "game/services/IOSRatingSystem.h"
#include "game/services/RateUsBtnActionSettings.h"
#include "game/services/RatingManagerMetaData.h"
#include "game/shared/PersistedKeys.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class NewRatingManager : public engine::Component {
    NV_COMPONENT(NewRatingManager, engine::Component)

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<NewRatingManager>& m) {
        m.Bind(NV_METHOD(OpenAppStoresRatingDirectly));
        m.Bind(NV_METHOD(OnStarBtnClicked));
        m.Bind(NV_METHOD(OnSubmitRatingBtnClicked));
        m.Bind(NV_METHOD(OnNotNowBtnClicked));
        m.Bind(NV_METHOD(CloseRatingPopUp));
        m.Bind(NV_METHOD(OnBegRateUsBtnClicked));
        m.Bind(NV_METHOD(OnNoBegNowBtnClicked));
        m.Bind(NV_METHOD(CloseBeggingPopUps));
        m.Bind(NV_METHOD(ResetCumulatedPlaytime));
    }
    static void RegisterFields(engine::FieldRegistrar<NewRatingManager>& f) {
        f.Optional(NV_FIELD(_ratingUICanvasObj));
        f.Optional(NV_FIELD(_starsImages));
        f.Optional(NV_FIELD(_beggingUICanvasObj));
        f.Optional(NV_FIELD(_gpBeggingUICanvasObj));
    }

    // Returns at once; a pop-up it opens holds the time scale at 0 until it closes.
    void RequestGameRating(std::optional<RateUsBtnActionSettings> settings = std::nullopt);
    // The game's page in the store of the platform.
    void OpenAppStoresRatingDirectly();
    // The remote rating record; the same record again starts nothing twice.
    void AfterMetadataGrabbing(const RatingManagerMetaData& record);
    // The rating system stays off for the run.
    void OnMetaDataGrabFail() {}

    // The star pop-up's buttons; `starIndex` counts from 0.
    void OnStarBtnClicked(int starIndex);
    void OnSubmitRatingBtnClicked();
    // After an interstitial, if one is due.
    void OnNotNowBtnClicked();
    void CloseRatingPopUp();
    // Both begging pop-ups' buttons.
    void OnBegRateUsBtnClicked();
    void OnNoBegNowBtnClicked();
    void CloseBeggingPopUps();
    void ResetCumulatedPlaytime();

    bool RatingSystemIsON() const { return ratingSystemIsON; }
    bool StateHasBeenDetected() const { return stateHasBeenDetected; }
    bool RateUsBtnActionIsForced() const { return rateUsBtnActionIsForced; }
    RateUsBtnActionType ForcedRateUsBtnActionType() const { return forcedRateUsBtnActionType; }
    float MinimumCumulatedPlaytime() const { return minimumCumulatedPlaytime; }
    float MinimumSessionPlaytime() const { return minimumSessionPlaytime; }
    int SelectedStars() const { return selectedStars; }
    bool ReviewInfoIsReady() const { return reviewInfoIsReady; }

    // The live manager.
    static inline engine::Ref<NewRatingManager> Instance;

    static constexpr const char* kCumulatedPlaytimeKey = PersistedKeys::cumulatedPlaytime;
    static constexpr int kMinimumStarsForStore = 3;
    static constexpr const char* kIosStorePage = "itms-apps://apps.apple.com/app/id";
    static constexpr const char* kAndroidStorePage = "market://details?id=";

    // Set in the scene.
    engine::Ref<engine::GameObject> _ratingUICanvasObj;
    std::vector<engine::Ref<engine::Image>> _starsImages;  // in order, the first star first
    std::string _emptyStarSprite = "EmptyStar";
    std::string _filledStarSprite = "FilledStar";
    std::function<void()> _btnClickSFXuiCallback;  // may be empty
    engine::Ref<engine::GameObject> _beggingUICanvasObj;
    engine::Ref<engine::GameObject> _gpBeggingUICanvasObj;

private:
    // The switch and the accumulated playtime allow an automatic request.
    bool IsEligible() const;
    void ShowAndroidPrompt(AndroidRatingSystem kind);
    void ShowIosPrompt(IOSRatingSystem kind);
    void ShowStarPopUp();
    void ShowBeggingPopUp(const engine::Ref<engine::GameObject>& popUp);
    void ShowRateAlert();
    // A pop-up stops the game and gives back the time scale it found, only while the game is still stopped.
    void HoldTheGame();
    void ReleaseTheGame();
    void RequestInAppReview();
    void ResetPlaytimeIfAsked();
    // Runs `close` once the mediation manager's interstitial, if one is due, has closed.
    void AfterInterstitial(void (NewRatingManager::*close)());
    void PlayClick();
    // The store page of the platform, or nothing (logged) when the identifier is not of the store's form.
    std::optional<std::string> StorePage() const;
    // Credits every whole second of real time since start not credited yet.
    void CreditPlaytime();

    engine::Routine CountPlaytime();
    engine::Routine PrepareInAppReview(float initialDelay);
    engine::Routine LaunchInAppReview();

    bool ratingSystemIsON = false;
    float minimumCumulatedPlaytime = 300;
    float minimumSessionPlaytime = 150;
    bool resetCumulatedPlaytimeAfterRequest = false;
    std::string iOSAppleAppID;
    AndroidRatingSystem _androidRatingSys = AndroidRatingSystem::STANDARD_PopUp;
    IOSRatingSystem _iOSRatingSys = IOSRatingSystem::RateBox_iOSReview;
    bool stateHasBeenDetected = false;
    bool isAndroidBuild = true;
    bool rateUsBtnActionIsForced = false;
    RateUsBtnActionType forcedRateUsBtnActionType = RateUsBtnActionType::Open_Store_Page;
    int selectedStars = 0;
    engine::RoutineHandle playtimeCounterRoutine;
    int sessionCountedPlaytime = 0;  // whole seconds credited in this run
    std::optional<engine::ReviewInfo> playReviewInfo;
    bool reviewInfoIsReady = false;
};

}  // namespace game
