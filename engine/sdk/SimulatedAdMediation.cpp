#include "engine/sdk/SimulatedAdMediation.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

SimulatedAdMediation::SimulatedAdMediation(SimulationScheduler& scheduler, const SimulationProfile::Mediation& profile)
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

std::optional<SdkError> SimulatedAdMediation::LoadError(AdScript& script) const {
    if (!initialized_) return AdScript::NotInitialized();
    if (Application::internetReachability() == NetworkReachability::NotReachable) return AdScript::Offline();
    const AdLoadOutcome outcome = script.NextLoad();
    if (outcome != AdLoadOutcome::Fill) return AdScript::LoadError(outcome);
    return std::nullopt;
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

void SimulatedAdMediation::ShowInterstitial(std::string_view) {
    if (!interstitialReady_ || fullScreenShowing_) {
        scheduler_.After(0, [this] { interstitialShowFailed.Raise(AdScript::NotReady()); });
        return;
    }
    interstitialReady_ = false;
    if (interstitial_.NextShow() == AdShowOutcome::Fail) {
        scheduler_.After(0, [this] { interstitialShowFailed.Raise(AdScript::ShowFailed()); });
        return;
    }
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
    if (!rewardedAvailable_ || fullScreenShowing_) {
        scheduler_.After(0, [this] { rewardedVideoShowFailed.Raise(AdScript::NotReady()); });
        return;
    }
    rewardedAvailable_ = false;
    if (rewarded_.NextShow() == AdShowOutcome::Fail) {
        scheduler_.After(0, [this] { rewardedVideoShowFailed.Raise(AdScript::ShowFailed()); });
        return;
    }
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
