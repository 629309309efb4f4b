#pragma once
// The automatic-interstitial countdown of a chapter scene: every interval it waits for a ready interstitial,
// pauses the game behind a five-second countdown panel, shows a forced interstitial and starts over. The
// chapters launch it once the remote settings switch it on. One per chapter scene; it dies with it.
#include "engine/core/Component.h"

namespace game {

class AutoInterstiPanelUI : public engine::Component {
    NV_COMPONENT(AutoInterstiPanelUI, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<AutoInterstiPanelUI>& m) {
        m.Bind(NV_METHOD(LaunchAutoAdsSystem));
    }

    // Seconds between two cycles; 0 takes the saved ad state's cool-down when the cycle is launched.
    void SetAutoShowAdsInterval(float seconds) { _autoShowAdsInterval = seconds; }
    // (Re)starts the cycle; there is never more than one timer.
    void LaunchAutoAdsSystem();

    // The registered panel of the chapter scene.
    static inline engine::Ref<AutoInterstiPanelUI> Instance;

private:
    float _autoShowAdsInterval = 0;
};

}  // namespace game
