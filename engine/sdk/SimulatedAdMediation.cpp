#include "engine/sdk/SimulatedAdMediation.h"

#include "engine/core/Log.h"

namespace engine {

SimulatedAdMediation::SimulatedAdMediation(SimulationScheduler& scheduler,
                                           const SimulationProfile::Mediation& profile)
    : scheduler_(scheduler),
      profile_(profile),
      interstitial_(profile.interstitial),
      rewarded_(profile.rewarded),
      banner_(profile.banner) {}

void SimulatedAdMediation::SetMetaData(std::string_view key, std::string_view value) {
    metaData_.emplace_back(key, value);
}

void SimulatedAdMediation::ValidateIntegration() {
    ++integrationChecks_;
    Log::Info("Ad mediation: integration check passed (simulated adapters)");
}

void SimulatedAdMediation::LaunchTestSuite() {
    ++testSuiteLaunches_;
    Log::Info("Ad mediation: test suite opened");
}

void SimulatedAdMediation::Init(std::string_view appKey, const std::vector<MediationAdUnit>& adUnits) {
    ++initCalls_;
    if (appKey.empty()) {
        Log::Warning("Ad mediation: initialisation refused, the app key is empty");
        return;
    }
    if (initializing_ || initialized_) return;
    initializing_ = true;
    appKey_ = std::string(appKey);
    adUnits_ = adUnits;
    scheduler_.After(profile_.initDelay, [this] {
        initializing_ = false;
        initialized_ = true;
        initializationCompleted.Raise();
    });
}

// The mediation SDK has no ad unit ids of its own: its app key stands for them.
std::optional<SdkError> SimulatedAdMediation::LoadError(AdScript& script) const {
    return script.NextLoadError(initialized_, appKey_);
}

void SimulatedAdMediation::LoadInterstitial() {
    if (interstitialLoading_ || interstitialReady_) return;
    ++interstitialLoads_;
    interstitialLoading_ = true;
    const auto error = LoadError(interstitial_);
    scheduler_.After(interstitial_.profile().loadDelay, [this, error] {
        interstitialLoading_ = false;
        interstitialReady_ = !error;
        if (error)
            interstitialLoadFailed.Raise(*error);
        else
            interstitialReady.Raise();
    });
}

// Uses up the loaded ad; false (with the failure reported in the next frame) when nothing can be shown.
bool SimulatedAdMediation::BeginShow(bool& loaded, AdScript& script, SdkEvent<SdkError>& failed) {
    std::optional<SdkError> error;
    if (!loaded || fullScreenShowing_) {
        error = AdScript::NotReady();
    } else {
        loaded = false;
        if (script.NextShow() == AdShowOutcome::Fail) error = AdScript::ShowFailed();
    }
    if (error) scheduler_.After(0, [&failed, e = *error] { failed.Raise(e); });
    return !error;
}

void SimulatedAdMediation::ShowInterstitial(std::string_view) {
    if (!BeginShow(interstitialReady_, interstitial_, interstitialShowFailed)) return;
    ++interstitialsShown_;
    fullScreenShowing_ = true;
    scheduler_.After(0, [this, tapped = interstitial_.profile().clicked] {
        interstitialOpened.Raise();
        interstitialShowSucceeded.Raise();
        if (tapped) interstitialClicked.Raise();
    });
    scheduler_.After(interstitial_.profile().openSeconds, [this] {
        fullScreenShowing_ = false;
        interstitialClosed.Raise();
    });
}

void SimulatedAdMediation::LoadRewardedVideo() {
    if (rewardedLoading_ || rewardedAvailable_) return;
    ++rewardedLoads_;
    rewardedLoading_ = true;
    const auto error = LoadError(rewarded_);
    scheduler_.After(rewarded_.profile().loadDelay, [this, error] {
        rewardedLoading_ = false;
        rewardedAvailable_ = !error;
        if (error)
            rewardedVideoUnavailable.Raise();
        else
            rewardedVideoAvailable.Raise();
    });
}

void SimulatedAdMediation::ShowRewardedVideo(std::string_view placement) {
    if (!BeginShow(rewardedAvailable_, rewarded_, rewardedVideoShowFailed)) return;
    ++rewardedShown_;
    fullScreenShowing_ = true;
    const MediationPlacement where{placement.empty() ? "DefaultRewardedVideo" : std::string(placement),
                                   profile_.rewardName, profile_.rewardAmount};
    scheduler_.After(0, [this, where, tapped = rewarded_.profile().clicked] {
        rewardedVideoUnavailable.Raise();
        rewardedVideoOpened.Raise();
        rewardedVideoStarted.Raise();
        if (tapped) rewardedVideoClicked.Raise(where);
    });
    scheduler_.After(rewarded_.profile().openSeconds, [this, where] {
        fullScreenShowing_ = false;
        if (profile_.rewardedVideoWatched) {
            rewardedVideoEnded.Raise();
            rewardedVideoRewarded.Raise(where);
        }
        rewardedVideoClosed.Raise();
    });
}

void SimulatedAdMediation::LoadBanner(MediationBannerSize size, MediationBannerPosition position) {
    ++bannerLoads_;
    bannerSize_ = size;
    bannerPosition_ = position;
    const auto error = LoadError(banner_);
    scheduler_.After(banner_.profile().loadDelay, [this, error, generation = bannerGeneration_] {
        if (generation != bannerGeneration_) return;
        if (error) {
            bannerLoadFailed.Raise(*error);
            return;
        }
        bannerLoaded_ = true;
        bannerHidden_ = false;
        bannerLoaded.Raise();
    });
}

void SimulatedAdMediation::DestroyBanner() {
    ++bannerGeneration_;
    bannerLoaded_ = false;
    bannerHidden_ = false;
}

}  // namespace engine
