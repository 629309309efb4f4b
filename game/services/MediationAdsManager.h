#pragma once
// The one component that talks to the ad-mediation SDK: interstitials behind a cool-down or forced, rewarded
// videos and the banner. A persistent service: the first instance survives scene loads.
//
// Gameplay asks for interstitials with a continuation of its own flow (load the next scene, close a pop-up).
// The continuation runs exactly once: when the interstitial has closed or failed to show, or at once when
// none is shown. It may be empty. Until the saved ad state has switched the ads on (`SetAreAdsInitialized`)
// nothing is shown and every continuation runs at once.
//
// A rewarded video reports its result once: true when the reward was earned, false when none could be shown
// or the show failed; a video closed before its reward reports nothing.
//
// For now it carries the interstitial and rewarded-video sides only; the SDK start and the banner join it
// with the saved ad state that drives them.
#include <functional>

#include "engine/core/Component.h"

namespace game {

class MediationAdsManager : public engine::Component {
    NV_COMPONENT(MediationAdsManager, engine::Component)

protected:
    void Awake() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<MediationAdsManager>& m) {
        m.Bind(NV_METHOD(LoadInterstitialIfNeeded));
    }

    // An interstitial if one is ready and the cool-down has passed.
    void ShowInterstitialsAds(std::function<void()> onDone = {});
    // An interstitial if one is ready, without the cool-down.
    void ForceShowInterstitialAds(std::function<void()> onDone = {});

    // Initialised, cool-down over (strictly), and an interstitial ready.
    bool CanShowInterstitialNow() const;
    // Initialised and an interstitial ready.
    bool CanShowForcedInterstitialsAdsNow() const;
    // The SDK has an interstitial ready, initialised or not.
    bool IsInterstitialAdAvailable() const;
    // A rewarded video if one is ready; `onResult` (may be empty) replaces a result still pending, uncalled.
    void ShowRewardedVideoForAReward(std::function<void(bool)> onResult = {});
    // Initialised and a rewarded video available.
    bool IsRewardedVideoAdReady() const;
    // Asks the SDK for an interstitial unless one is ready; also the back-off retry, by name.
    void LoadInterstitialIfNeeded();

    bool AreAdsInitialized() const { return _adsInitialized; }
    void SetAreAdsInitialized(bool on) { _adsInitialized = on; }
    float InterstitialsCooldown() const { return _interstitialCooldown; }
    void SetInterstitialsCooldown(float seconds) { _interstitialCooldown = seconds; }
    // Whether the mediation banner is wanted; read at each banner-loaded event.
    bool ShowMediationBanner() const { return _showMediationBanner; }
    void SetShowMediationBanner(bool on) { _showMediationBanner = on; }
    // Starts the SDK once; a call while it starts or after it is ready does nothing. The regulation data,
    // the app key and the SDK's own start come with the rewarded videos and the banner.
    void InitMediationAds();
    bool IsInitializing() const { return _isInitializing; }
    void HideBanners();

    // The live manager.
    static inline engine::Ref<MediationAdsManager> instance;
    // Real time since the application started at which the last interstitial was shown or closed. It belongs
    // to the run, not to a scene; 0 at start.
    static inline float s_lastInterstitialTime = 0;

private:
    void ShowInterstitial(std::function<void()> onDone, bool behindCooldown);
    void SubscribeInterstitialEvents();
    void OnInterstitialClosed();
    void OnInterstitialShowFailed();
    void OnInterstitialLoadFailed();
    void SubscribeRewardedEvents();
    void LoadRewardedVideoIfNeeded();
    // The pending result, called with `rewarded` and cleared at most once.
    void ReleaseRewardResult(bool rewarded);
    // The pending continuation, called and cleared at most once.
    void ReleaseInterstitialCaller();
    void RunContinuation(const std::function<void()>& onDone);
    static float Now();

    std::function<void()> _onInterstitialDone;
    std::function<void(bool)> _onRewardResult;
    bool _adsInitialized = false;
    bool _isInitializing = false;
    bool _showMediationBanner = false;
    float _interstitialCooldown = 90.0f;
    int _interstitialLoadRetries = 0;
};

}  // namespace game
