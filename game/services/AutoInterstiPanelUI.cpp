/*
 * Cycles between two coroutines that share one handle, _autoAdsRoutine. LaunchAutoAdsSystem starts
 * the timer routine, which waits for its conditions and then puts the countdown routine in its
 * place; the countdown ends in ShowForcedInterstitial, whose completion launches the timer again.
 * The PauseKeeper hold marks the countdown and ad phase, so a relaunch can tell from it whether
 * there is a pause and a panel to undo.
 */
#include "game/services/AutoInterstiPanelUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AdsStateManager.h"
#include "game/services/MediationAdsManager.h"
#include "game/shared/PauseKeeper.h"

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
    // A non-zero value taken here is kept, so later launches do not ask the ad state again.
    if (_autoShowAdsInterval == 0) {
        auto* adsState = AdsStateManager::instance.get();
        _autoShowAdsInterval =
            adsState ? adsState->InterstitialCountDown() : AdsStateManager::kDefaultInterstitialCountdown;
    }
    if (IsRoutineRunning(_autoAdsRoutine)) {
        StopRoutine(_autoAdsRoutine);
        // A countdown cut short gives the game back.
        if (PauseKeeper::IsHeldBy(*this)) {
            ResumeGame();
            HideCountdownPanel();
        }
    }
    _autoAdsRoutine = StartRoutine(AutoAdsTimerRoutine());
}

void AutoInterstiPanelUI::RestartAutoAdsSystem() {
    LaunchAutoAdsSystem();
}

bool AutoInterstiPanelUI::AdsSwitchedOff() {
    const AdsStateManager* adsState = AdsStateManager::instance.get();
    return adsState && adsState->AdsDisabled();
}

engine::Routine AutoInterstiPanelUI::AutoAdsTimerRoutine() {
    // Whole seconds: an interval of 45.5 waits 46.
    for (float timer = 0; timer < _autoShowAdsInterval; timer += 1) co_await engine::Seconds(1);
    // Asks once a second; a missing ads manager counts as not ready and the wait goes on.
    while (true) {
        if (AdsSwitchedOff()) co_return;
        auto* ads = MediationAdsManager::instance.get();
        if (ads && ads->CanShowForcedInterstitialsAdsNow()) break;
        co_await engine::Seconds(1);
    }
    while (_holdAutoAds) co_await engine::Seconds(1);
    // A pause that began within this frame still holds the countdown back.
    if (PauseKeeper::IsHeld()) co_await engine::Until([] { return !PauseKeeper::IsHeld(); });
    // The handle passes to the countdown, so a relaunch stops whichever phase is running.
    _autoAdsRoutine = StartRoutine(AdCountdownRoutine());
}

engine::Routine AutoInterstiPanelUI::AdCountdownRoutine() {
    PauseKeeper::Take(*this);
    if (auto* panel = _AutoAdsCountdownPanelObj.get()) panel->SetActive(true);
    ShowCountdown(1, static_cast<int>(kCountdownSeconds));
    Raise(OnAutoAdsPanelShownEvent);
    float timer = 0;
    while (true) {
        co_await engine::NextFrame();
        timer += engine::Time::unscaledDeltaTime();
        // At 1.2 s the fill is 0.76 and the label, cut from 3.8, says 3; at 5.02 s the fill is
        // clamped to 0 and -0.02 is cut to 0.
        ShowCountdown(std::clamp(1 - timer / kCountdownSeconds, 0.0f, 1.0f),
                      static_cast<int>(kCountdownSeconds - timer));
        if (timer >= kCountdownSeconds) break;
    }
    ShowForcedInterstitial();
}

void AutoInterstiPanelUI::ShowForcedInterstitial() {
    PauseKeeper::Take(*this);
    // The ad can end after the panel has gone with its scene, so the callback holds a Ref and
    // tests it instead of capturing this.
    auto onDone = [self = engine::Ref<AutoInterstiPanelUI>(*this)] {
        if (auto* panel = self.get()) panel->OnForcedInterstitialDone();
    };
    if (auto* ads = MediationAdsManager::instance.get())
        ads->ForceShowInterstitialAds(onDone);
    else
        onDone();
}

void AutoInterstiPanelUI::OnForcedInterstitialDone() {
    // The hold goes first: LaunchAutoAdsSystem then finds none and does not hide the panel and
    // raise the closed event a second time.
    ResumeGame();
    HideCountdownPanel();
    RestartAutoAdsSystem();
}

void AutoInterstiPanelUI::ResumeGame() {
    PauseKeeper::Release(*this);
}

// A panel that goes with its scene mid-countdown releases its hold with it.
void AutoInterstiPanelUI::OnDestroy() {
    ResumeGame();
}

void AutoInterstiPanelUI::Raise(const PanelEvent& event) {
    // Handlers run from a copy, so one may add or remove entries in the event without upsetting
    // the loop.
    const PanelEvent handlers = event;
    for (const auto& handler : handlers)
        if (handler) engine::Engine::Guard(*this, "countdown panel event", [&] { handler(*this); });
}

void AutoInterstiPanelUI::HideCountdownPanel() {
    if (auto* panel = _AutoAdsCountdownPanelObj.get()) panel->SetActive(false);
    ShowCountdown(0, static_cast<int>(kCountdownSeconds));
    Raise(OnAutoAdsPanelClosedEvent);
}

void AutoInterstiPanelUI::ShowCountdown(float fill, int seconds) {
    if (auto* image = _adTimeFilledImage.get()) image->SetFillAmount(fill);
    if (auto* text = _adTimeCounterText.get()) text->SetText(CountdownLabel(seconds));
}

}  // namespace game
