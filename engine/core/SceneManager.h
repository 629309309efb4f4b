#pragma once
// Scenes by build index. A load requested during a frame completes at the start of the next frame (before its
// Start calls); both forms finish the same way, the asynchronous one returns a handle to wait on.
#include <functional>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Adds a scene to the build list (replacing one with the same index).
    static void Register(int buildIndex, std::string name, Builder builder);
    static void LoadScene(int buildIndex);
    static AsyncOperation LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
};

}  // namespace engine
