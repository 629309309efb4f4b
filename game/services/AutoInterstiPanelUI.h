#pragma once
// The automatic-interstitial countdown of a chapter scene: every interval it waits for a ready interstitial,
// pauses the game behind a five-second countdown panel, shows a forced interstitial and starts over. The
// chapters launch it once the remote settings switch it on. One per chapter scene; it dies with it.
//
// The component sits on the canvas, not on the panel it shows and hides: hiding its own object would end
// its routines.
//
// The cycle counts on game time, so a game paused by anyone else (a pop-up, the pause panel) holds it, and a
// countdown never opens over a game another owner holds (PauseKeeper). The countdown holds the game itself
// and releases its hold when the interstitial is over (or the panel goes with its scene); a game another
// owner holds by then stays paused. Once the saved ad state has switched ads off the cycle ends for the run.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AutoInterstiPanelUI : public engine::Component {
    NV_COMPONENT(AutoInterstiPanelUI, engine::Component)

protected:
    void Awake() override;
    void OnDestroy() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<AutoInterstiPanelUI>& m) {
        m.Bind(NV_METHOD(LaunchAutoAdsSystem));
    }
    static void RegisterFields(engine::FieldRegistrar<AutoInterstiPanelUI>& f) {
        f.Optional(NV_FIELD(_AutoAdsCountdownPanelObj));
        f.Optional(NV_FIELD(_adTimeFilledImage));
        f.Optional(NV_FIELD(_adTimeCounterText));
    }

    static constexpr float kCountdownSeconds = 5;

    // Seconds between two cycles; 0 takes the saved ad state's cool-down when the cycle is launched.
    void SetAutoShowAdsInterval(float seconds) { _autoShowAdsInterval = seconds; }
    // While held, a due countdown waits.
    void HoldAutoAdsTemporarily(bool hold) { _holdAutoAds = hold; }
    // (Re)starts the cycle; there is never more than one timer.
    void LaunchAutoAdsSystem();

    // "   AD IN n SECONDS", three leading blanks.
    static std::string CountdownLabel(int seconds);

    // Raised when the countdown panel opens and when it closes, with the panel as sender.
    using PanelEvent = std::vector<std::function<void(AutoInterstiPanelUI& sender)>>;
    PanelEvent OnAutoAdsPanelShownEvent;
    PanelEvent OnAutoAdsPanelClosedEvent;

    bool IsCycleRunning() const { return IsRoutineRunning(_autoAdsRoutine); }

    // The registered panel of the chapter scene.
    static inline engine::Ref<AutoInterstiPanelUI> Instance;

    // Scene settings.
    engine::Ref<engine::GameObject> _AutoAdsCountdownPanelObj;
    engine::Ref<engine::Image> _adTimeFilledImage;  // runs from full to empty during the countdown
    engine::Ref<engine::Text> _adTimeCounterText;

private:
    engine::Routine AutoAdsTimerRoutine();
    // On unscaled time: the game is paused meanwhile.
    engine::Routine AdCountdownRoutine();
    void ShowForcedInterstitial();
    void HideCountdownPanel();
    void ShowCountdown(float fill, int seconds);
    void RestartAutoAdsSystem();
    void OnForcedInterstitialDone();
    // Releases the countdown's hold on the game, if it has one.
    void ResumeGame();
    void Raise(const PanelEvent& event);
    static bool AdsSwitchedOff();

    bool _holdAutoAds = false;
    float _autoShowAdsInterval = 0;
    engine::RoutineHandle _autoAdsRoutine;
};

}  // namespace game
