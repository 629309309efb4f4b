/*
 * Builds three hidden pop-ups for the rating manager and, separately, rate-us buttons. The pop-ups
 * hang under the manager's own object and their buttons call its methods by name, so the manager
 * both holds the canvases and answers the clicks. Its _ratingUICanvasObj field doubles as the mark
 * that the work is done, which lets BuildRatingPopUps be called again without making a second set.
 */
#include "scenes/RatingPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/NewRatingManager.h"
#include "game/services/RateUsBtnManager.h"
#include "scenes/ServiceUi.h"

namespace scenes {

namespace {

constexpr int kPopUpSortingOrder = 80;
constexpr int kStars = 5;

// In a run started at the main menu the services are being built with this scene and have no instance yet.
game::NewRatingManager* RatingManager(engine::Scene& scene) {
    if (auto* live = game::NewRatingManager::Instance.get()) return live;
    // Fallback by object name; a null result makes BuildRatingPopUps return without building
    // anything.
    engine::GameObject* object = scene.Find("NewRatingManager");
    return object ? object->GetComponent<game::NewRatingManager>() : nullptr;
}

void BuildStarPopUp(engine::Scene& scene, game::NewRatingManager& manager) {
    engine::GameObject& canvas =
        ServiceCanvas("RatingUICanvas", &manager.gameObject(), kPopUpSortingOrder, true);
    engine::GameObject::Create("RatingTitle", &canvas.transform())
        .AddComponent<engine::Text>("How do you like Norvask 3?");
    // Names and labels count from 1 but the click argument counts from 0: the button "Star3" shows
    // 3 and passes 2, and the images are added in the same order.
    for (int i = 0; i < kStars; ++i) {
        engine::Button& star = ServiceButton(scene, canvas, "Star" + std::to_string(i + 1),
                                             std::to_string(i + 1), &manager, "OnStarBtnClicked", i);
        manager._starsImages.emplace_back(*star.gameObject().GetComponent<engine::Image>());
    }
    ServiceButton(scene, canvas, "SubmitRatingBtn", "Submit", &manager, "OnSubmitRatingBtnClicked");
    ServiceButton(scene, canvas, "NotNowBtn", "Not now", &manager, "OnNotNowBtnClicked");
    manager._ratingUICanvasObj = canvas;
}

// Called twice with the prefixes "" and "Gp", which keep the object names apart, as in
// "BeggingUICanvas" and "GpBeggingUICanvas". Both versions call the same two manager methods.
engine::GameObject& BuildBeggingPopUp(engine::Scene& scene, game::NewRatingManager& manager,
                                      const std::string& prefix) {
    engine::GameObject& canvas =
        ServiceCanvas((prefix + "BeggingUICanvas").c_str(), &manager.gameObject(), kPopUpSortingOrder, true);
    engine::GameObject::Create(prefix + "BeggingText", &canvas.transform())
        .AddComponent<engine::Text>("Enjoying the game? A good rating in the store helps us a lot.");
    ServiceButton(scene, canvas, prefix + "BegRateUsBtn", "Rate us", &manager, "OnBegRateUsBtnClicked");
    ServiceButton(scene, canvas, prefix + "NoBegNowBtn", "No, thanks", &manager, "OnNoBegNowBtnClicked");
    return canvas;
}

}  // namespace

void BuildRatingPopUps(engine::Scene& scene) {
    game::NewRatingManager* manager = RatingManager(scene);
    if (!manager || manager->_ratingUICanvasObj) return;
    BuildStarPopUp(scene, *manager);
    manager->_beggingUICanvasObj = BuildBeggingPopUp(scene, *manager, "");
    manager->_gpBeggingUICanvasObj = BuildBeggingPopUp(scene, *manager, "Gp");
    // A manager made in an earlier scene has already hidden what it had.
    manager->_ratingUICanvasObj->SetActive(false);
    manager->_beggingUICanvasObj->SetActive(false);
    manager->_gpBeggingUICanvasObj->SetActive(false);
}

engine::GameObject& BuildRateUsButton(engine::Scene& scene, engine::GameObject& parent,
                                      game::RateUsBtnActionType action) {
    engine::Button& button = ServiceButton(scene, parent, "RateUsBtn", "Rate us");
    // The button is disabled before its manager component is added, but the object itself stays
    // active, so that component is not switched off with it.
    DisabledUntilChecked(button);
    auto& rateUs = button.gameObject().AddComponent<game::RateUsBtnManager>();
    rateUs._btnActionSettings.actionType = action;
    return button.gameObject();
}

}  // namespace scenes
