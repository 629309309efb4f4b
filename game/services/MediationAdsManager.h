#pragma once
// The one component that talks to the ad-mediation SDK: interstitials behind a cool-down or forced, rewarded
// videos and the banner. A persistent service: the first instance survives scene loads.
//
// Gameplay asks for interstitials with a continuation of its own flow (load the next scene, close a pop-up).
// The continuation runs exactly once: when the interstitial has closed or failed to show, or at once when
// none is shown. It may be empty.
#include <functional>

#include "engine/core/Component.h"

namespace game {

class MediationAdsManager : public engine::Component {
    NV_COMPONENT(MediationAdsManager, engine::Component)

public:
    // An interstitial if one is ready and the cool-down has passed.
    void ShowInterstitialsAds(std::function<void()> onDone = {});
    // An interstitial if one is ready, without the cool-down.
    void ForceShowInterstitialAds(std::function<void()> onDone = {});

    // The live manager.
    static inline engine::Ref<MediationAdsManager> instance;
};

}  // namespace game
