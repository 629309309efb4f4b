/*
 * Appends each loaded scene's index and name in load order.
 */
#include "app/SceneLoadRecorder.h"

#include "engine/core/Scene.h"

namespace app {

void SceneLoadRecorder::OnSceneLoaded(engine::Scene& scene) {
    loads_.push_back({scene.buildIndex(), scene.name()});
}

}  // namespace app
