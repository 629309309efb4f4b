/*
 * Turns a request for a rating into at most one prompt. The remote record sets the thresholds and
 * the prompt kinds; RequestGameRating checks them, or takes the caller's settings, and branches by
 * platform to a pop-up, an alert or the in-app review. Playtime credits go into the same stored
 * total that the eligibility check reads and a prompt may zero. Handlers that close a pop-up hide
 * its canvas before releasing the game, because the release looks at which canvases are still
 * active. The in-app review is split into a preparing and a launching routine that share one
 * single-use piece of information.
 */
#include "game/services/NewRatingManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/services/MediationAdsManager.h"
#include "game/shared/PauseKeeper.h"

namespace game {

namespace {

constexpr double kPlaytimeStepSeconds = 25;
// Delays only the preparation started by the remote record; the later ones start with no delay.
constexpr float kFirstReviewPreparationSeconds = 50;
constexpr double kSecondsBetweenReviews = 30;
constexpr std::size_t kLongestIosAppId = 20;

// An application identifier as the Play Store takes it: dot-separated names of letters, digits and
// underscores, each starting with a letter.
bool IsAndroidPackageName(std::string_view id) {
    if (id.empty() || id.size() > 150) return false;
    // True at the start and after each dot, which is how empty names are caught: "a..b" fails at
    // its second dot and ".a" at its first.
    bool atSegmentStart = true;
    // The character is unsigned because the cctype tests are undefined for negative values.
    for (const unsigned char c : id) {
        if (c == '.') {
            if (atSegmentStart) return false;
            atSegmentStart = true;
            continue;
        }
        if (atSegmentStart && !std::isalpha(c)) return false;
        if (!std::isalnum(c) && c != '_') return false;
        atSegmentStart = false;
    }
    // Still set after a trailing dot, so "com.game." is refused here.
    return !atSegmentStart;
}

// The App Store's identifiers are numbers.
bool IsAppStoreId(std::string_view id) {
    // The emptiness test is needed because all_of is true for an empty range.
    return !id.empty() && id.size() <= kLongestIosAppId &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The canvases are optional scene fields, so an unset one is passed over.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

}  // namespace

void NewRatingManager::Awake() {
    // An instance that does not become the singleton leaves here, before it can start a second
    // playtime counter.
    if (!engine::MakeSingleton(*this, Instance)) return;
    Show(_ratingUICanvasObj, false);
    Show(_beggingUICanvasObj, false);
    Show(_gpBeggingUICanvasObj, false);
    playtimeCounterRoutine = StartRoutine(CountPlaytime());
    isAndroidBuild = engine::Application::platform() == engine::RuntimePlatform::Android;
}

void NewRatingManager::OnApplicationPause(bool paused) {
    // A duplicate has counted 0 seconds itself, so without the instance test it would add the
    // whole session to the stored total again.
    if (paused && Instance.get() == this) CreditPlaytime();
}

void NewRatingManager::OnApplicationQuit() {
    if (Instance.get() != this) return;
    CreditPlaytime();
    StopRoutine(playtimeCounterRoutine);
}

// Adds only the difference since the last credit, so the timer, pause and quit can all call it in
// any order. With 25 s already counted and the clock at 61.4, played is 61, the stored total grows
// by 36 and the count becomes 61; another call within that second adds nothing.
void NewRatingManager::CreditPlaytime() {
    // The tolerance keeps a wait of exactly 25 s, whose clock may read a hair under it, a whole 25.
    const auto played =
        static_cast<int>(std::floor(engine::Time::realtimeSinceStartup() + engine::kTimeTolerance));
    if (played <= sessionCountedPlaytime) return;
    const int stored = engine::PlayerPrefs::GetInt(kCumulatedPlaytimeKey, 0);
    engine::PlayerPrefs::SetInt(kCumulatedPlaytimeKey, stored + (played - sessionCountedPlaytime));
    sessionCountedPlaytime = played;
}

engine::Routine NewRatingManager::CountPlaytime() {
    // The clock runs from the start of the application, so the first credit also covers the time
    // before this manager woke.
    sessionCountedPlaytime = 0;
    for (;;) {
        co_await engine::RealSeconds(kPlaytimeStepSeconds);
        CreditPlaytime();
    }
}

// Both thresholds are inclusive: a stored total of 300 meets a minimum of 300. The session
// threshold is tested in RequestGameRating, not here.
bool NewRatingManager::IsEligible() const {
    return ratingSystemIsON && minimumCumulatedPlaytime <=
                                   static_cast<float>(engine::PlayerPrefs::GetInt(kCumulatedPlaytimeKey, 0));
}

void NewRatingManager::RequestGameRating(std::optional<RateUsBtnActionSettings> settings) {
    AndroidRatingSystem androidKind = _androidRatingSys;
    IOSRatingSystem iosKind = _iOSRatingSys;
    if (!settings) {
        const bool sessionLongEnough = engine::Time::realtimeSinceStartup() >= minimumSessionPlaytime;
        if (!IsEligible() || !sessionLongEnough) return;
    } else {
        // A value that matches no case leaves the record's prompt kinds in force.
        switch (settings->actionType) {
            case RateUsBtnActionType::Open_Store_Page:
                // Goes straight to the store, with no pause and no playtime reset.
                OpenAppStoresRatingDirectly();
                return;
            case RateUsBtnActionType::Open_Standard_PopUp:
                // Both kinds are set because the platform is looked at only after the switch.
                androidKind = AndroidRatingSystem::STANDARD_PopUp;
                iosKind = IOSRatingSystem::STANDARD_PopUp;
                break;
            case RateUsBtnActionType::Open_Begging_PopUp:
                androidKind = AndroidRatingSystem::BEGGING_PopUp;
                iosKind = IOSRatingSystem::BEGGING_PopUp;
                break;
        }
    }
    if (isAndroidBuild)
        ShowAndroidPrompt(androidKind);
    else
        ShowIosPrompt(iosKind);
}

// The kind may be a number cast from the remote record; one that names no case shows nothing.
void NewRatingManager::ShowAndroidPrompt(AndroidRatingSystem kind) {
    switch (kind) {
        case AndroidRatingSystem::STANDARD_PopUp:
            ShowStarPopUp();
            break;
        case AndroidRatingSystem::RateBox_AlertPopUp:
            ShowRateAlert();
            break;
        case AndroidRatingSystem::BEGGING_PopUp:
            ShowBeggingPopUp(_gpBeggingUICanvasObj);
            ResetPlaytimeIfAsked();
            break;
        case AndroidRatingSystem::IN_APP_PopUp:
            RequestInAppReview();
            break;
    }
}

void NewRatingManager::ShowIosPrompt(IOSRatingSystem kind) {
    switch (kind) {
        case IOSRatingSystem::STANDARD_PopUp:
            ShowStarPopUp();
            break;
        case IOSRatingSystem::RateBox_iOSReview:
            ShowRateAlert();
            break;
        case IOSRatingSystem::BEGGING_PopUp:
            ShowBeggingPopUp(_beggingUICanvasObj);
            break;
    }
}

void NewRatingManager::ShowStarPopUp() {
    for (const auto& star : _starsImages)
        if (auto* image = star.get()) image->spriteName = _emptyStarSprite;
    // The stars shown are empty, so what counts is what the player presses this time.
    selectedStars = 0;
    HoldTheGame();
    Show(_ratingUICanvasObj, true);
}

void NewRatingManager::ShowBeggingPopUp(const engine::Ref<engine::GameObject>& popUp) {
    HoldTheGame();
    Show(popUp, true);
}

void NewRatingManager::HoldTheGame() {
    PauseKeeper::Take(*this);
}

// The pop-ups hold the game as one: it goes on once none of them is up, unless another owner holds it (a
// rate-us button on the pause panel leaves the game paused).
void NewRatingManager::ReleaseTheGame() {
    // Relies on the caller having hidden its own canvas already; otherwise that canvas would still
    // count as open and the game would stay held.
    for (const auto* popUp : {&_ratingUICanvasObj, &_beggingUICanvasObj, &_gpBeggingUICanvasObj})
        if (const auto* shown = popUp->get(); shown && shown->activeSelf()) return;
    PauseKeeper::Release(*this);
}

void NewRatingManager::OnDestroy() {
    // Gives up the hold whatever is still shown, since the buttons that would end it call into
    // this object.
    PauseKeeper::Release(*this);
}

void NewRatingManager::ShowRateAlert() {
    const std::optional<std::string> page = StorePage();
    // Without a page the alert is not shown and the playtime total is kept.
    if (!page) return;
    engine::RateAlert alert;
    alert.title = "Enjoying Norvask 3?";
    alert.message = "If you like the game, please take a moment to rate it in the store.";
    alert.storeLink = *page;
    engine::Sdk::ratingDialog().ShowRateAlert(alert);
    ResetPlaytimeIfAsked();
}

// A request that finds nothing ready shows no prompt; it only prepares, and a later request can
// launch. The flag alone is not enough, as it stays true after a launch has taken the information
// out.
void NewRatingManager::RequestInAppReview() {
    // Information already spent by a launch is good for nothing: prepare anew, as when none was ready.
    if (reviewInfoIsReady && playReviewInfo)
        StartRoutine(LaunchInAppReview());
    else
        StartRoutine(PrepareInAppReview(0));
}

void NewRatingManager::AfterMetadataGrabbing(const RatingManagerMetaData& record) {
    ratingSystemIsON = record.RatingSystemIsON;
    minimumCumulatedPlaytime = static_cast<float>(record.MinimumCumulatedPlaytime);
    minimumSessionPlaytime = static_cast<float>(record.MinimumSessionPlaytime);
    // A null identifier becomes an empty one, which StorePage refuses.
    iOSAppleAppID = record.iOSAppleAppID.value_or("");
    resetCumulatedPlaytimeAfterRequest = record.resetCumulatedPlaytimeAfterRequest;
    _androidRatingSys = static_cast<AndroidRatingSystem>(record.androidRatingRequestMethod);
    _iOSRatingSys = static_cast<IOSRatingSystem>(record.iOSRatingRequestMethod);
    // Only stored for callers to read through the getters; RequestGameRating does not consult it.
    rateUsBtnActionIsForced = record.forceRateUsBtnAction;
    forcedRateUsBtnActionType = static_cast<RateUsBtnActionType>(record.rateUsBtnActionType);
    // A second delivery finds a preparation under way or done and starts none.
    if (isAndroidBuild && _androidRatingSys == AndroidRatingSystem::IN_APP_PopUp && !reviewInfoIsReady &&
        !stateHasBeenDetected)
        StartRoutine(PrepareInAppReview(kFirstReviewPreparationSeconds));
    // Set after the test above, or even the first delivery would start no preparation.
    stateHasBeenDetected = true;
}

std::optional<std::string> NewRatingManager::StorePage() const {
    // Android uses the application's own identifier, while any other platform takes the iOS number
    // from the remote record.
    if (isAndroidBuild) {
        const std::string& id = engine::Application::identifier();
        if (IsAndroidPackageName(id)) return kAndroidStorePage + id;
        engine::Log::Error(
            "NewRatingManager: the application identifier is not a store package name; "
            "no store page is opened");
        return std::nullopt;
    }
    if (IsAppStoreId(iOSAppleAppID)) return kIosStorePage + iOSAppleAppID;
    engine::Log::Error(
        "NewRatingManager: iOSAppleAppID of the remote rating record is not an App Store "
        "number; no store page is opened");
    return std::nullopt;
}

void NewRatingManager::OpenAppStoresRatingDirectly() {
    if (const auto page = StorePage()) engine::Application::OpenURL(*page);
}

void NewRatingManager::PlayClick() {
    if (_btnClickSFXuiCallback) _btnClickSFXuiCallback();
}

void NewRatingManager::ResetPlaytimeIfAsked() {
    if (resetCumulatedPlaytimeAfterRequest) ResetCumulatedPlaytime();
}

// Leaves the session count alone, so seconds credited before the reset do not come back. With 100
// s counted, a reset stores 0 and the credit at 125 s stores 25.
void NewRatingManager::ResetCumulatedPlaytime() {
    engine::PlayerPrefs::SetInt(kCumulatedPlaytimeKey, 0);
}

// Pressing index 2 fills the stars 0 to 2 and selects 3, the fewest that lead to the store. A
// lower star pressed afterwards empties the ones above it.
void NewRatingManager::OnStarBtnClicked(int starIndex) {
    PlayClick();
    for (int i = 0; i < static_cast<int>(_starsImages.size()); ++i)
        if (auto* image = _starsImages[static_cast<std::size_t>(i)].get())
            image->spriteName = i <= starIndex ? _filledStarSprite : _emptyStarSprite;
    selectedStars = starIndex + 1;
}

void NewRatingManager::OnSubmitRatingBtnClicked() {
    PlayClick();
    // Fewer stars only close the pop-up.
    if (selectedStars >= kMinimumStarsForStore) {
        OpenAppStoresRatingDirectly();
        ResetPlaytimeIfAsked();
    }
    Show(_ratingUICanvasObj, false);
    ReleaseTheGame();
}

// The click sound and the closing come after the interstitial, in CloseRatingPopUp.
void NewRatingManager::OnNotNowBtnClicked() {
    AfterInterstitial(&NewRatingManager::CloseRatingPopUp);
}

void NewRatingManager::AfterInterstitial(void (NewRatingManager::*close)()) {
    // The advertisement may end after this manager is gone, so the callback holds a reference and
    // checks it instead of capturing this.
    auto then = [self = engine::Ref<NewRatingManager>(*this), close] {
        if (auto* manager = self.get()) (manager->*close)();
    };
    // Without an ads manager in the run there is nothing to wait for.
    if (auto* ads = MediationAdsManager::instance.get())
        ads->ShowInterstitialsAds(then);
    else
        then();
}

void NewRatingManager::CloseRatingPopUp() {
    PlayClick();
    ResetPlaytimeIfAsked();
    Show(_ratingUICanvasObj, false);
    ReleaseTheGame();
}

void NewRatingManager::OnBegRateUsBtnClicked() {
    ResetPlaytimeIfAsked();
    // One handler serves both begging pop-ups, so it hides both without asking which was open.
    Show(_beggingUICanvasObj, false);
    Show(_gpBeggingUICanvasObj, false);
    ReleaseTheGame();
    OpenAppStoresRatingDirectly();
}

void NewRatingManager::OnNoBegNowBtnClicked() {
    AfterInterstitial(&NewRatingManager::CloseBeggingPopUps);
}

void NewRatingManager::CloseBeggingPopUps() {
    PlayClick();
    ResetPlaytimeIfAsked();
    Show(_beggingUICanvasObj, false);
    Show(_gpBeggingUICanvasObj, false);
    ReleaseTheGame();
}

engine::Routine NewRatingManager::PrepareInAppReview(float initialDelay) {
    co_await engine::RealSeconds(initialDelay);
    // Cleared before asking, so a failed request leaves the flag false and the next rating request
    // prepares again.
    reviewInfoIsReady = false;
    const auto flow = engine::Sdk::inAppReview().RequestReviewFlow();
    co_await flow;
    if (flow.result().error != engine::ReviewErrorCode::NoError || !flow.result().info) co_return;
    playReviewInfo = flow.result().info;
    // Set only once the information is stored, since the flag is what announces it.
    reviewInfoIsReady = true;
}

engine::Routine NewRatingManager::LaunchInAppReview() {
    // Copied out and cleared before the wait, so a request arriving during the launch cannot
    // launch the same information twice.
    const engine::ReviewInfo info = *playReviewInfo;
    playReviewInfo.reset();
    const auto launch = engine::Sdk::inAppReview().LaunchReviewFlow(info);
    co_await launch;
    if (launch.result() != engine::ReviewErrorCode::NoError) {
        // Nothing was shown and the information is spent: the next request prepares again.
        reviewInfoIsReady = false;
        co_return;
    }
    // Success means the flow ended without an error; Google Play does not tell whether the player
    // left a review.
    ResetPlaytimeIfAsked();
    co_await engine::Seconds(kSecondsBetweenReviews);
    StartRoutine(PrepareInAppReview(0));
}

}  // namespace game
