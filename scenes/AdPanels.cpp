/*
 * Builds the countdown canvas for automatic interstitials and sets up the component that ties a
 * button to the state of the ads. Both functions only create objects and fill the component's
 * fields; the behaviour at run time lies with those components.
 */
#include "scenes/AdPanels.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Text.h"
#include "game/services/AdsRelatedBtnManager.h"
#include "game/services/AutoInterstiPanelUI.h"

namespace scenes {

using engine::GameObject;

game::AutoInterstiPanelUI& BuildAdPanels() {
    GameObject& canvas = GameObject::Create("AutoAdsCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kAutoAdsCanvasSortingOrder;
    GameObject& panel = GameObject::Create("AutoAdsCountdownPanel", &canvas.transform());
    panel.AddComponent<engine::ScreenOverlay>();
    panel.AddComponent<engine::Image>();
    auto& bar = GameObject::Create("AdTimeFilledImage", &panel.transform()).AddComponent<engine::Image>();
    auto& label = GameObject::Create("AdTimeCounterText", &panel.transform())
                      .AddComponent<engine::Text>(game::AutoInterstiPanelUI::CountdownLabel(5));
    panel.SetActive(false);
    // Sits on the canvas, which stays active, and not on the panel, which has just been switched
    // off and starts hidden.
    auto& ui = canvas.AddComponent<game::AutoInterstiPanelUI>();
    ui._AutoAdsCountdownPanelObj = panel;
    ui._adTimeFilledImage = bar;
    ui._adTimeCounterText = label;
    return ui;
}

game::AdsRelatedBtnManager& GateOnAds(GameObject& button, AdGate gate,
                                      std::vector<engine::Ref<GameObject>> companions) {
    auto& manager = button.AddComponent<game::AdsRelatedBtnManager>();
    // AdsStarted sets the first and third flags and clears the second; RewardedVideoReady sets the
    // second alone, so such a button is not disabled on unavailability.
    manager._activateOnAdsInitialized = gate == AdGate::AdsStarted;
    manager._activateOnRewardAdAvailable = gate == AdGate::RewardedVideoReady;
    manager._disableOnUnavailability = gate == AdGate::AdsStarted;
    manager._additionalStuffForStateControl = std::move(companions);
    return manager;
}

}  // namespace scenes
