/*
 * Forwards the static scene calls of game code to the current engine; loads are only queued, so
 * the active scene stays the old one until the request is completed.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/detail/EngineCore.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    Engine::Current().RegisterScene(buildIndex, std::move(name), std::move(builder));
}

void SceneManager::LoadScene(int buildIndex) {
    // Nobody holds this operation; it lets both forms share one queue.
    Engine::Current().core().scenes().Request(buildIndex, AsyncOperation{});
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
    AsyncOperation operation;
    Engine::Current().core().scenes().Request(buildIndex, operation);
    return operation;
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}

int SceneManager::sceneCountInBuildSettings() {
    return Engine::Current().registeredSceneCount();
}

}  // namespace engine
