/*
 * Plays the ad-mediation SDK from a script: a call checks and changes state at once, while its
 * outcome reaches the game later as an event from the scheduler. Interstitials and rewarded videos
 * each go from loading to ready to shown, pass through BeginShow and exclude each other with one
 * full-screen flag. The banner is separate, and its loaded and hidden flags together decide
 * whether it is visible. Callbacks capture this directly, so the scheduler has to be cleared
 * before the object is destroyed.
 */
#include "engine/sdk/SimulatedAdMediation.h"

#include "engine/core/Log.h"

namespace engine {

SimulatedAdMediation::SimulatedAdMediation(SimulationScheduler& scheduler,
                                           const SimulationProfile::Mediation& profile,
                                           std::shared_ptr<AdLog> log)
    : scheduler_(scheduler),
      profile_(profile),
      log_(std::move(log)),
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

// Each call is counted, even a refused one. Once a start is under way or done, further calls
// change nothing, so the first accepted key and ad units stay in force.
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
        // The consent is read when the delay ends, so a SetConsent made between Init and the start
        // still counts.
        log_->Add("mediation", !consent_   ? "started, never told the consent"
                               : *consent_ ? "started with consent"
                                           : "started without consent");
        initializationCompleted.Raise();
    });
}

// The mediation SDK has no ad unit ids of its own: its app key stands for them.
std::optional<SdkError> SimulatedAdMediation::LoadError(AdScript& script) const {
    // The start state is that of the load call: a load asked for during the start delay is judged
    // as not started, even if its answer comes after the start.
    return script.NextLoadError(initialized_, appKey_);
}

void SimulatedAdMediation::LoadInterstitial() {
    // One load at a time and one ad in stock; a further request is dropped without an event and
    // without being counted.
    if (interstitialLoading_ || interstitialReady_) return;
    ++interstitialLoads_;
    interstitialLoading_ = true;
    // The outcome is drawn now and only its delivery waits, so script entries are used in the
    // order of the load calls.
    const auto error = LoadError(interstitial_);
    scheduler_.After(interstitial_.profile().loadDelay, [this, error] {
        interstitialLoading_ = false;
        // The state is settled before the event is raised, so a handler can show the ad, or load
        // again after a failure, straight away.
        interstitialReady_ = !error;
        if (error)
            interstitialLoadFailed.Raise(*error);
        else
            interstitialReady.Raise();
    });
}

// Uses up the loaded ad; false (with the failure reported in the next frame) when nothing can be shown.
bool SimulatedAdMediation::BeginShow(const char* kind, bool& loaded, AdScript& script,
                                     SdkEvent<SdkError>& failed) {
    std::optional<SdkError> error;
    if (!loaded || fullScreenShowing_) {
        error = AdScript::NotReady();
    } else {
        // The ad is spent before the script decides, so a scripted failure also needs a new load.
        // A show refused because another ad is on screen leaves the loaded ad in stock and the
        // script untouched.
        loaded = false;
        if (script.NextShow() == AdShowOutcome::Fail) error = AdScript::ShowFailed();
    }
    // The event is captured by reference and the kind as a bare pointer: both must live until the
    // next pump. Callers pass a member event and a string literal.
    if (error)
        scheduler_.After(0, [this, kind, &failed, e = *error] {
            log_->Add(kind, "failed", "(" + e.message + ")");
            failed.Raise(e);
        });
    return !error;
}

void SimulatedAdMediation::ShowInterstitial(std::string_view) {
    if (!BeginShow("interstitial", interstitialReady_, interstitial_, interstitialShowFailed)) return;
    ++interstitialsShown_;
    // Raised at the call, not at the opened event, so that a second show in the same frame is
    // refused.
    fullScreenShowing_ = true;
    scheduler_.After(0, [this, tapped = interstitial_.profile().clicked] {
        log_->Add("interstitial", "shown");
        interstitialOpened.Raise();
        interstitialShowSucceeded.Raise();
        if (tapped) interstitialClicked.Raise();
    });
    scheduler_.After(interstitial_.profile().openSeconds, [this] {
        // Lowered before the closed event, so that its handler can show the next ad.
        fullScreenShowing_ = false;
        log_->Add("interstitial", "closed");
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
        // The error itself is not passed on: the game learns only that no video is available.
        if (error)
            rewardedVideoUnavailable.Raise();
        else
            rewardedVideoAvailable.Raise();
    });
}

void SimulatedAdMediation::ShowRewardedVideo(std::string_view placement) {
    if (!BeginShow("rewarded-video", rewardedAvailable_, rewarded_, rewardedVideoShowFailed)) return;
    ++rewardedShown_;
    fullScreenShowing_ = true;
    // Name and reward are fixed at the call, so the click and the reward report the same
    // placement. An empty placement gets the default name.
    const MediationPlacement where{placement.empty() ? "DefaultRewardedVideo" : std::string(placement),
                                   profile_.rewardName, profile_.rewardAmount};
    scheduler_.After(0, [this, where, tapped = rewarded_.profile().clicked] {
        log_->Add("rewarded-video", "shown");
        // The show has used up the loaded video, so the game hears that none is left before it
        // hears of the opening.
        rewardedVideoUnavailable.Raise();
        rewardedVideoOpened.Raise();
        rewardedVideoStarted.Raise();
        if (tapped) rewardedVideoClicked.Raise(where);
    });
    scheduler_.After(rewarded_.profile().openSeconds, [this, where] {
        fullScreenShowing_ = false;
        // Read at the close, so SetRewardedVideoWatched still decides while the video is on
        // screen.
        const bool watched = profile_.rewardedVideoWatched;
        if (watched) {
            log_->Add("rewarded-video", "rewarded",
                      where.rewardName + " " + std::to_string(where.rewardAmount));
            rewardedVideoEnded.Raise();
            rewardedVideoRewarded.Raise(where);
        }
        log_->Add("rewarded-video", "closed", watched ? "" : "before its reward");
        rewardedVideoClosed.Raise();
    });
}

void SimulatedAdMediation::LoadBanner(MediationBannerSize size, MediationBannerPosition position) {
    ++bannerLoads_;
    bannerSize_ = size;
    bannerPosition_ = position;
    const auto error = LoadError(banner_);
    scheduler_.After(banner_.profile().loadDelay, [this, error, generation = bannerGeneration_] {
        // DestroyBanner raises the generation: a load made at generation 0 and destroyed before
        // its answer finds 1 here and ends without an event.
        if (generation != bannerGeneration_) return;
        // A failed load leaves an earlier banner as it was, on screen or hidden.
        if (error) {
            bannerLoadFailed.Raise(*error);
            return;
        }
        const bool wasVisible = bannerVisible();
        bannerLoaded_ = true;
        // A successful load also undoes HideBanner. Only a banner that was not visible is logged
        // as shown, so a refresh adds no entry.
        bannerHidden_ = false;
        if (!wasVisible) BannerShown();
        bannerLoaded.Raise();
    });
}

void SimulatedAdMediation::HideBanner() {
    if (bannerVisible()) log_->Add("mediation-banner", "hidden", BannerAt());
    bannerHidden_ = true;
}

void SimulatedAdMediation::DisplayBanner() {
    const bool wasVisible = bannerVisible();
    bannerHidden_ = false;
    // With nothing loaded the banner stays invisible, and nothing is logged.
    if (!wasVisible && bannerVisible()) BannerShown();
}

void SimulatedAdMediation::BannerShown() {
    log_->Add("mediation-banner", "shown", BannerAt());
}

std::string SimulatedAdMediation::BannerAt() const {
    return bannerPosition_ == MediationBannerPosition::Bottom ? "at bottom" : "at top";
}

void SimulatedAdMediation::DestroyBanner() {
    if (bannerLoaded_) log_->Add("mediation-banner", "destroyed", BannerAt());
    // Raised even when no banner is loaded, because a load may still be on its way.
    ++bannerGeneration_;
    bannerLoaded_ = false;
    bannerHidden_ = false;
}

}  // namespace engine
