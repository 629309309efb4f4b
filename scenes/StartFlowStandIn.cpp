#include "scenes/StartFlowStandIn.h"

#include "engine/core/SceneManager.h"
#include "game/services/EventsSystemManager.h"

namespace scenes {

void StartFlowStandIn::Start() {
    // The start-up initialiser's part: the remote configuration is fetched once per run.
    if (auto* remote = game::EventsSystemManager::instance.get()) remote->StartCheckingForMetaData();
    engine::SceneManager::LoadScene(firstChapterScene);
}

}  // namespace scenes
