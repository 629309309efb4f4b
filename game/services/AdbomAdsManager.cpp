#include "game/services/AdbomAdsManager.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/Settings.h"

namespace game {

void AdbomAdsManager::Awake() {
    if (!engine::MakeSingleton(*this, Instance)) return;
    _appOpenAdUnitId = Settings::Current().appOpenAdUnitId();
}

void AdbomAdsManager::SetSpecialAdbomRemoteData(bool useRemoteBannerId,
                                                std::optional<std::string> remoteBannerId,
                                                bool showGdprOptions) {
    ShowGdprOptions = showGdprOptions;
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
        _isMobileAdsReady = false;
        engine::PlayerPrefs::DeleteKey(kAppOpenKey);
    }
    engine::PlayerPrefs::SetInt(kAppOpenOrientationKey, appOpenAdsOrientation);
    _adbomBannerIsOn = adbomBannerOn;
    if (_appOpenAdsSystemIsON || _adbomBannerIsOn) CheckConsentAndInitMobileAds();
}

void AdbomAdsManager::OnMetaDataGrabFail() {
    if (!_isMobileAdsReady) CheckConsentAndInitMobileAds();
}

void AdbomAdsManager::CheckConsentAndInitMobileAds() {
    if (_isCheckingConsent || _isMobileAdsReady) return;
    _isCheckingConsent = true;
    StartRoutine(CheckConsentRoutine());
}

// The consent-information update and its form come with the consent flow; until then the step waits for
// the network and starts the SDK.
engine::Routine AdbomAdsManager::CheckConsentRoutine() {
    while (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        co_await engine::Seconds(kReachabilityPollSeconds);
    InitTheMobileAdsSdk();
    _isCheckingConsent = false;
}

void AdbomAdsManager::InitTheMobileAdsSdk() {
    engine::Sdk::ads().Initialize({*this, [this] { _isMobileAdsReady = true; }});
}

}  // namespace game
