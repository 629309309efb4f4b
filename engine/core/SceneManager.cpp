#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    Engine::Current().RegisterScene(buildIndex, std::move(name), std::move(builder));
}

void SceneManager::LoadScene(int buildIndex) { Engine::Current().RequestSceneLoad(buildIndex, AsyncOperation{}); }

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
    AsyncOperation operation;
    Engine::Current().RequestSceneLoad(buildIndex, operation);
    return operation;
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

int SceneManager::sceneCountInBuildSettings() { return Engine::Current().registeredSceneCount(); }

}  // namespace engine
