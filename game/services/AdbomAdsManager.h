#pragma once
// The game's front to the mobile ads SDK: the consent step with the SDK's consent platform (the update of the
// consent information, the game's own pop-up and the platform's form), the start of the SDK once consent has
// been dealt with, app-open ads (valid for four hours, shown on the return to the foreground and under the
// main menu's frequency rule) and one banner view when the remote configuration gives the banner to this
// provider. A persistent service of the first scene.
//
// Every requester of a consent update hears back exactly once, when the consent step that was pending at
// its request ends (an update error, no form needed, or the form dismissed): overlapping requests from the
// start-up check and the first scene's flow each keep their own completion. The platform may answer on
// another thread; the two steps that touch the UI or the key/value store go through the main-thread
// dispatcher that sits on this manager's own object, so its switch can be set from that thread.
//
// App-open expiry is measured on the engine's wall clock (UTC), so a change of time zone or of the local
// clock neither revives nor kills a loaded ad. A shown app-open ad is never stacked over another one, nor
// over an interstitial or rewarded video of the mediation SDK.
//
// The banner's identifier is deciphered before anything is made or destroyed: one that does not decipher
// ends that load alone, keeps the banner already made and leaves the SDK ready.
//
// Its messages (ads loaded, paid, shown, closed, failed) go to AdsLog, which keeps nothing; its own faults
// (an identifier that does not decipher, a banner position out of range) are errors of the engine log.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/sdk/AppOpenAd.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/MobileAdsTypes.h"
#include "engine/sdk/SdkError.h"
#include "game/shared/PersistedKeys.h"

namespace game {

class MainThreadDispatcher;

class AdbomAdsManager : public engine::Component {
    NV_COMPONENT(AdbomAdsManager, engine::Component)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

public:
    static constexpr const char* kAppOpenKey = PersistedKeys::appOpenAdUnit;
    static constexpr const char* kAppOpenOrientationKey = PersistedKeys::appOpenOrientation;
    static constexpr const char* PREF_PLAYER_IN_EEA = PersistedKeys::playerIsInEea;
    static constexpr double kReachabilityPollSeconds = 0.5;
    static constexpr std::chrono::hours kAppOpenLifetime{4};

    // Brings consent up to date with the consent platform; `onDone` runs once that consent step is over,
    // whatever its outcome, possibly on the platform's thread.
    void UpdateConsentInformation(std::function<void()> onDone);

    // The remote banner identifier (enciphered) and the privacy-options switch.
    void SetSpecialAdbomRemoteData(bool useRemoteBannerId, std::optional<std::string> remoteBannerId,
                                   bool showGdprOptions);
    void AfterMetadataGrabbing(bool activateAppOpenAds, int appOpenAdsOrientation, bool useRemoteAppOpenId,
                               std::optional<std::string> remoteAppOpenId, bool adbomBannerOn,
                               int appOpenInMainMenuFreq);
    // No configuration: the SDK starts anyway.
    void OnMetaDataGrabFail();
    // Runs the consent step and starts the SDK unless that is running or the SDK is ready.
    void CheckConsentAndInitMobileAds();
    void InitTheMobileAdsSdk();

    void LoadAppOpenAd();
    void ShowAppOpenAd();
    // The SDK is ready, an ad is held and showable, and it has not expired.
    bool IsAdbomAppOpenAdAvailable() const;
    // The main menu's rule, applied when its opening reaches the ad point.
    void ApplyMainMenuAppOpenRule();

    static constexpr double kBannerWaitSeconds = 0.5;

    // Waits for the SDK, then loads the banner and shows it once loaded.
    void InitializeAndShowBannerAd();
    void HideBannerView();
    // Forgets the view too, so the next load makes a new one at the position then in force.
    void DestroyBannerView();
    // After the privacy-options form: the banner loads again if it is on.
    void CheckBannerStateAfterGdprOptions();
    // The banner view made from the last identifier that deciphered, or none.
    const std::shared_ptr<engine::BannerView>& BannerView() const { return _bannerView; }

    int AdbomBannerPosition = 0;
    int AppOpenInMainMenuFrequency = 0;
    int AppOpenInMainMenuImpCounter = 0;
    bool AppOpenAdShownAtStartUp = false;
    bool ShowGdprOptions = true;

    bool AppOpenAdsSystemIsON() const { return _appOpenAdsSystemIsON; }
    bool AdbomBannerIsOn() const { return _adbomBannerIsOn; }
    bool IsMobileAdsReady() const { return _isMobileAdsReady; }
    bool IsCheckingConsent() const { return _isCheckingConsent; }
    bool ConsentInfoUpdated() const { return _consentInfoUpdated; }
    bool ConsentInfoUpdateFailed() const { return _consentInfoUpdateFailed; }
    // Completions still waiting for the end of a consent step. Any thread.
    std::size_t PendingConsentCompletions() const;
    // Enciphered, as received.
    const std::optional<std::string>& AppOpenAdUnitId() const { return _appOpenAdUnitId; }
    const std::optional<std::string>& BannerAdUnitId() const { return _bannerAdUnitId; }

    // The kept instance.
    static inline engine::Ref<AdbomAdsManager> Instance;

private:
    engine::Routine CheckConsentRoutine();
    void OnConsentInfoUpdated(std::optional<engine::SdkError> error);
    void StartConsentFormFlow();
    void LoadAndShowConsentForm();
    void OnConsentFormDismissed(std::optional<engine::SdkError> error);
    void ApplyConsentFormResult(const std::optional<engine::SdkError>& error);
    // Runs, once each, the completions pending at this moment. Any thread.
    void RunConsentFlowDone();
    void OnAppOpenAdLoaded(std::shared_ptr<engine::AppOpenAd> ad,
                           const std::optional<engine::SdkError>& error);
    void OnAppOpenAdEnded();
    void OnAppStateChanged(engine::AppState state);
    void SubscribeOtherFullScreenAds();
    engine::Routine WaitAndLoadBanner();
    void LoadBanner();
    void CreateBannerView();

    bool _appOpenAdsSystemIsON = false;
    bool _adbomBannerIsOn = false;
    bool _isMobileAdsReady = false;
    bool _isCheckingConsent = false;
    bool _appOpenAdShowing = false;
    bool _otherFullScreenAdShowing = false;  // an interstitial or rewarded video of the mediation SDK
    std::atomic<bool> _consentInfoUpdated = false;
    std::atomic<bool> _consentInfoUpdateFailed = false;
    mutable std::mutex _consentMutex;
    std::vector<std::function<void()>> _onConsentFlowDone;
    bool _consentStepPending = false;             // under _consentMutex
    MainThreadDispatcher* _dispatcher = nullptr;  // on this object, so it lives exactly as long
    int _appStateSubscription = 0;
    std::optional<std::string> _appOpenAdUnitId;
    std::optional<std::string> _bannerAdUnitId = std::string();
    std::shared_ptr<engine::AppOpenAd> _appOpenAd;
    std::shared_ptr<engine::BannerView> _bannerView;
    engine::Clock::TimePoint _appOpenExpireTime{};
};

}  // namespace game
