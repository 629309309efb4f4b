#pragma once
// The game's front to the mobile ads SDK: the consent step and the start of the SDK, app-open ads and one
// banner view when the remote configuration gives the banner to this provider. A persistent service of the
// first scene.
//
// For now it takes the remote settings (the app-open switch, unit identifiers, main-menu frequency, the
// privacy-options switch and whether the banner is wanted) and starts the SDK once they ask for it; the
// consent form, the app-open ads themselves and the banner view join it with the consent flow. Taking the
// same settings again changes nothing and starts nothing twice.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class AdbomAdsManager : public engine::Component {
    NV_COMPONENT(AdbomAdsManager, engine::Component)

protected:
    void Awake() override;

public:
    static constexpr const char* kAppOpenKey = "RegistredOpenAppPRef";
    static constexpr const char* kAppOpenOrientationKey = "RegistredOpenAppOrienPRef";
    static constexpr double kReachabilityPollSeconds = 0.5;

    // The remote banner identifier (enciphered) and the privacy-options switch.
    void SetSpecialAdbomRemoteData(bool useRemoteBannerId, std::optional<std::string> remoteBannerId,
                                   bool showGdprOptions);
    void AfterMetadataGrabbing(bool activateAppOpenAds, int appOpenAdsOrientation, bool useRemoteAppOpenId,
                               std::optional<std::string> remoteAppOpenId, bool adbomBannerOn,
                               int appOpenInMainMenuFreq);
    // No configuration: the SDK starts anyway.
    void OnMetaDataGrabFail();
    // Starts the SDK unless it is starting or ready.
    void CheckConsentAndInitMobileAds();

    // The banner wanted from the saved ad state, at AdbomBannerPosition once the SDK is ready.
    void InitializeAndShowBannerAd() { _bannerWanted = true; }
    void DestroyBannerView() { _bannerWanted = false; }
    bool BannerWanted() const { return _bannerWanted; }

    int AdbomBannerPosition = 0;
    int AppOpenInMainMenuFrequency = 0;
    bool ShowGdprOptions = true;

    bool AppOpenAdsSystemIsON() const { return _appOpenAdsSystemIsON; }
    bool AdbomBannerIsOn() const { return _adbomBannerIsOn; }
    bool IsMobileAdsReady() const { return _isMobileAdsReady; }
    bool IsCheckingConsent() const { return _isCheckingConsent; }
    // Enciphered, as received.
    const std::optional<std::string>& AppOpenAdUnitId() const { return _appOpenAdUnitId; }
    const std::optional<std::string>& BannerAdUnitId() const { return _bannerAdUnitId; }

    // The kept instance.
    static inline engine::Ref<AdbomAdsManager> Instance;

private:
    engine::Routine CheckConsentRoutine();
    void InitTheMobileAdsSdk();

    bool _appOpenAdsSystemIsON = false;
    bool _adbomBannerIsOn = false;
    bool _isMobileAdsReady = false;
    bool _isCheckingConsent = false;
    bool _bannerWanted = false;
    std::optional<std::string> _appOpenAdUnitId;
    std::optional<std::string> _bannerAdUnitId = std::string();
};

}  // namespace game
