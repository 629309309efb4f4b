/*
 * Builds the touch interface as one canvas: the control rig, then the pause, settings and
 * game-over panels. Each builder adds its objects under the canvas and records the ones to be
 * reached later in a shared TouchCanvas, which BuildTouchCanvas returns at the end. Sibling order
 * decides what is drawn on top, so the order of the calls matters. The settings button is made
 * before the panel it opens, so its switch is handed back and completed once that panel exists.
 * AddPanel and AddLabel also serve the promotion builders.
 */
#include "scenes/TouchCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/player/SettingsPanelManager.h"
#include "scenes/PanelSwitch.h"

namespace scenes {
namespace {

using engine::GameObject;

engine::GameObject& Picture(const char* name, engine::Transform& parent, const char* sprite, bool shown) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::Image>().spriteName = sprite;
    object.SetActive(shown);
    return object;
}

// An on-screen control of the rig that raises a virtual button, with its label.
engine::GameObject& TouchControl(const char* name, engine::Transform& rig, const char* button,
                                 const char* label, bool shown) {
    GameObject& control = Picture(name, rig, "RoundButton", shown);
    control.AddComponent<engine::TouchButton>(button);
    AddLabel("Label", control.transform(), label);
    return control;
}

engine::Button& UiButton(const char* name, engine::Transform& panel, const char* label) {
    GameObject& object = Picture(name, panel, "PanelButton", true);
    AddLabel("Label", object.transform(), label);
    return object.AddComponent<engine::Button>();
}

void BuildRig(engine::Transform& canvas, TouchCanvas& built) {
    GameObject& rig = GameObject::Create("TouchControlsRig", &canvas);
    built.touchControlsRig = &rig;
    GameObject::Create("MoveJoystick", &rig.transform())
        .AddComponent<engine::TouchJoystick>("Horizontal", "Vertical");
    // Each pad is given two axis names, so looking feeds "Mouse X" and "Mouse Y" rather than the
    // movement axes.
    GameObject::Create("LookPad", &rig.transform()).AddComponent<engine::TouchJoystick>("Mouse X", "Mouse Y");
    // The third argument is the virtual button raised and the fourth is the text on screen, and
    // they can differ: "Use" raises "Jump". Controls passed false start hidden, so at first pause
    // is the only one of the four shown.
    built.interactButton = &TouchControl("InteractButton", rig.transform(), "Jump", "Use", false);
    built.dropItemButton = &TouchControl("DropItemButton", rig.transform(), "Drop", "Drop", false);
    built.watchingTVButton = &TouchControl("WatchingTVButton", rig.transform(), "StandUP", "Stand up", false);
    built.pauseButton = &TouchControl("PauseButton", rig.transform(), "Pause", "Pause", true);
    built.interactionDesc = &AddLabel("InteractionDesc", rig.transform(), "");
    built.handImage = &Picture("HandImage", rig.transform(), "HandIcon", false);
    built.crosshair = &Picture("CursorTarget", rig.transform(), "Crosshair", true);
}

engine::Slider& SettingsSlider(const char* name, engine::Transform& panel, float min, float max, bool whole,
                               float value) {
    auto& slider = GameObject::Create(name, &panel).AddComponent<engine::Slider>();
    slider.Configure(min, max, whole, value);
    return slider;
}

// The sliders' ranges: walking from 1 to 3 units per second, looking from 30 to 200 degrees per second in
// whole degrees; they open on the panel's defaults (1.8 and 90) until the panel reads the stored values.
void BuildSettingsPanel(engine::Scene& scene, engine::Transform& canvas, TouchCanvas& built) {
    // Starts shown, unlike the pause and game-over panels, so its manager sits on an active object
    // from the beginning.
    engine::Transform& panel = AddPanel("SettingsPanel", canvas, true);
    panel.gameObject().AddComponent<engine::ScreenOverlay>();
    auto& settings = panel.gameObject().AddComponent<game::SettingsPanelManager>();
    built.settingsPanel = &settings;
    AddLabel("Title", panel, "Settings");
    AddLabel("CharSpeedLabel", panel, "Walking speed");
    settings.charSpeedSlider =
        &SettingsSlider("CharSpeedSlider", panel, 1, 3, false, settings.defaultCharSpeed);
    // Fixed text matching the default of 1.8, not computed from it: a new default needs a new
    // string here, and the same goes for the "90" below.
    settings.charSpeedTextSpot = &AddLabel("CharSpeedText", panel, "1.80");
    AddLabel("RotSensitivityLabel", panel, "Look sensitivity");
    settings.rotSensitivitySlider =
        &SettingsSlider("RotSensitivitySlider", panel, 30, 200, true, settings.defaultRotSensitivity);
    settings.rotSensitivityTxtSpot = &AddLabel("RotSensitivityText", panel, "90");
    // Bound after both sliders have their starting values and both text fields are set, so the
    // values given to Configure cannot reach these handlers.
    if (auto b = scene.Bind(settings, "CharacterSpeedSliderChange")) settings.charSpeedSlider->AddBinding(*b);
    if (auto b = scene.Bind(settings, "CharRotSensitivitySliderChange"))
        settings.rotSensitivitySlider->AddBinding(*b);
    auto& close = UiButton("CloseButton", panel, "Back");
    auto& closer = close.gameObject().AddComponent<PanelSwitch>();
    closer.panel = &panel.gameObject();
    if (auto b = scene.Bind(closer, "HidePanel")) close.AddBinding(*b);
}

// Returns the settings button's switch, which the settings panel (drawn over this one) is wired to.
PanelSwitch& BuildPausePanel(engine::Scene& scene, engine::Transform& canvas, TouchCanvas& built) {
    engine::Transform& panel = AddPanel("PausePanel", canvas, false);
    panel.gameObject().AddComponent<engine::ScreenOverlay>();
    built.pausePanel = &panel.gameObject();
    AddLabel("Title", panel, "Paused");
    // Resume and main menu get no click action here; they are recorded so that the player rig can
    // wire them to its interaction manager.
    built.resumeButton = &UiButton("ResumeButton", panel, "Resume");
    built.mainMenuButton = &UiButton("MainMenuButton", panel, "Main Menu");
    auto& settings = UiButton("SettingsButton", panel, "Settings");
    auto& opener = settings.gameObject().AddComponent<PanelSwitch>();
    // Bound while the opener still has no panel; BuildTouchCanvas fills that in, and must do so
    // before the button is used.
    if (auto b = scene.Bind(opener, "ShowPanel")) settings.AddBinding(*b);
    return opener;
}

}  // namespace

engine::Transform& AddPanel(const char* name, engine::Transform& parent, bool shown) {
    GameObject& panel = GameObject::Create(name, &parent);
    // Black at 60 percent opacity, so what lies behind a panel stays faintly visible.
    panel.AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0.6f};
    panel.SetActive(shown);
    return panel.transform();
}

// Returns the Text, so a caller can keep it to change the words, or take gameObject() from it when
// it needs the object.
engine::Text& AddLabel(const char* name, engine::Transform& parent, const char* text) {
    return GameObject::Create(name, &parent).AddComponent<engine::Text>(text);
}

TouchCanvas BuildTouchCanvas(engine::Scene& scene) {
    TouchCanvas built;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    built.canvas = &canvas;
    BuildRig(canvas.transform(), built);
    // The settings panel opens from the pause panel, so it comes after it: drawn over it, it takes its
    // touches.
    PanelSwitch& settingsOpener = BuildPausePanel(scene, canvas.transform(), built);
    BuildSettingsPanel(scene, canvas.transform(), built);
    // built.settingsPanel is set inside BuildSettingsPanel, so this line has to follow that call.
    settingsOpener.panel = &built.settingsPanel->gameObject();
    engine::Transform& gameOver = AddPanel("GameOverPanel", canvas.transform(), false);
    built.gameOverPanel = &gameOver.gameObject();
    built.leftTrialsText = &AddLabel("LeftTrialsText", gameOver, "Left Trials: 3");
    return built;
}

}  // namespace scenes
