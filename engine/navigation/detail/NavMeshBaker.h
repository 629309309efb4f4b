#pragma once
// Internal to the navigation module: Recast's way from triangles to a Detour nav mesh, as one solo tile.
#include <string>

#include "engine/core/Result.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine::detail {

class StaticGeometry;

struct NavMeshData {
    unsigned char* data = nullptr;  // Detour's tile data, freed by the nav mesh that takes it
    int size = 0;
};

class NavMeshBaker {
public:
    // The tile data of the walkable surface of the geometry; an error says which stage failed.
    static Result<NavMeshData> Bake(const StaticGeometry& geometry, const NavMeshBuildSettings& settings);
};

}  // namespace engine::detail
