/*
 * Fills a chapter's pause panel with the service buttons, placing them straight on the panel.
 */
#include "scenes/PauseServiceButtons.h"

#include "engine/core/GameObject.h"
#include "scenes/RatingPanels.h"
#include "scenes/SocialButtons.h"

namespace scenes {

void BuildPauseServiceButtons(engine::Scene& scene, const engine::Ref<engine::GameObject>& pausePanel) {
    engine::GameObject* panel = pausePanel.get();
    // An empty reference means nothing is built.
    if (!panel) return;
    BuildRateUsButton(scene, *panel, game::RateUsBtnActionType::Open_Standard_PopUp);
    BuildSocialButtons(scene, *panel);
}

}  // namespace scenes
