#pragma once
// Decides when the mediation ads start, with which banner and cool-down, from the remote ads record or the
// snapshot of it saved at the last launch. A persistent service.
//
// For now it holds the cool-down that the chapters read; the check-in snapshot and the start of the ads join
// it with the remote ads record.
#include "engine/core/Component.h"

namespace game {

class AdsStateManager : public engine::Component {
    NV_COMPONENT(AdsStateManager, engine::Component)

protected:
    void Awake() override;

public:
    // The cool-down when nothing is saved and no remote record says otherwise.
    static constexpr float kDefaultInterstitialCountdown = 90.0f;

    // The interstitial cool-down in seconds; the chapters also use it as the automatic-interstitial interval.
    float InterstitialCountDown() const { return _defaultInterstitialCountdown; }

    // The live manager.
    static inline engine::Ref<AdsStateManager> instance;

private:
    float _defaultInterstitialCountdown = kDefaultInterstitialCountdown;
};

}  // namespace game
