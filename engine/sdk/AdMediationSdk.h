#pragma once
// The ad-mediation SDK: regulation metadata, its start with an app key, one interstitial, one rewarded video
// and a banner, each with its events. The SDK queues its events and delivers them on the main thread in the
// platform pump, so handlers may touch the game directly.
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/SdkError.h"
#include "engine/sdk/SdkEvent.h"

namespace engine {

enum class MediationAdUnit { RewardedVideo, Interstitial, Banner };

// The SDK's own banner position codes.
enum class MediationBannerPosition { Top = 1, Bottom = 2 };

struct MediationBannerSize {
    enum class Kind { Banner, Large, Rectangle, Smart };
    Kind kind = Kind::Banner;
    bool adaptive = false;  // fills the screen width
    static MediationBannerSize Smart() { return {Kind::Smart, false}; }
};

// Where a rewarded video was shown and what it pays.
struct MediationPlacement {
    std::string name{};
    std::string rewardName{};
    int rewardAmount = 0;
};

class AdMediationSdk {
public:
    virtual ~AdMediationSdk() = default;

    // Regulation and set-up, before Init.
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void SetNetworkStateTracking(bool on) = 0;
    virtual void SetConsent(bool given) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetAdaptersDebug(bool on) = 0;
    virtual void LaunchTestSuite() = 0;
    virtual void Init(std::string_view appKey, const std::vector<MediationAdUnit>& adUnits) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view placement = {}) = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement = {}) = 0;

    virtual void LoadBanner(MediationBannerSize size, MediationBannerPosition position) = 0;
    virtual void HideBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;

    SdkEvent<> initializationCompleted{"mediation initialisation completed"};

    SdkEvent<> interstitialReady{"interstitial ready"};
    SdkEvent<SdkError> interstitialLoadFailed{"interstitial load failed"};
    SdkEvent<> interstitialOpened{"interstitial opened"};
    SdkEvent<> interstitialShowSucceeded{"interstitial show succeeded"};
    SdkEvent<SdkError> interstitialShowFailed{"interstitial show failed"};
    SdkEvent<> interstitialClosed{"interstitial closed"};
    SdkEvent<> interstitialClicked{"interstitial clicked"};

    SdkEvent<> rewardedVideoAvailable{"rewarded video available"};
    SdkEvent<> rewardedVideoUnavailable{"rewarded video unavailable"};
    SdkEvent<> rewardedVideoOpened{"rewarded video opened"};
    SdkEvent<> rewardedVideoStarted{"rewarded video started"};
    SdkEvent<> rewardedVideoEnded{"rewarded video ended"};
    SdkEvent<MediationPlacement> rewardedVideoRewarded{"rewarded video rewarded"};
    SdkEvent<SdkError> rewardedVideoShowFailed{"rewarded video show failed"};
    SdkEvent<> rewardedVideoClosed{"rewarded video closed"};
    SdkEvent<MediationPlacement> rewardedVideoClicked{"rewarded video clicked"};

    SdkEvent<> bannerLoaded{"mediation banner loaded"};
    SdkEvent<SdkError> bannerLoadFailed{"mediation banner load failed"};
    SdkEvent<> bannerClicked{"mediation banner clicked"};
    SdkEvent<> bannerScreenPresented{"mediation banner screen presented"};
    SdkEvent<> bannerScreenDismissed{"mediation banner screen dismissed"};
    SdkEvent<> bannerLeftApplication{"mediation banner left application"};
};

}  // namespace engine
