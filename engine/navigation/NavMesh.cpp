#include "engine/navigation/NavMesh.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/detail/NavMeshBaker.h"
#include "engine/navigation/detail/SceneNavMesh.h"
#include "engine/navigation/detail/StaticGeometry.h"

namespace engine {

bool NavMesh::Bake(Scene& scene) {
    Engine::Current().System<NavigationSystem>();  // agents made later find the mesh there
    auto& mesh = scene.Extension<detail::SceneNavMesh>();
    const detail::StaticGeometry geometry = detail::StaticGeometry::Of(scene);
    auto data = detail::NavMeshBaker::Bake(geometry, settings);
    if (!data) {
        (void)mesh.Load(nullptr, 0);
        const std::string text = "Nav mesh of scene '" + scene.name() + "' is empty: " + data.error();
        // Menus and other scenes without a floor have no mesh by design; anything else is worth a warning.
        if (geometry.empty())
            Log::Info(text);
        else
            Log::Warning(text);
        return false;
    }
    if (!mesh.Load(data->data, data->size)) {
        Log::Error("Nav mesh of scene '" + scene.name() + "' could not be loaded into Detour");
        return false;
    }
    return true;
}

bool NavMesh::Bake() {
    return Bake(Engine::Current().activeScene());
}

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) {
    if (!Engine::HasCurrent() || !(maxDistance >= 0) || !std::isfinite(maxDistance)) return false;
    const detail::SceneNavMesh& mesh = NavigationSystem::MeshOf(Engine::Current().activeScene());
    dtPolyRef poly = 0;
    Vector3 found;
    if (!mesh.Nearest(point, Vector3(maxDistance), poly, found) || glm::distance(found, point) > maxDistance)
        return false;
    onMesh = found;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) {
    corners.clear();
    if (!Engine::HasCurrent()) return false;
    return NavigationSystem::MeshOf(Engine::Current().activeScene()).Path(from, to, corners);
}

}  // namespace engine
