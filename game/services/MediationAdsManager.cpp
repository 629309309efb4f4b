#include "game/services/MediationAdsManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/sdk/Sdk.h"

namespace game {

namespace {
constexpr int kMaxBackOffExponent = 7;  // retries wait 2, 4, ... 128 seconds, then 128 for good
}  // namespace

void MediationAdsManager::Awake() {
    if (!engine::MakeSingleton(*this, instance)) return;
    SubscribeInterstitialEvents();
    SubscribeRewardedEvents();
}

void MediationAdsManager::SubscribeInterstitialEvents() {
    engine::AdMediationSdk& sdk = engine::Sdk::mediation();
    sdk.interstitialClosed.Subscribe({*this, [this] { OnInterstitialClosed(); }});
    sdk.interstitialShowFailed.Subscribe({*this, [this](engine::SdkError) { OnInterstitialShowFailed(); }});
    sdk.interstitialLoadFailed.Subscribe({*this, [this](engine::SdkError) { OnInterstitialLoadFailed(); }});
}

float MediationAdsManager::Now() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

void MediationAdsManager::ShowInterstitialsAds(std::function<void()> onDone) {
    ShowInterstitial(std::move(onDone), true);
}

void MediationAdsManager::ForceShowInterstitialAds(std::function<void()> onDone) {
    ShowInterstitial(std::move(onDone), false);
}

void MediationAdsManager::ShowInterstitial(std::function<void()> onDone, bool behindCooldown) {
    const bool cooledDown = !behindCooldown || Now() - s_lastInterstitialTime > _interstitialCooldown;
    if (_adsInitialized && cooledDown) {
        if (IsInterstitialAdAvailable()) {
            // A continuation still waiting for an earlier interstitial is dropped uncalled.
            _onInterstitialDone = std::move(onDone);
            engine::Sdk::mediation().ShowInterstitial();
            s_lastInterstitialTime = Now();
            return;
        }
        LoadInterstitialIfNeeded();
    }
    RunContinuation(onDone);
}

bool MediationAdsManager::CanShowInterstitialNow() const {
    return _adsInitialized && Now() - s_lastInterstitialTime > _interstitialCooldown &&
           IsInterstitialAdAvailable();
}

bool MediationAdsManager::CanShowForcedInterstitialsAdsNow() const {
    return _adsInitialized && IsInterstitialAdAvailable();
}

bool MediationAdsManager::IsInterstitialAdAvailable() const {
    return engine::Sdk::mediation().IsInterstitialReady();
}

void MediationAdsManager::LoadInterstitialIfNeeded() {
    if (!IsInterstitialAdAvailable()) engine::Sdk::mediation().LoadInterstitial();
}

void MediationAdsManager::OnInterstitialClosed() {
    LoadInterstitialIfNeeded();
    ReleaseInterstitialCaller();
    // The cool-down counts from the close, not from the show.
    s_lastInterstitialTime = Now();
}

void MediationAdsManager::OnInterstitialShowFailed() {
    LoadInterstitialIfNeeded();
    ReleaseInterstitialCaller();
}

void MediationAdsManager::OnInterstitialLoadFailed() {
    ++_interstitialLoadRetries;
    const int exponent = std::min(kMaxBackOffExponent, _interstitialLoadRetries);
    Invoke("LoadInterstitialIfNeeded", static_cast<float>(std::ldexp(1.0, exponent)));
}

void MediationAdsManager::ReleaseInterstitialCaller() {
    std::function<void()> onDone = std::exchange(_onInterstitialDone, nullptr);
    RunContinuation(onDone);
}

void MediationAdsManager::RunContinuation(const std::function<void()>& onDone) {
    if (onDone) engine::Engine::Guard(*this, "interstitial continuation", onDone);
}

void MediationAdsManager::SubscribeRewardedEvents() {
    engine::AdMediationSdk& sdk = engine::Sdk::mediation();
    sdk.rewardedVideoRewarded.Subscribe({*this, [this](engine::MediationPlacement) {
                                             ReleaseRewardResult(true);
                                             LoadRewardedVideoIfNeeded();
                                         }});
    sdk.rewardedVideoShowFailed.Subscribe({*this, [this](engine::SdkError) {
                                               ReleaseRewardResult(false);
                                               LoadRewardedVideoIfNeeded();
                                           }});
}

void MediationAdsManager::ShowRewardedVideoForAReward(std::function<void(bool)> onResult) {
    _onRewardResult = std::move(onResult);
    if (_adsInitialized) {
        if (IsRewardedVideoAdReady()) {
            engine::Sdk::mediation().ShowRewardedVideo();
            return;
        }
        LoadRewardedVideoIfNeeded();
    }
    ReleaseRewardResult(false);
}

bool MediationAdsManager::IsRewardedVideoAdReady() const {
    return _adsInitialized && engine::Sdk::mediation().IsRewardedVideoAvailable();
}

void MediationAdsManager::LoadRewardedVideoIfNeeded() {
    if (!engine::Sdk::mediation().IsRewardedVideoAvailable()) engine::Sdk::mediation().LoadRewardedVideo();
}

void MediationAdsManager::ReleaseRewardResult(bool rewarded) {
    std::function<void(bool)> onResult = std::exchange(_onRewardResult, nullptr);
    if (onResult) engine::Engine::Guard(*this, "rewarded-video result", [&] { onResult(rewarded); });
}

void MediationAdsManager::InitMediationAds() {
    if (_adsInitialized || _isInitializing) return;
    _isInitializing = true;
}

void MediationAdsManager::HideBanners() {
    engine::Sdk::mediation().HideBanner();
}

}  // namespace game
