#pragma once
// The main menu's service content: the rating prompt's pop-ups (once per run), a canvas "MenuServicesCanvas"
// with a rate-us button opening the store page and the three social-link buttons, and the game services'
// manager, which signs the player in when the menu starts. The canvas goes under `parent` (the main panel)
// when given.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

void BuildMenuServices(engine::Scene& scene, engine::GameObject* parent = nullptr);

}  // namespace scenes
