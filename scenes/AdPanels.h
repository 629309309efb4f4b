#pragma once
// The chapter scenes' ad panels: the automatic-interstitial countdown ("   AD IN 5 SECONDS" over a bar that
// empties) on a canvas of its own, and the gate that keeps a button available only while the mediation ads
// can serve it.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class AdsRelatedBtnManager;
class AutoInterstiPanelUI;
}  // namespace game

namespace scenes {

// Sorted under the consent pop-up (90) and the internet pop-up (100), over every chapter control, and a
// screen overlay while shown: nothing is touched behind a countdown.
inline constexpr int kAutoAdsCanvasSortingOrder = 80;

game::AutoInterstiPanelUI& BuildAdPanels();

enum class AdGate { AdsStarted, RewardedVideoReady };

// Gates `button` (an object with an image and a button); a rewarded-video gate greys the button out rather
// than hiding it. Companions are shown and hidden with the button's availability.
game::AdsRelatedBtnManager& GateOnAds(engine::GameObject& button, AdGate gate,
                                      std::vector<engine::Ref<engine::GameObject>> companions = {});

}  // namespace scenes
