/*
 * Builds the hint button and the hint pop-up, and stores the pieces in the manager's fields as it
 * goes. The pop-up's two buttons call back into the manager through bindings made by method name.
 */
#include "scenes/HintPanels.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Text.h"
#include "game/chapters/HintsManager.h"
#include "scenes/TouchCanvas.h"

namespace scenes {
namespace {

using engine::GameObject;

engine::Button& PopUpButton(engine::Scene& scene, const char* name, engine::Transform& panel,
                            const char* label, game::HintsManager& manager, const char* method) {
    GameObject& object = GameObject::Create(name, &panel);
    object.AddComponent<engine::Image>().spriteName = "PanelButton";
    AddLabel("Label", object.transform(), label);
    auto& button = object.AddComponent<engine::Button>();
    // The handler is given as a string, so the compiler does not check it. If Bind yields nothing,
    // the button is still built but gets no binding here.
    if (auto b = scene.Bind(manager, method)) button.AddBinding(*b);
    return button;
}

engine::Text& HiddenLabel(const char* name, engine::Transform& panel, const char* text) {
    engine::Text& label = AddLabel(name, panel, text);
    // The label is switched off by itself, so showing the panel does not reveal it; it has to be
    // activated separately.
    label.gameObject().SetActive(false);
    return label;
}

void BuildHintButton(const TouchCanvas& canvas, game::HintsManager& manager) {
    GameObject& button = GameObject::Create("HintButton", &canvas.touchControlsRig->transform());
    button.AddComponent<engine::Image>().spriteName = "RoundButton";
    button.AddComponent<engine::TouchButton>("Hint");
    AddLabel("Label", button.transform(), "Hint");
    button.SetActive(false);
    manager.hintButton = &button;
}

}  // namespace

void BuildHintPanels(engine::Scene& scene, const TouchCanvas& canvas, game::HintsManager& manager,
                     HintPanelOptions options) {
    // The same option sets this flag and picks the unlock button's text below, which keeps the two
    // in agreement.
    manager.activateHintsDirectly = options.hintsAreFree;
    BuildHintButton(canvas, manager);
    engine::Transform& panel = AddPanel("HintPopUpPanel", canvas.canvas->transform(), false);
    panel.gameObject().AddComponent<engine::ScreenOverlay>();
    manager.hintPopUpPanel = &panel.gameObject();
    AddLabel("Title", panel, "Hint");
    manager.hintContentSpot = &HiddenLabel("HintContentSpot", panel, "");
    manager.noInternetErrorMsg =
        &HiddenLabel("NoInternetErrorMsg", panel, "No video right now. Check your internet connection.");
    // Only the wording differs: free or not, the button is bound to the same handler.
    const char* unlock = options.hintsAreFree ? "Show the hint" : "Watch a video to see the hint";
    manager.hintRewardedVidBtn =
        &PopUpButton(scene, "HintRewardedVidBtn", panel, unlock, manager, "OnWatchRewardedAdForHintClicked");
    // The returned button is not kept: the manager gets no field for it, only the call when it is
    // clicked.
    PopUpButton(scene, "CloseHintPanelBtn", panel, "Close", manager, "OnCloseHintPanelBtnClick");
}

}  // namespace scenes
