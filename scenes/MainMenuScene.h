#pragma once
// Scene 1, the main menu: its panels, play button and chapter links, the promo elements of the earlier
// chapters, the privacy buttons and the one-time privacy notice, and the start-up initialiser that starts the
// menu's flow on the first visit of a run.
namespace engine {
class Scene;
}

namespace scenes {

void BuildMainMenuScene(engine::Scene& scene);

}  // namespace scenes
