#include "game/services/AutoInterstiPanelUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AdsStateManager.h"
#include "game/services/MediationAdsManager.h"

namespace game {

void AutoInterstiPanelUI::Awake() {
    // A second panel in the same scene neither replaces the first nor removes itself.
    if (!Instance) Instance = this;
    if (auto* panel = _AutoAdsCountdownPanelObj.get()) panel->SetActive(false);
}

std::string AutoInterstiPanelUI::CountdownLabel(int seconds) {
    return "   AD IN " + std::to_string(seconds) + " SECONDS";
}

void AutoInterstiPanelUI::LaunchAutoAdsSystem() {
    if (_autoShowAdsInterval == 0) {
        auto* adsState = AdsStateManager::instance.get();
        _autoShowAdsInterval =
            adsState ? adsState->InterstitialCountDown() : AdsStateManager::kDefaultInterstitialCountdown;
    }
    if (_autoAdsRoutine) StopRoutine(_autoAdsRoutine);
    _autoAdsRoutine = StartRoutine(AutoAdsTimerRoutine());
}

void AutoInterstiPanelUI::RestartAutoAdsSystem() {
    LaunchAutoAdsSystem();
}

engine::Routine AutoInterstiPanelUI::AutoAdsTimerRoutine() {
    // Whole seconds: an interval of 45.5 waits 46.
    for (float timer = 0; timer < _autoShowAdsInterval; timer += 1) co_await engine::Seconds(1);
    while (true) {
        auto* ads = MediationAdsManager::instance.get();
        if (ads && ads->CanShowForcedInterstitialsAdsNow()) break;
        co_await engine::Seconds(1);
    }
    while (_holdAutoAds) co_await engine::Seconds(1);
    _autoAdsRoutine = {};
    StartRoutine(AdCountdownRoutine());
}

engine::Routine AutoInterstiPanelUI::AdCountdownRoutine() {
    engine::Time::timeScale = 0;
    if (auto* panel = _AutoAdsCountdownPanelObj.get()) panel->SetActive(true);
    ShowCountdown(1, static_cast<int>(kCountdownSeconds));
    float timer = 0;
    while (true) {
        co_await engine::NextFrame();
        timer += engine::Time::unscaledDeltaTime();
        ShowCountdown(std::clamp(1 - timer / kCountdownSeconds, 0.0f, 1.0f),
                      static_cast<int>(kCountdownSeconds - timer));
        if (timer >= kCountdownSeconds) break;
    }
    ShowForcedInterstitial();
}

void AutoInterstiPanelUI::ShowForcedInterstitial() {
    engine::Time::timeScale = 0;
    // The game resumes when the interstitial is over even if this panel has gone with its scene meanwhile.
    auto onDone = [self = engine::Ref<AutoInterstiPanelUI>(*this)] {
        engine::Time::timeScale = 1;
        if (auto* panel = self.get()) {
            panel->HideCountdownPanel();
            panel->RestartAutoAdsSystem();
        }
    };
    if (auto* ads = MediationAdsManager::instance.get())
        ads->ForceShowInterstitialAds(onDone);
    else
        onDone();
}

void AutoInterstiPanelUI::HideCountdownPanel() {
    if (auto* panel = _AutoAdsCountdownPanelObj.get()) panel->SetActive(false);
    ShowCountdown(0, static_cast<int>(kCountdownSeconds));
}

void AutoInterstiPanelUI::ShowCountdown(float fill, int seconds) {
    if (auto* image = _adTimeFilledImage.get()) image->SetFillAmount(fill);
    if (auto* text = _adTimeCounterText.get()) text->SetText(CountdownLabel(seconds));
}

}  // namespace game
