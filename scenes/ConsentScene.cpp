/*
 * Builds the long-lived services and the consent flow, then hands every widget the flow needs to
 * one ConsentsManager. Two pop-up layouts are made up front under a single canvas, and both start
 * hidden. That canvas is a child of the manager's object, so the two share one lifetime. No click
 * handlers are attached here; the manager gets the buttons and works with them through its fields.
 */
#include "scenes/ConsentScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Text.h"
#include "game/services/AdbomAdsManager.h"
#include "game/services/ConsentManagerIosATT.h"
#include "game/services/ConsentsManager.h"
#include "scenes/GameScenes.h"
#include "scenes/RemoteServices.h"

namespace scenes {
namespace {
// Over every scene's canvas, as the pop-up can open in the main menu too.
constexpr int kPopUpSortingOrder = 90;

engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent.transform());
}
// The text may be left out for labels whose wording is not fixed at build time.
engine::Text& Label(engine::GameObject& parent, const std::string& name, std::string text = "") {
    return Child(parent, name).AddComponent<engine::Text>(std::move(text));
}

// A button with its image on the same object and its label as a child.
struct PopUpButton {
    // Plain pointers that own nothing: the components belong to their game objects.
    engine::Button* button;
    engine::Image* image;
    engine::Text* label;
};
// The label is named after its button, so "PlayNowBtn" gets a child "PlayNowBtnText".
PopUpButton MakeButton(engine::GameObject& parent, const std::string& name, const std::string& text) {
    engine::GameObject& object = Child(parent, name);
    auto& image = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    return {&button, &image, &Label(object, name + "Text", text)};
}

// Fills the manager's fields for the first layout. The accept button's label is not kept, so its
// wording stays as set here unless it is looked up, while the play button's label is handed over.
void BuildNormalStyle(game::ConsentsManager& c, engine::GameObject& canvas) {
    engine::GameObject& panel = Child(canvas, "NormalStylePopUpPanel");
    c._normalStylePopUpPanelObj = panel;
    c._appNameText = Label(panel, "AppNameText");
    c._detailsOneText = Label(panel, "DetailsOneText");
    c._detailsTwoText = Label(panel, "DetailsTwoText");
    const PopUpButton accept = MakeButton(panel, "IacceptBtn", "I accept");
    c._IacceptBtn = accept.button;
    c._IacceptBtnImage = accept.image;
    // Sits under the accept button, so it moves and hides with it.
    c._IacceptCheckmarkObj = Child(accept.button->gameObject(), "IacceptCheckmark");
    const PopUpButton play = MakeButton(panel, "PlayNowBtn", "Play now");
    c._playNowBtn = play.button;
    c._playNowBtnImage = play.image;
    c._playNowText = play.label;
    c._privacyPolicyBtn = MakeButton(panel, "PrivacyPolicyBtn", "Privacy Policy").button;
}

// Uses its own set of manager fields, so the two layouts can exist side by side.
void BuildBomStyle(game::ConsentsManager& c, engine::GameObject& canvas) {
    engine::GameObject& panel = Child(canvas, "BomStylePanel");
    c._bomStylePanelObj = panel;
    c._bomStyleTitleText = Label(panel, "BomStyleTitleText");
    const PopUpButton consent = MakeButton(panel, "BomStyleConsentBtn", "Consent");
    c._bomStyleConsentBtn = consent.button;
    c._bomStyleConsentBtnImage = consent.image;
    c._bomStyleConsentText = consent.label;
    const PopUpButton play = MakeButton(panel, "BomStylePlayNowBtn", "Play now");
    c._bomStylePlayNowBtn = play.button;
    c._bomStylePlayNowBtnImage = play.image;
    c._bomStylePlayNowText = play.label;
    // The policy buttons are a list in this layout; one is added here.
    c._bomStylePpBtnsArray.push_back(MakeButton(panel, "BomStylePpBtn", "Privacy Policy").button);
}
}  // namespace

void BuildConsentScene(engine::Scene& /*scene*/) {
    game::AdbomAdsManager& ads = BuildRemoteServices();
    engine::GameObject& manager = engine::GameObject::Create("ConsentsManager");
    auto& consents = manager.AddComponent<game::ConsentsManager>();
    // The flow leads to the main menu, build index 1.
    consents.nextSceneToLoadIndex = kMainMenuScene.buildIndex;
    consents._iOSAttConsentManager =
        engine::GameObject::Create("ConsentManagerIosATT").AddComponent<game::ConsentManagerIosATT>();
    consents._adbomAdsManager = ads;
    engine::GameObject& canvas = Child(manager, "CustomGdprPopUpCanvas");
    // At 90 the pop-up still lies under the internet pop-up (100) and the debug text (110).
    canvas.AddComponent<engine::Canvas>().sortingOrder = kPopUpSortingOrder;
    canvas.AddComponent<engine::ScreenOverlay>();
    consents._customGdprPopUpCanvasObj = canvas;
    BuildNormalStyle(consents, canvas);
    BuildBomStyle(consents, canvas);
    // Hidden until the ads manager asks for it.
    consents._normalStylePopUpPanelObj->SetActive(false);
    // Each panel is switched off as well as the canvas, so switching on the canvas alone shows
    // neither layout; one has to be chosen too.
    consents._bomStylePanelObj->SetActive(false);
    canvas.SetActive(false);
}

}  // namespace scenes
