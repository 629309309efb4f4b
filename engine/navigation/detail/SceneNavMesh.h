#pragma once
// Internal to the navigation module: the Detour nav mesh of one scene and its query object, kept as the
// scene's extension (so it goes with the scene).
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Math.h"

namespace engine::detail {

class SceneNavMesh {
public:
    SceneNavMesh();
    ~SceneNavMesh();
    SceneNavMesh(const SceneNavMesh&) = delete;
    SceneNavMesh& operator=(const SceneNavMesh&) = delete;

    // Takes Detour's tile data (made by dtCreateNavMeshData); none leaves the mesh empty. False if Detour
    // refused the data.
    bool Load(unsigned char* data, int size);
    bool baked() const { return baked_; }
    bool empty() const { return !query_; }

    // The nearest point on the mesh in a box of half size `extents` around `point`.
    bool Nearest(const Vector3& point, const Vector3& extents, dtPolyRef& poly, Vector3& onMesh) const;
    // The corners from `from` to `to` (to the nearest reachable point when `to` cannot be reached).
    bool Path(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;

    // How far from a point the mesh is looked for: agents stand on it, destinations may be a little off.
    static constexpr float kSearchAcross = 2.0f;
    static constexpr float kSearchUp = 4.0f;

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    dtQueryFilter filter_;
    bool baked_ = false;
};

}  // namespace engine::detail
