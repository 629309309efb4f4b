#pragma once
// The player's screen, shared by the chapter scenes: one canvas holding
//   - the touch rig ("TouchControlsRig"): the move stick ("Horizontal"/"Vertical"), the look pad ("Mouse X"/
//     "Mouse Y"), the use, drop, stand-up and pause controls (touch buttons "Jump", "Drop", "StandUP",
//     "Pause"), the prompt text, the hand icon and the crosshair. The use, drop and stand-up controls are the
//     objects the interaction manager shows and hides, so a hidden control takes its action away;
//   - the pause panel (hidden) with its resume, main-menu and settings buttons; the first two are bound to
//     the interaction manager by the player rig (PlayerRig.h);
//   - the settings panel with the speed and look-sensitivity sliders, bound to its manager; it is shown at
//     build so that it fills its sliders and stores the defaults with the scene, and then hides itself;
//     it comes after the pause panel, from which it opens, so that it is drawn over it;
//   - the game-over panel (hidden) with its trials label.
// The pause and settings panels fill the screen (ScreenOverlay): while one is shown, what lies beneath it
// takes no touch.
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace game {
class SettingsPanelManager;
}

namespace scenes {

struct TouchCanvas {
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> touchControlsRig;
    engine::Ref<engine::GameObject> interactButton;    // "Jump"
    engine::Ref<engine::GameObject> dropItemButton;    // "Drop"
    engine::Ref<engine::GameObject> watchingTVButton;  // "StandUP"
    engine::Ref<engine::GameObject> pauseButton;       // "Pause"
    engine::Ref<engine::Text> interactionDesc;
    engine::Ref<engine::GameObject> handImage;
    engine::Ref<engine::GameObject> crosshair;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::Button> resumeButton;
    engine::Ref<engine::Button> mainMenuButton;
    engine::Ref<game::SettingsPanelManager> settingsPanel;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::Text> leftTrialsText;
};

TouchCanvas BuildTouchCanvas(engine::Scene& scene);

// A panel of the canvas: an object with a translucent backdrop, shown or hidden.
engine::Transform& AddPanel(const char* name, engine::Transform& parent, bool shown);
// A text on a panel.
engine::Text& AddLabel(const char* name, engine::Transform& parent, const char* text);

}  // namespace scenes
