#pragma once
// The nav mesh of a scene: where agents can walk. It is baked with Recast from the scene's static walkable
// geometry: the solid colliders with no rigid body, on active objects, that are neither a character
// controller nor part of an object that carries a NavMeshAgent (a moving agent is no wall). The navigation
// system bakes a scene's mesh when the scene has loaded, and on first use for a scene that has none yet
// (objects made at run time); Bake() makes it again now, after geometry was built or changed. A bake whose
// geometry and settings match a mesh the build baked ahead (BakedNavMesh.h) takes that mesh instead of
// running Recast. Queries use the active scene's mesh.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/navigation/BakedNavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class Scene;

class NavMesh {
public:
    static inline NavMeshBuildSettings settings;

    // Bakes the scene's mesh again from its geometry now; false (and the reason logged) when nothing walkable
    // came out of it, in which case the scene has an empty mesh.
    static bool Bake(Scene& scene);
    static bool Bake();  // the active scene
    // What Bake() would make of the scene now, with its digest, for the build to keep; the scene's own mesh
    // is left as it is. An error when nothing walkable comes out of it.
    static Result<NavMeshBake> BakeAhead(Scene& scene);
    // Meshes baked ahead of time, kept for the whole run (their data must live as long). Returns true, so
    // that a static initialiser can add them.
    static bool AddBaked(std::span<const BakedNavMesh> meshes);
    // How many meshes Recast has baked in this run; a mesh taken from those baked ahead is not one.
    static long recastBakes();
    // The nearest point on the mesh within `maxDistance` of `point`.
    static bool SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh);
    // The corners of the shortest walk from `from` to `to` (to the nearest reachable point when `to` cannot
    // be reached); false when either end is off the mesh.
    static bool CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners);
};

}  // namespace engine
