#pragma once
// The engine system behind nav meshes and agents. Made by the first agent that is enabled or by NavMesh. It
// bakes a scene's mesh when the scene has loaded and walks the agents in the animation phase of each frame.
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class NavMeshAgent;
class Scene;

namespace detail {
class SceneNavMesh;
}

class NavigationSystem final : public EngineSystem {
public:
    void Animate() override;
    void OnSceneLoaded(Scene& scene) override;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);

    // The scene's mesh, baked first if the scene never had one.
    static detail::SceneNavMesh& MeshOf(Scene& scene);

private:
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine
