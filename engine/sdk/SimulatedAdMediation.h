#pragma once
// The simulated ad-mediation SDK. It starts after the profile's delay once it has an app key; interstitial,
// rewarded video and banner loads follow the profile's outcomes (they fail before the start and while
// offline); a shown ad opens in the next frame and closes after the profile's open time, a rewarded video
// paying its reward first when the profile says it is watched to the end. Everything the game set is kept for
// tests and the console, and the ad log records what came on screen and how it ended.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <memory>
#include "engine/sdk/AdMediationSdk.h"

#include "engine/sdk/AdLog.h"
#include "engine/sdk/AdScript.h"
#include "engine/sdk/SimulationProfile.h"
#include "engine/sdk/SimulationScheduler.h"

namespace engine {

class SimulatedAdMediation : public AdMediationSdk {
public:
    SimulatedAdMediation(SimulationScheduler& scheduler, const SimulationProfile::Mediation& profile,
                         std::shared_ptr<AdLog> log = std::make_shared<AdLog>());

    void SetMetaData(std::string_view key, std::string_view value) override;
    void SetNetworkStateTracking(bool on) override { networkStateTracking_ = on; }
    void SetConsent(bool given) override { consent_ = given; }
    void ValidateIntegration() override;
    void SetAdaptersDebug(bool on) override { adaptersDebug_ = on; }
    void LaunchTestSuite() override;
    void Init(std::string_view appKey, const std::vector<MediationAdUnit>& adUnits) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial(std::string_view placement) override;

    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo(std::string_view placement) override;

    void LoadBanner(MediationBannerSize size, MediationBannerPosition position) override;
    void HideBanner() override;
    void DisplayBanner() override;
    void DestroyBanner() override;

    void OnApplicationPause(bool paused) override { paused_ = paused; }
    // Whether the player watches the next rewarded videos to their reward (the profile's start value).
    void SetRewardedVideoWatched(bool watched) { profile_.rewardedVideoWatched = watched; }

    // What the game did, in order where order matters.
    const std::vector<std::pair<std::string, std::string>>& metaData() const { return metaData_; }
    bool networkStateTracking() const { return networkStateTracking_; }
    std::optional<bool> consent() const { return consent_; }
    bool adaptersDebug() const { return adaptersDebug_; }
    int integrationChecks() const { return integrationChecks_; }
    int testSuiteLaunches() const { return testSuiteLaunches_; }
    int initCalls() const { return initCalls_; }
    const std::string& appKey() const { return appKey_; }
    const std::vector<MediationAdUnit>& adUnits() const { return adUnits_; }
    bool initialized() const { return initialized_; }
    int interstitialLoads() const { return interstitialLoads_; }
    int interstitialsShown() const { return interstitialsShown_; }
    int rewardedLoads() const { return rewardedLoads_; }
    int rewardedVideosShown() const { return rewardedShown_; }
    int bannerLoads() const { return bannerLoads_; }
    bool fullScreenAdShowing() const { return fullScreenShowing_; }
    bool bannerVisible() const { return bannerLoaded_ && !bannerHidden_; }
    MediationBannerSize bannerSize() const { return bannerSize_; }
    MediationBannerPosition bannerPosition() const { return bannerPosition_; }
    bool applicationPaused() const { return paused_; }

private:
    std::optional<SdkError> LoadError(AdScript& script) const;
    bool BeginShow(const char* kind, bool& loaded, AdScript& script, SdkEvent<SdkError>& failed);
    void BannerShown();
    std::string BannerAt() const;

    SimulationScheduler& scheduler_;
    SimulationProfile::Mediation profile_;
    std::shared_ptr<AdLog> log_;
    AdScript interstitial_;
    AdScript rewarded_;
    AdScript banner_;

    std::vector<std::pair<std::string, std::string>> metaData_;
    bool networkStateTracking_ = false;
    std::optional<bool> consent_;
    bool adaptersDebug_ = false;
    int integrationChecks_ = 0;
    int testSuiteLaunches_ = 0;
    int initCalls_ = 0;
    std::string appKey_;
    std::vector<MediationAdUnit> adUnits_;
    bool initializing_ = false;
    bool initialized_ = false;

    bool interstitialLoading_ = false;
    bool interstitialReady_ = false;
    int interstitialLoads_ = 0;
    int interstitialsShown_ = 0;
    bool rewardedLoading_ = false;
    bool rewardedAvailable_ = false;
    int rewardedLoads_ = 0;
    int rewardedShown_ = 0;
    bool fullScreenShowing_ = false;

    bool bannerLoaded_ = false;
    bool bannerHidden_ = false;
    int bannerLoads_ = 0;
    std::uint64_t bannerGeneration_ = 0;  // a destroyed banner's late load answer is dropped
    MediationBannerSize bannerSize_;
    MediationBannerPosition bannerPosition_ = MediationBannerPosition::Top;
    bool paused_ = false;
};

}  // namespace engine
