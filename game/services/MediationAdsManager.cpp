/*
 * Drives the ad-mediation SDK from subscription through start to showing ads. Awake subscribes to
 * the ad events; InitMediationAds later writes the privacy settings and calls Init, and the
 * completion event loads the first ads and opens the show methods. A show request parks its
 * callback together with the id of the scene that asked, and a later SDK event takes the callback
 * out and runs it, unless that scene is no longer active. Interstitials share one time stamp for
 * their cool-down, while failed interstitial and banner loads come back through Invoke, by method
 * name.
 */
#include "game/services/MediationAdsManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/sdk/ConsentPlatform.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AdsStateManager.h"
#include "game/services/Settings.h"
#include "game/services/TextDecryptor.h"

namespace game {

namespace {

constexpr int kMaxBackOffExponent = 7;  // retries wait 2, 4, ... 128 seconds, then 128 for good

// Where the consent platform records the user's answer: the TCF purpose consents, one digit a purpose, the
// first of them (storing and reading on the device) the one an ad network's consent rests on.
constexpr const char* kTcfPurposeConsentsKey = "IABTCF_PurposeConsents";

// The user's answer as the consent flow left it. Where consent is not required nobody had to answer; where it
// is and no answer is recorded, consent has not been given.
bool ConsentGiven() {
    // A recorded answer outranks the platform's status: a string starting with "0" means no
    // consent even when the status is Obtained.
    if (engine::PlayerPrefs::HasKey(kTcfPurposeConsentsKey))
        return engine::PlayerPrefs::GetString(kTcfPurposeConsentsKey).starts_with('1');
    const engine::ConsentStatus status = engine::Sdk::consent().consentStatus();
    return status == engine::ConsentStatus::NotRequired || status == engine::ConsentStatus::Obtained;
}

// Tells one loaded scene from any other, even one loaded later at the same address.
struct CallerScope {
    // Zero means the scene has not been numbered yet.
    std::uint64_t id = 0;
};
// Raised before use, so the first numbered scene gets 1 and no scene is ever given 0.
std::uint64_t g_lastScopeId = 0;

// Numbers the active scene on the first request made from it; later requests from the same scene
// get the same id.
std::uint64_t ActiveSceneScope() {
    CallerScope& scope = engine::SceneManager::GetActiveScene().Extension<CallerScope>();
    if (scope.id == 0) scope.id = ++g_lastScopeId;
    return scope.id;
}

bool SceneStillActive(std::uint64_t scopeId) {
    // A scene from which no ad was requested may carry no scope; it then counts as a different
    // scene.
    const CallerScope* scope = engine::SceneManager::GetActiveScene().FindExtension<CallerScope>();
    return scope && scope->id == scopeId;
}

}  // namespace

const std::vector<MediationAdsManager::MetaDataEntry>& MediationAdsManager::RegulationMetaData() {
    // Built on the first call and kept for the run, so the returned reference stays valid. The
    // values are text because SetMetaData is given strings.
    static const std::vector<MetaDataEntry> table = {
        {"AdColony_COPPA", "false"},
        {"AdColony_APP_Child_Directed", "false"},
        {"AdMob_TFCD", "false"},
        {"AdMob_TFUA", "false"},
        {"UnityAds_coppa", "false"},
        {"Vungle_coppa", "false"},
        {"AppLovin_AgeRestrictedUser", "false"},
        {"Meta_Mixed_Audience", "false"},
        {"Facebook_IS_CacheFlag", "ALL"},
        {"Chartboost_Coppa", "false"},
        {"InMobi_AgeRestricted", "false"},
        {"Pangle_COPPA", "0"},
        {"Mintegral_COPPA", "false"},
    };
    return table;
}

void MediationAdsManager::Awake() {
    // A second instance stops here, before subscribing, so one SDK event is not handled twice.
    if (!engine::MakeSingleton(*this, instance)) return;
    // The kept manager is made once per run of the application: the cool-down starts from the run's start.
    s_lastInterstitialTime = 0;
    SubscribeEvents();
}

// Checks every frame, so a callback, and whatever it captured, is not held until the next ad event
// after its scene has gone.
void MediationAdsManager::Update() {
    DropCallersOfGoneScenes();
}

void MediationAdsManager::OnApplicationPause(bool paused) {
    engine::Sdk::mediation().OnApplicationPause(paused);
}

// Runs in Awake, ahead of InitMediationAds, so the handlers are in place before the first load is
// requested.
void MediationAdsManager::SubscribeEvents() {
    SubscribeInterstitialEvents();
    SubscribeRewardedEvents();
    SubscribeBannerEvents();
}

void MediationAdsManager::SubscribeInterstitialEvents() {
    engine::AdMediationSdk& sdk = engine::Sdk::mediation();
    sdk.interstitialClosed.Subscribe({*this, [this] { OnInterstitialClosed(); }});
    // The error is ignored here and in the other failure handlers: the response is the same
    // whatever the cause.
    sdk.interstitialShowFailed.Subscribe({*this, [this](engine::SdkError) { OnInterstitialShowFailed(); }});
    sdk.interstitialLoadFailed.Subscribe({*this, [this](engine::SdkError) { OnInterstitialLoadFailed(); }});
}

void MediationAdsManager::SubscribeRewardedEvents() {
    engine::AdMediationSdk& sdk = engine::Sdk::mediation();
    sdk.rewardedVideoRewarded.Subscribe(
        {*this, [this](engine::MediationPlacement) { OnRewardedVideoRewarded(); }});
    sdk.rewardedVideoShowFailed.Subscribe({*this, [this](engine::SdkError) { OnRewardedVideoShowFailed(); }});
    sdk.rewardedVideoClosed.Subscribe({*this, [this] { OnRewardedVideoClosed(); }});
}

void MediationAdsManager::SubscribeBannerEvents() {
    engine::AdMediationSdk& sdk = engine::Sdk::mediation();
    sdk.bannerLoaded.Subscribe({*this, [this] { OnMediationBannerLoaded(); }});
    sdk.bannerLoadFailed.Subscribe({*this, [this](engine::SdkError) { OnMediationBannerLoadFailed(); }});
}

// Every reading of the cool-down clock comes from here, so the stamps and the comparisons share
// one time base.
float MediationAdsManager::Now() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

// Two to the power of the failure count, capped at 7: 1 gives 2 seconds, 3 gives 8, and 7 or 20
// both give 128. Callers raise their count first, so the shortest wait is 2 seconds, not 1.
float MediationAdsManager::BackOffSeconds(int failures) {
    return static_cast<float>(std::ldexp(1.0, std::min(kMaxBackOffExponent, failures)));
}

// ---- start ----

void MediationAdsManager::InitMediationAds() {
    if (_adsInitialized || _isInitializing) return;
    // Set before any SDK call, so a repeated call during the start is turned away by the check
    // above.
    _isInitializing = true;
    // Without a saved ad state the position keeps its default of 1.
    if (const AdsStateManager* state = AdsStateManager::instance.get())
        _mediationBannerPos = state->MediationBannerPosition();
    FinishInitializingMediationSdk();
}

void MediationAdsManager::FinishInitializingMediationSdk() {
    engine::AdMediationSdk& sdk = engine::Sdk::mediation();
    WriteRegulationMetaData();
    sdk.SetNetworkStateTracking(true);
    // Consent is read once, at this moment, so the consent flow has to be finished before
    // InitMediationAds is called.
    sdk.SetConsent(ConsentGiven());
    sdk.SetMetaData("do_not_sell", "false");
    sdk.SetMetaData("is_child_directed", "false");
    if (_debugMediationIntegration) sdk.SetMetaData("is_test_suite", "enable");
    if (_debugMediationIntegration) {
        sdk.ValidateIntegration();
        sdk.SetAdaptersDebug(true);
    }
    // Subscribed before Init, so the completion cannot arrive unheard.
    sdk.initializationCompleted.Subscribe({*this, [this] { OnSdkInitializationCompleted(); }});
    _appKey = ChooseAppKey();
    if (_appKey.empty()) {
        // Without a key the SDK never starts: leave the start open rather than initialising for good.
        _isInitializing = false;
        return;
    }
    using Unit = engine::MediationAdUnit;
    sdk.Init(_appKey, {Unit::RewardedVideo, Unit::Interstitial, Unit::Banner});
}

void MediationAdsManager::WriteRegulationMetaData() {
    engine::AdMediationSdk& sdk = engine::Sdk::mediation();
    for (const MetaDataEntry& entry : RegulationMetaData()) sdk.SetMetaData(entry.key, entry.value);
}

// Prefers a non-empty remote key when the ad state asks for it, and otherwise deciphers the one in
// the settings. An empty result tells the caller not to start the SDK.
std::string MediationAdsManager::ChooseAppKey() const {
    const AdsStateManager* state = AdsStateManager::instance.get();
    if (state && state->IdKeyIsRemote()) {
        if (!state->TheRemoteIdKey().empty()) return state->TheRemoteIdKey();
        engine::Log::Warning(name() + ": the remote app key is empty; the built-in one is used");
    }
    engine::Result<std::string> key = TextDecryptor::Decrypt(Settings::Current().mediationAppKey());
    if (!key) {
        engine::Log::Error(name() + ": the built-in app key could not be deciphered (" + key.error() +
                           "); the mediation SDK is not started");
        return {};
    }
    return std::move(key).value();
}

// The loads come before the flag is set; this works because the load methods do not look at
// _adsInitialized.
void MediationAdsManager::OnSdkInitializationCompleted() {
    if (_debugMediationIntegration) engine::Sdk::mediation().LaunchTestSuite();
    LoadInterstitialIfNeeded();
    LoadRewardedVideoIfNeeded();
    if (_showMediationBanner) LoadMediationBanner();
    _adsInitialized = true;
    _isInitializing = false;
}

// ---- interstitials ----

void MediationAdsManager::ShowInterstitialsAds(std::function<void()> onDone) {
    ShowInterstitial(std::move(onDone), true);
}

void MediationAdsManager::ForceShowInterstitialAds(std::function<void()> onDone) {
    ShowInterstitial(std::move(onDone), false);
}

void MediationAdsManager::ShowInterstitial(std::function<void()> onDone, bool behindCooldown) {
    // The comparison is strict: with a cool-down of 90 and a last stamp of 100, a request at 190
    // is refused and one at 191 passes. As the stamp starts at 0, the first 90 seconds of a run
    // are covered too.
    const bool cooledDown = !behindCooldown || Now() - s_lastInterstitialTime > _interstitialCooldown;
    if (_adsInitialized && cooledDown) {
        if (IsInterstitialAdAvailable()) {
            // The caller this request displaces is released now: no continuation is ever lost.
            ReleaseInterstitialCaller();
            // Parked before the show call, so an event raised during that call already finds the
            // callback and its scene.
            _onInterstitialDone = std::move(onDone);
            _interstitialCallerScene = ActiveSceneScope();
            engine::Sdk::mediation().ShowInterstitial();
            // Stamping at the show keeps the cool-down closed while the ad is on screen; the close
            // moves the stamp forward.
            s_lastInterstitialTime = Now();
            return;
        }
        // Nothing was ready: a load is requested for a later request, and this caller goes on
        // without waiting for it.
        LoadInterstitialIfNeeded();
    }
    RunContinuation(onDone);
}

// The same conditions as a cooled-down show request, but with no load requested when the answer is
// no.
bool MediationAdsManager::CanShowInterstitialNow() const {
    return _adsInitialized && Now() - s_lastInterstitialTime > _interstitialCooldown &&
           IsInterstitialAdAvailable();
}

bool MediationAdsManager::CanShowForcedInterstitialsAdsNow() const {
    return _adsInitialized && IsInterstitialAdAvailable();
}

bool MediationAdsManager::IsInterstitialAdAvailable() const {
    return engine::Sdk::mediation().IsInterstitialReady();
}

void MediationAdsManager::LoadInterstitialIfNeeded() {
    if (!IsInterstitialAdAvailable()) engine::Sdk::mediation().LoadInterstitial();
}

// Requests the next ad before running the caller's continuation, so the load does not depend on
// what that continuation does.
void MediationAdsManager::OnInterstitialClosed() {
    LoadInterstitialIfNeeded();
    ReleaseInterstitialCaller();
    // The cool-down counts from the close, not from the show.
    s_lastInterstitialTime = Now();
}

// Leaves the time stamp alone, so the one set by ShowInterstitial stands and a failed show still
// costs a cool-down.
void MediationAdsManager::OnInterstitialShowFailed() {
    LoadInterstitialIfNeeded();
    ReleaseInterstitialCaller();
}

// The parked continuation is not touched, as it waits for a show and not for a load.
void MediationAdsManager::OnInterstitialLoadFailed() {
    ++_interstitialLoadRetries;
    Invoke("LoadInterstitialIfNeeded", BackOffSeconds(_interstitialLoadRetries));
}

void MediationAdsManager::ReleaseInterstitialCaller() {
    DropCallersOfGoneScenes();
    // The member is emptied before the call. A continuation that requests another interstitial can
    // therefore park a new callback without losing it, and a second event for the same ad finds
    // nothing to run.
    std::function<void()> onDone = std::exchange(_onInterstitialDone, nullptr);
    RunContinuation(onDone);
}

void MediationAdsManager::RunContinuation(const std::function<void()>& onDone) {
    // An empty function is normal here, since the show methods default to one.
    if (onDone) engine::Engine::Guard(*this, "interstitial continuation", onDone);
}

// ---- rewarded videos ----

void MediationAdsManager::ShowRewardedVideoForAReward(std::function<void(bool)> onResult) {
    // A result still waiting for an earlier video is dropped uncalled.
    _onRewardResult = std::move(onResult);
    // Stored even if no video can be shown, because ReportReward compares this id before it passes
    // on the false result.
    _rewardCallerScene = ActiveSceneScope();
    if (_adsInitialized) {
        if (IsRewardedVideoAdReady()) {
            engine::Sdk::mediation().ShowRewardedVideo();
            return;
        }
        LoadRewardedVideoIfNeeded();
    }
    // Reached when the SDK is not initialised or no video is available: the caller hears false at
    // once, and a video loaded now serves only a later request.
    ReportReward(false);
}

bool MediationAdsManager::IsRewardedVideoAdReady() const {
    return _adsInitialized && engine::Sdk::mediation().IsRewardedVideoAvailable();
}

// Asks the SDK directly and not through IsRewardedVideoAdReady, which would say no until
// initialisation is complete.
void MediationAdsManager::LoadRewardedVideoIfNeeded() {
    if (!engine::Sdk::mediation().IsRewardedVideoAvailable()) engine::Sdk::mediation().LoadRewardedVideo();
}

// Reporting empties the waiting result, so a close or failure event that follows cannot report a
// second time.
void MediationAdsManager::OnRewardedVideoRewarded() {
    ReportReward(true);
    LoadRewardedVideoIfNeeded();
}

void MediationAdsManager::OnRewardedVideoShowFailed() {
    ReportReward(false);
    LoadRewardedVideoIfNeeded();
}

// The waiting result stays: the reward may follow the close. The next video is loaded all the same.
void MediationAdsManager::OnRewardedVideoClosed() {
    LoadRewardedVideoIfNeeded();
}

void MediationAdsManager::ReportReward(bool rewarded) {
    DropCallersOfGoneScenes();
    // Taken out before it is called, so a result handler may request the next video and have its
    // new callback kept.
    std::function<void(bool)> onResult = std::exchange(_onRewardResult, nullptr);
    if (onResult) engine::Engine::Guard(*this, "rewarded video result", [&] { onResult(rewarded); });
}

// Each callback is checked against its own scene id, as the two requests may come from different
// scenes.
void MediationAdsManager::DropCallersOfGoneScenes() {
    if (_onInterstitialDone && !SceneStillActive(_interstitialCallerScene)) _onInterstitialDone = nullptr;
    if (_onRewardResult && !SceneStillActive(_rewardCallerScene)) _onRewardResult = nullptr;
}

// ---- banner ----

void MediationAdsManager::LoadMediationBanner() {
    engine::MediationBannerSize size = engine::MediationBannerSize::Smart();
    size.adaptive = true;
    // Any saved number other than the Bottom value, including one outside the enum, places the
    // banner at the top.
    const auto position = _mediationBannerPos == static_cast<int>(engine::MediationBannerPosition::Bottom)
                              ? engine::MediationBannerPosition::Bottom
                              : engine::MediationBannerPosition::Top;
    engine::Sdk::mediation().LoadBanner(size, position);
}

void MediationAdsManager::OnMediationBannerLoaded() {
    // Decided when the banner arrives, so a switch changed during the load still counts; an
    // unwanted banner is hidden.
    if (_showMediationBanner)
        reShowBanners();
    else
        HideBanners();
}

// Keeps its own failure count, so interstitial failures do not lengthen the wait for a banner.
void MediationAdsManager::OnMediationBannerLoadFailed() {
    ++_bannerLoadRetries;
    Invoke("LoadMediationBanner", BackOffSeconds(_bannerLoadRetries));
}

void MediationAdsManager::HideBanners() {
    engine::Sdk::mediation().HideBanner();
}

void MediationAdsManager::reShowBanners() {
    engine::Sdk::mediation().DisplayBanner();
}

}  // namespace game
