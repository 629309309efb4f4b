#pragma once
// A chapter's pause panel with the rate-us button, which opens the star pop-up, and the three social-link
// buttons: the services a player reaches from inside a chapter.
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

void BuildPauseServiceButtons(engine::Scene& scene, const engine::Ref<engine::GameObject>& pausePanel);

}  // namespace scenes
