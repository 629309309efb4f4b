/*
 * Keeps the list of enabled agents and walks them once a frame, and sees that a scene has been
 * baked before its mesh is used. The list holds plain pointers, which agents take out again in
 * OnDisable and in their destructor.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/detail/SceneNavMesh.h"

namespace engine {

void NavigationSystem::Animate() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    // Agents do not call game code while they walk, so the list cannot change under this loop.
    for (NavMeshAgent* agent : agents_) agent->Advance(dt);
}

void NavigationSystem::OnSceneLoaded(Scene& scene) {
    (void)NavMesh::Bake(scene);
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
}

detail::SceneNavMesh& NavigationSystem::MeshOf(Scene& scene) {
    auto& mesh = scene.Extension<detail::SceneNavMesh>();
    // A failed bake also sets baked(), so this runs once per scene. Bake fetches the extension
    // itself; calling MeshOf from there would recurse.
    if (!mesh.baked()) (void)NavMesh::Bake(scene);
    return mesh;
}

}  // namespace engine
