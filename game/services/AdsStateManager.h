#pragma once
// Decides when the mediation ads start, with which banner and cool-down, from the remote ads record or the
// snapshot of it saved at the last launch. A persistent service.
#include "engine/core/Component.h"

namespace game {

class AdsStateManager : public engine::Component {
    NV_COMPONENT(AdsStateManager, engine::Component)

public:
    // The interstitial cool-down in seconds; the chapters also use it as the automatic-interstitial interval.
    float InterstitialCountDown() const { return _defaultInterstitialCountdown; }

    // The live manager.
    static inline engine::Ref<AdsStateManager> instance;

private:
    float _defaultInterstitialCountdown = 90.0f;
};

}  // namespace game
