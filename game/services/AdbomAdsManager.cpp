/*
 * Runs an app-open ad and a banner on the ads SDK, behind a consent check. Start or the metadata
 * callbacks begin the check, which waits for a network, updates the consent information and ends
 * in the SDK's initialisation. That raises _isMobileAdsReady, which app-open loading and the
 * banner's wait both depend on. Completions queued under _consentMutex let several requests share
 * one consent step. An app-open ad that closes or fails to show is replaced by a new load, and two
 * showing flags keep it from opening over another full-screen ad.
 */
#include "game/services/AdbomAdsManager.h"

#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AdsLog.h"
#include "game/services/ConsentsManager.h"
#include "game/services/Settings.h"
#include "game/services/TextDecryptor.h"
#include "game/shared/MainThreadDispatcher.h"

namespace game {

using engine::Sdk;
using engine::SdkError;

namespace {

// A paid event's "{0} {1}": the value (micro-units) and the currency code.
std::string Paid(const engine::AdValue& value) {
    // The micro-units are not converted: an amount of 0.01 USD reads "10000 USD".
    return std::to_string(value.valueMicros) + " " + value.currencyCode;
}

}  // namespace

void AdbomAdsManager::Awake() {
    // When this answers false, the object takes no subscription; Start makes its own test against
    // Instance.
    if (!engine::MakeSingleton(*this, Instance)) return;
    _appOpenAdUnitId = Settings::Current().appOpenAdUnitId();
    // A dispatcher already on the object is reused. The consent steps use _dispatcher without a
    // null test, so it has to be set here.
    _dispatcher = gameObject().GetComponent<MainThreadDispatcher>();
    if (!_dispatcher) _dispatcher = &gameObject().AddComponent<MainThreadDispatcher>();
    _appStateSubscription =
        Sdk::ads().appStateChanged.Subscribe({*this, [this](engine::AppState s) { OnAppStateChanged(s); }});
    SubscribeOtherFullScreenAds();
    AppOpenAdShownAtStartUp = false;
}

void AdbomAdsManager::SubscribeOtherFullScreenAds() {
    engine::AdMediationSdk& mediation = Sdk::mediation();
    const auto on = [this] { _otherFullScreenAdShowing = true; };
    const auto off = [this] { _otherFullScreenAdShowing = false; };
    mediation.interstitialOpened.Subscribe({*this, on});
    mediation.rewardedVideoOpened.Subscribe({*this, on});
    mediation.interstitialClosed.Subscribe({*this, off});
    mediation.rewardedVideoClosed.Subscribe({*this, off});
    // A failed show lowers the flag just as a close does; otherwise app-open ads would stay held
    // back until some later ad closed.
    mediation.interstitialShowFailed.Subscribe({*this, [off](const SdkError&) { off(); }});
    mediation.rewardedVideoShowFailed.Subscribe({*this, [off](const SdkError&) { off(); }});
}

void AdbomAdsManager::Start() {
    if (Instance.get() != this) return;
    // The key's presence is the switch, not its value: AfterMetadataGrabbing writes it to turn the
    // ads on and deletes it to turn them off. The last stored choice thus starts the check before
    // new metadata arrives.
    _appOpenAdsSystemIsON = engine::PlayerPrefs::HasKey(kAppOpenKey);
    if (_appOpenAdsSystemIsON) CheckConsentAndInitMobileAds();
}

void AdbomAdsManager::OnDestroy() {
    if (_appStateSubscription != 0) Sdk::ads().appStateChanged.Unsubscribe(_appStateSubscription);
    if (_appOpenAd) _appOpenAd->Destroy();
    if (_bannerView) _bannerView->Destroy();
}

void AdbomAdsManager::SetSpecialAdbomRemoteData(bool useRemoteBannerId,
                                                std::optional<std::string> remoteBannerId,
                                                bool showGdprOptions) {
    ShowGdprOptions = showGdprOptions;
    // With the switch set, an absent remote identifier replaces the current one too.
    if (useRemoteBannerId) _bannerAdUnitId = std::move(remoteBannerId);
}

void AdbomAdsManager::AfterMetadataGrabbing(bool activateAppOpenAds, int appOpenAdsOrientation,
                                            bool useRemoteAppOpenId,
                                            std::optional<std::string> remoteAppOpenId, bool adbomBannerOn,
                                            int appOpenInMainMenuFreq) {
    _appOpenAdsSystemIsON = activateAppOpenAds;
    AppOpenInMainMenuFrequency = appOpenInMainMenuFreq;
    if (useRemoteAppOpenId) _appOpenAdUnitId = std::move(remoteAppOpenId);
    if (_appOpenAdsSystemIsON) {
        engine::PlayerPrefs::SetInt(kAppOpenKey, 1);
    } else {
        // Lowering this blocks app-open loads and makes IsAdbomAppOpenAdAvailable answer false
        // until the SDK is initialised again. With the banner on, the call at the end starts that,
        // as the check would return early if the flag were still up.
        _isMobileAdsReady = false;
        engine::PlayerPrefs::DeleteKey(kAppOpenKey);
    }
    engine::PlayerPrefs::SetInt(kAppOpenOrientationKey, appOpenAdsOrientation);
    _adbomBannerIsOn = adbomBannerOn;
    if (_appOpenAdsSystemIsON || _adbomBannerIsOn) CheckConsentAndInitMobileAds();
}

void AdbomAdsManager::OnMetaDataGrabFail() {
    // Does not look at _appOpenAdsSystemIsON, so the SDK is started even when the stored key is
    // absent; ShowAppOpenAd still tests that switch.
    if (!_isMobileAdsReady) CheckConsentAndInitMobileAds();
}

void AdbomAdsManager::CheckConsentAndInitMobileAds() {
    // One check at a time, and none once the SDK is ready.
    if (_isCheckingConsent || _isMobileAdsReady) return;
    _isCheckingConsent = true;
    StartRoutine(CheckConsentRoutine());
}

engine::Routine AdbomAdsManager::CheckConsentRoutine() {
    // Without a network the routine stays in this loop, and _isCheckingConsent turns further calls
    // away meanwhile.
    while (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        co_await engine::Seconds(kReachabilityPollSeconds);
    bool started = false;
    if (!_consentInfoUpdated) {
        // Cleared before the request, or a failure left from an earlier run would end the wait
        // below at once.
        _consentInfoUpdateFailed = false;
        UpdateConsentInformation(nullptr);
        co_await engine::Until([this] { return _consentInfoUpdated || _consentInfoUpdateFailed; });
        // A failed update does not hold the SDK back; the consent is still tested below, on what the
        // platform knew before, and asked again where it is needed.
        if (_consentInfoUpdateFailed) {
            InitTheMobileAdsSdk();
            started = true;
        }
    }
    const auto& consent = Sdk::consent();
    // A requirement other than Required counts as gathered whatever the status; Required needs
    // Obtained as well.
    const bool gathered =
        consent.privacyOptionsRequirement() != engine::PrivacyOptionsRequirement::Required ||
        consent.consentStatus() == engine::ConsentStatus::Obtained;
    // If the first update has led to a form that is still open, this only queues the SDK start for
    // the end of that step. If no step is pending, it begins a new one.
    if (!gathered)
        UpdateConsentInformation([this] { InitTheMobileAdsSdk(); });
    else if (!started)  // a second start would only load a second app-open ad beside the first
        InitTheMobileAdsSdk();
    // The form may still be open at this point; the queued completion then starts the SDK after
    // this routine has ended.
    _isCheckingConsent = false;
}

void AdbomAdsManager::UpdateConsentInformation(std::function<void()> onDone) {
    bool alreadyPending = false;
    {
        const std::scoped_lock lock(_consentMutex);
        // The exchange hands back the old value: the first caller gets false and sends the
        // request, a second gets true and just leaves its completion. Flag and queue change under
        // one lock, so a completion cannot slip in between a step's end and its clearing.
        alreadyPending = std::exchange(_consentStepPending, true);
        // An empty function is not queued, because RunConsentFlowDone calls each entry and calling
        // an empty std::function throws.
        if (onDone) _onConsentFlowDone.push_back(std::move(onDone));
    }
    // One consent step at a time: a request made while one is pending waits for that step's end.
    if (alreadyPending) return;
    Sdk::consent().RequestConsentInfoUpdate(
        {}, {*this, [this](std::optional<SdkError> e) { OnConsentInfoUpdated(std::move(e)); }});
}

std::size_t AdbomAdsManager::PendingConsentCompletions() const {
    const std::scoped_lock lock(_consentMutex);
    return _onConsentFlowDone.size();
}

void AdbomAdsManager::RunConsentFlowDone() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(_consentMutex);
        // The queue is emptied and the step freed together, and the actions run after the lock is
        // released. An action may therefore call UpdateConsentInformation, which takes the same
        // lock, and start a new step.
        due.swap(_onConsentFlowDone);
        _consentStepPending = false;
    }
    for (auto& action : due) action();
}

void AdbomAdsManager::OnConsentInfoUpdated(std::optional<SdkError> error) {
    if (error) {
        _consentInfoUpdated = false;
        _consentInfoUpdateFailed = true;
        RunConsentFlowDone();
        return;
    }
    // Lets CheckConsentRoutine go on at its next test, even though the step stays pending if a
    // form is required.
    _consentInfoUpdated = true;
    _consentInfoUpdateFailed = false;
    if (Sdk::consent().privacyOptionsRequirement() != engine::PrivacyOptionsRequirement::Required) {
        RunConsentFlowDone();
        return;
    }
    _dispatcher->mainDispatcherIsOn = true;
    // The step is not ended here: it stays pending through the pop-up and the form until
    // ApplyConsentFormResult runs the completions.
    MainThreadDispatcher::Enqueue([this] { StartConsentFormFlow(); });
}

void AdbomAdsManager::StartConsentFormFlow() {
    auto* consents = ConsentsManager::Instance.get();
    // The custom pop-up comes first only while the key is missing and a ConsentsManager exists.
    // The key is stored after a form step without error, so later runs go straight to the form
    // call.
    if (engine::PlayerPrefs::HasKey(PREF_PLAYER_IN_EEA) || !consents) {
        LoadAndShowConsentForm();
        return;
    }
    consents->ShowCustomGdprPopUpBeforeCmp([this] { LoadAndShowConsentForm(); });
}

void AdbomAdsManager::LoadAndShowConsentForm() {
    Sdk::consent().LoadAndShowConsentFormIfRequired(
        {*this, [this](std::optional<SdkError> e) { OnConsentFormDismissed(std::move(e)); }});
}

void AdbomAdsManager::OnConsentFormDismissed(std::optional<SdkError> error) {
    MainThreadDispatcher::Enqueue([this, error] { ApplyConsentFormResult(error); });
}

void AdbomAdsManager::ApplyConsentFormResult(const std::optional<SdkError>& error) {
    if (error) {
        // An error ends the step too, so a queued SDK start runs either way, but the key is not
        // written.
        RunConsentFlowDone();
        return;
    }
    engine::PlayerPrefs::SetInt(PREF_PLAYER_IN_EEA, 1);
    RunConsentFlowDone();
    _dispatcher->mainDispatcherIsOn = false;
}

void AdbomAdsManager::InitTheMobileAdsSdk() {
    Sdk::ads().Initialize({*this, [this] {
                               // Has to come before LoadAppOpenAd, which returns at once while the
                               // flag is down.
                               _isMobileAdsReady = true;
                               LoadAppOpenAd();
                           }});
}

void AdbomAdsManager::LoadAppOpenAd() {
    if (!_isMobileAdsReady) return;
    // A bad identifier ends this request only: the SDK stays ready and the ad held so far stays usable.
    auto unitId = TextDecryptor::Decrypt(_appOpenAdUnitId);
    if (!unitId) return;
    // The old ad goes before the new request is sent, so no app-open ad is available until the
    // load succeeds.
    if (_appOpenAd) _appOpenAd->Destroy();
    _appOpenAd.reset();
    _appOpenAdShowing = false;
    Sdk::ads().LoadAppOpenAd(
        *unitId, {}, {*this, [this](std::shared_ptr<engine::AppOpenAd> ad, std::optional<SdkError> e) {
                          OnAppOpenAdLoaded(std::move(ad), e);
                      }});
}

void AdbomAdsManager::OnAppOpenAdLoaded(std::shared_ptr<engine::AppOpenAd> ad,
                                        const std::optional<SdkError>& error) {
    if (!ad || error) {
        AdsLog::LogError("App open ad failed to load an ad with error : " +
                         (error ? error->ToString() : std::string("no ad")));
        return;
    }
    AdsLog::Log("App open ad loaded with response : " + ad->responseInfo().ToString());
    // The lifetime counts from the ad's arrival, not from the request.
    _appOpenExpireTime = engine::WallClock::Now() + kAppOpenLifetime;
    _appOpenAd = std::move(ad);
    engine::AppOpenAd& held = *_appOpenAd;
    held.paid.Subscribe(
        {*this, [](const engine::AdValue& v) { AdsLog::Log("App open ad paid " + Paid(v) + "."); }});
    held.impressionRecorded.Subscribe({*this, [] { AdsLog::Log("App open ad recorded an impression."); }});
    held.clicked.Subscribe({*this, [] { AdsLog::Log("App open ad was clicked."); }});
    held.fullScreenOpened.Subscribe({*this, [this] {
                                         AdsLog::Log("App open ad full screen content opened.");
                                         _appOpenAdShowing = true;
                                     }});
    held.fullScreenClosed.Subscribe({*this, [this] {
                                         AdsLog::Log("App open ad full screen content closed.");
                                         OnAppOpenAdEnded();
                                     }});
    held.fullScreenFailed.Subscribe(
        {*this, [this](const SdkError& e) {
             AdsLog::LogError("App open ad failed to open full screen content with error : " + e.ToString());
             // A failed show ends like a close: the flag is lowered and a fresh ad is requested.
             OnAppOpenAdEnded();
         }});
}

void AdbomAdsManager::OnAppOpenAdEnded() {
    _appOpenAdShowing = false;
    LoadAppOpenAd();
}

bool AdbomAdsManager::IsAdbomAppOpenAdAvailable() const {
    return _isMobileAdsReady && _appOpenAd && _appOpenAd->CanShowAd() &&
           engine::WallClock::Now() < _appOpenExpireTime;
}

void AdbomAdsManager::ShowAppOpenAd() {
    // The expiry time is not tested here. ApplyMainMenuAppOpenRule and OnAppStateChanged ask
    // IsAdbomAppOpenAdAvailable first, and a new caller has to do the same.
    if (!_isMobileAdsReady || !_appOpenAdsSystemIsON || _appOpenAdShowing || _otherFullScreenAdShowing)
        return;
    if (!_appOpenAd || !_appOpenAd->CanShowAd()) {
        AdsLog::LogError("App open ad is not ready yet.");
        return;
    }
    // Raised before Show instead of waiting for the opened event, so that a second call in between
    // returns early. OnAppOpenAdEnded lowers it.
    _appOpenAdShowing = true;
    _appOpenAd->Show();
}

void AdbomAdsManager::ApplyMainMenuAppOpenRule() {
    // Counts visits even when no ad is available. With a frequency of 3, a show sets the counter
    // to 3; the next two calls bring it to 2 and 1 and stop, and the third reaches 0 and shows
    // again.
    --AppOpenInMainMenuImpCounter;
    if (!IsAdbomAppOpenAdAvailable() || AppOpenInMainMenuImpCounter > 0) return;
    AppOpenInMainMenuImpCounter = AppOpenInMainMenuFrequency;
    // A frequency of 0 means one show at most through this rule: the counter no longer holds
    // anything back, but AppOpenAdShownAtStartUp blocks the calls after the first.
    if (AppOpenInMainMenuFrequency != 0 || !AppOpenAdShownAtStartUp) {
        AppOpenAdShownAtStartUp = true;
        ShowAppOpenAd();
    }
}

void AdbomAdsManager::OnAppStateChanged(engine::AppState state) {
    if (state == engine::AppState::Foreground && IsAdbomAppOpenAdAvailable()) ShowAppOpenAd();
}

void AdbomAdsManager::InitializeAndShowBannerAd() {
    StartRoutine(WaitAndLoadBanner());
}

// Polls until the SDK is ready, for as long as that takes, so a banner may be asked for before the
// consent check has finished.
engine::Routine AdbomAdsManager::WaitAndLoadBanner() {
    while (!_isMobileAdsReady) co_await engine::Seconds(kBannerWaitSeconds);
    LoadBanner();
}

void AdbomAdsManager::LoadBanner() {
    if (!_bannerView) CreateBannerView();
    // Tested again because creation can leave no view, after a bad identifier or when the SDK
    // returns none. An existing view is reused for the new load.
    if (_bannerView) _bannerView->LoadAd({});
}

void AdbomAdsManager::CreateBannerView() {
    // Deciphered first: a bad identifier ends this load and keeps whatever banner there is.
    auto unitId = TextDecryptor::Decrypt(_bannerAdUnitId);
    if (!unitId) {
        engine::Log::Error("AdbomAdsManager: the banner identifier does not decipher: " + unitId.error());
        return;
    }
    constexpr int kLastPosition = static_cast<int>(engine::AdPosition::Center);
    // The cast below needs a value within the enumeration. A position of 7, for example, is logged
    // and stored as 0, so the next creation does not report it again.
    if (AdbomBannerPosition < 0 || AdbomBannerPosition > kLastPosition) {
        engine::Log::Error("AdbomAdsManager: banner position " + std::to_string(AdbomBannerPosition) +
                           " is not one of 0 to 6; the banner goes to the top");
        AdbomBannerPosition = 0;
    }
    DestroyBannerView();
    _bannerView = Sdk::ads().CreateBannerView(*unitId, engine::AdSize::Banner(),
                                              static_cast<engine::AdPosition>(AdbomBannerPosition));
    if (!_bannerView) return;
    engine::BannerView& view = *_bannerView;
    view.loaded.Subscribe({*this, [this] {
                               // The view may have been dropped by DestroyBannerView before this
                               // event runs.
                               if (!_bannerView) return;
                               AdsLog::Log("Banner view loaded an ad with response : " +
                                           _bannerView->responseInfo().ToString());
                               // A finished load shows the banner, even if HideBannerView was
                               // called while it was loading.
                               _bannerView->Show();
                           }});
    view.loadFailed.Subscribe({*this, [](const SdkError& e) {
                                   AdsLog::LogError("Banner view failed to load an ad with error : " +
                                                    e.ToString());
                               }});
    view.paid.Subscribe(
        {*this, [](const engine::AdValue& v) { AdsLog::Log("Banner view paid " + Paid(v) + "."); }});
    view.impressionRecorded.Subscribe({*this, [] { AdsLog::Log("Banner view recorded an impression."); }});
    view.clicked.Subscribe({*this, [] { AdsLog::Log("Banner view was clicked."); }});
    view.fullScreenOpened.Subscribe({*this, [] { AdsLog::Log("Banner view full screen content opened."); }});
    view.fullScreenClosed.Subscribe({*this, [] { AdsLog::Log("Banner view full screen content closed."); }});
}

void AdbomAdsManager::HideBannerView() {
    if (_bannerView) _bannerView->Hide();
}

void AdbomAdsManager::DestroyBannerView() {
    if (_bannerView) _bannerView->Destroy();
    // Dropping the pointer makes the next LoadBanner create a new view instead of loading into the
    // destroyed one.
    _bannerView.reset();
}

void AdbomAdsManager::CheckBannerStateAfterGdprOptions() {
    if (_adbomBannerIsOn) StartRoutine(WaitAndLoadBanner());
}

}  // namespace game
