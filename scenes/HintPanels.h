#pragma once
// A chapter's hints on the player's canvas, wired to the chapter's hints manager:
//   - the hint button "HintButton" on the touch rig (touch button "Hint"), hidden until a check shows it;
//   - the pop-up "HintPopUpPanel" (hidden, full screen: ScreenOverlay, so the controls beneath it take no
//     touch while the game is paused behind it) with the text "HintContentSpot", the no-video message
//     "NoInternetErrorMsg", the unlock button "HintRewardedVidBtn" and the close button "CloseHintPanelBtn",
//     bound to the manager's handlers.
// Built after the canvas's own panels, so the pop-up is drawn over them. A chapter scene makes its manager
// and all of it in one line:
//     BuildHintPanels<game::HintsManagerSCThree>(scene, canvas, "HintsManagerSCThree");
#include "engine/core/GameObject.h"

namespace engine {
class Scene;
}

namespace game {
class HintsManager;
}

namespace scenes {

struct TouchCanvas;

struct HintPanelOptions {
    // The scene's `activateHintsDirectly`: hints are free, no video and no connection needed.
    bool hintsAreFree = false;
};

void BuildHintPanels(engine::Scene& scene, const TouchCanvas& canvas, game::HintsManager& manager,
                     HintPanelOptions options = {});

template <class Manager>
Manager& BuildHintPanels(engine::Scene& scene, const TouchCanvas& canvas, const char* managerName,
                         HintPanelOptions options = {}) {
    auto& manager = engine::GameObject::Create(managerName).AddComponent<Manager>();
    BuildHintPanels(scene, canvas, manager, options);
    return manager;
}

}  // namespace scenes
