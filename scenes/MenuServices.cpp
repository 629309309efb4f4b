/*
 * Puts together the menu's service content from other builders: the rating pop-ups, a canvas
 * filled with buttons, and a sign-in that hangs on a start event instead of a click.
 */
#include "scenes/MenuServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/services/GameServicesManager.h"
#include "scenes/RatingPanels.h"
#include "scenes/ServiceUi.h"
#include "scenes/SocialButtons.h"
#include "scenes/StartEvent.h"

namespace scenes {

namespace {
// A later visit's copy destroys itself; the first copy's sign-in runs at each menu start.
void BuildGameServices(engine::Scene& scene) {
    auto& made = engine::GameObject::Create("GameServicesManager").AddComponent<game::GameServicesManager>();
    // Read after the component is added: on a later visit this is the earlier copy, and the start
    // event must call that one, not `made`. `made` serves only when no instance is set.
    game::GameServicesManager* live = game::GameServicesManager::instance.get();
    auto& start = engine::GameObject::Create("GameServicesLoginAtStart").AddComponent<StartEvent>();
    if (auto call = scene.Bind(live ? *live : made, "LoginThePlayerAtStart")) start.onStart.push_back(*call);
}
}  // namespace

void BuildMenuServices(engine::Scene& scene, engine::GameObject* parent) {
    BuildRatingPopUps(scene);
    engine::GameObject& canvas = ServiceCanvas("MenuServicesCanvas", parent, 0, false);
    BuildRateUsButton(scene, canvas, game::RateUsBtnActionType::Open_Store_Page);
    BuildSocialButtons(scene, canvas);
    BuildGameServices(scene);
}

}  // namespace scenes
