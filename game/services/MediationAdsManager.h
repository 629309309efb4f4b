#pragma once
// The one component that talks to the ad-mediation SDK: its regulation data and start, one interstitial and
// one rewarded video kept loaded, interstitials behind a cool-down or forced, rewarded videos that report
// whether the reward was earned, and the adaptive banner. A persistent service: the first instance survives
// scene loads. The saved ad state decides when it starts (`InitMediationAds`) and may switch it off again.
//
// Gameplay asks for interstitials with a continuation of its own flow (load the next scene, close a pop-up).
// Every continuation handed in runs exactly once: when its interstitial has closed or failed to show, at once
// when none is shown, or at once when a later request takes its place on screen. A continuation asked for
// from a scene that has gone meanwhile is dropped uncalled (it would act on a scene that is no more); the
// same holds for a pending reward result.
//
// A rewarded video reports true once when its reward is earned and false once when none could be shown or
// the show failed; closed before its reward it reports nothing (an SDK may send the reward after the close),
// and a later request replaces the waiting result. Failed interstitial and banner loads are retried with a
// back-off of 2, 4, ... 128 s of game time. Nothing here is logged but faults, and never the app key.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class MediationAdsManager : public engine::Component {
    NV_COMPONENT(MediationAdsManager, engine::Component)

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

public:
    static void RegisterMethods(engine::MethodRegistrar<MediationAdsManager>& m) {
        m.Bind(NV_METHOD(LoadInterstitialIfNeeded));
        m.Bind(NV_METHOD(LoadMediationBanner));
    }

    // Starts the SDK once; a call while it starts or after it is ready does nothing.
    void InitMediationAds();

    // An interstitial if one is ready and the cool-down has passed.
    void ShowInterstitialsAds(std::function<void()> onDone = {});
    // An interstitial if one is ready, without the cool-down (it restarts the cool-down all the same).
    void ForceShowInterstitialAds(std::function<void()> onDone = {});
    // Initialised, cool-down over (strictly), and an interstitial ready.
    bool CanShowInterstitialNow() const;
    // Initialised and an interstitial ready.
    bool CanShowForcedInterstitialsAdsNow() const;
    // The SDK has an interstitial ready, initialised or not.
    bool IsInterstitialAdAvailable() const;
    // Asks the SDK for an interstitial unless one is ready; also the back-off retry, by name.
    void LoadInterstitialIfNeeded();

    // A rewarded video; `onResult` hears true when the reward was earned, false when nothing was shown.
    void ShowRewardedVideoForAReward(std::function<void(bool)> onResult);
    // Initialised and a rewarded video available.
    bool IsRewardedVideoAdReady() const;
    void LoadRewardedVideoIfNeeded();

    // The smart adaptive banner at the saved position; also the back-off retry, by name.
    void LoadMediationBanner();
    void HideBanners();
    void reShowBanners();

    bool AreAdsInitialized() const { return _adsInitialized; }
    void SetAreAdsInitialized(bool on) { _adsInitialized = on; }
    float InterstitialsCooldown() const { return _interstitialCooldown; }
    void SetInterstitialsCooldown(float seconds) { _interstitialCooldown = seconds; }
    // Whether the mediation banner is wanted; read at each banner-loaded event.
    bool ShowMediationBanner() const { return _showMediationBanner; }
    void SetShowMediationBanner(bool on) { _showMediationBanner = on; }
    bool IsInitializing() const { return _isInitializing; }

    // The regulation metadata, written in this order before the SDK starts.
    struct MetaDataEntry {
        const char* key;
        const char* value;
    };
    static const std::vector<MetaDataEntry>& RegulationMetaData();

    // Scene setting: the SDK's test suite and integration checks.
    bool _debugMediationIntegration = false;

    // The live manager.
    static inline engine::Ref<MediationAdsManager> instance;
    // Real time since the application started at which the last interstitial was shown or closed. It belongs
    // to the run, not to a scene; 0 at start.
    static inline float s_lastInterstitialTime = 0;

private:
    void FinishInitializingMediationSdk();
    void WriteRegulationMetaData();
    void SubscribeEvents();
    void SubscribeInterstitialEvents();
    void SubscribeRewardedEvents();
    void SubscribeBannerEvents();
    void OnSdkInitializationCompleted();
    // The remote key when the saved ad state says so, else the built-in one; empty when neither is usable.
    std::string ChooseAppKey() const;

    void ShowInterstitial(std::function<void()> onDone, bool behindCooldown);
    void OnInterstitialClosed();
    void OnInterstitialShowFailed();
    void OnInterstitialLoadFailed();
    void OnRewardedVideoRewarded();
    void OnRewardedVideoShowFailed();
    void OnRewardedVideoClosed();
    void OnMediationBannerLoaded();
    void OnMediationBannerLoadFailed();
    // The pending continuation, called and cleared at most once.
    void ReleaseInterstitialCaller();
    void ReportReward(bool rewarded);
    void RunContinuation(const std::function<void()>& onDone);
    // Forgets what a scene that has gone asked for.
    void DropCallersOfGoneScenes();
    static float Now();
    static float BackOffSeconds(int failures);

    std::function<void()> _onInterstitialDone;
    std::uint64_t _interstitialCallerScene = 0;
    std::function<void(bool)> _onRewardResult;
    std::uint64_t _rewardCallerScene = 0;
    std::string _appKey;
    bool _adsInitialized = false;
    bool _isInitializing = false;
    bool _showMediationBanner = false;
    int _mediationBannerPos = 1;
    float _interstitialCooldown = 90.0f;
    int _interstitialLoadRetries = 0;
    int _bannerLoadRetries = 0;
};

}  // namespace game
