#pragma once
// The main menu's service content: the rating prompt's pop-ups (once per run), a canvas "MenuServicesCanvas"
// with a rate-us button opening the store page and the three social-link buttons, and the game services'
// manager, which signs the player in when the menu starts.
namespace engine {
class Scene;
}

namespace scenes {

void BuildMenuServices(engine::Scene& scene);

}  // namespace scenes
