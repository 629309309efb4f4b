#pragma once
// A nav mesh baked ahead of time, by the build, from a scene's static geometry: the digest of the geometry
// and bake settings it was made from, and Detour's tile data. When a scene's mesh is baked (NavMesh::Bake)
// and its geometry and settings have the digest of one of these, it takes a copy of that tile instead of
// running Recast; any other geometry is baked afresh, so a changed scene is never served an old mesh.
#include <span>
#include <vector>

#include "engine/crypto/Sha256.h"

namespace engine {

struct BakedNavMesh {
    Sha256::Digest digest{};
    std::span<const unsigned char> tile;  // data that lives as long as the process
};

// What the build's bake makes of one scene.
struct NavMeshBake {
    Sha256::Digest digest{};
    std::vector<unsigned char> tile;
};

}  // namespace engine
