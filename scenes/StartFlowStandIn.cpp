#include "scenes/StartFlowStandIn.h"

#include "engine/core/SceneManager.h"

namespace scenes {

void StartFlowStandIn::Start() {
    engine::SceneManager::LoadScene(firstChapterScene);
}

}  // namespace scenes
