#pragma once
// Scene 0, where the game starts: the persistent services, the tracking-permission step and the consent flow
// with the game's own consent pop-up, built once for the whole run (it can open in later scenes).
namespace engine {
class Scene;
}

namespace scenes {

void BuildConsentScene(engine::Scene& scene);

}  // namespace scenes
