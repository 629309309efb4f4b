/*
 * Owns one scene's Detour mesh with its query object and answers nearest-point and path queries on
 * them. Load replaces both together, so a query object exists exactly when there is a usable mesh,
 * and without one the queries return false.
 */
#include "engine/navigation/detail/SceneNavMesh.h"

#include <DetourAlloc.h>
#include <DetourStatus.h>

namespace engine::detail {
namespace {

constexpr int kMaxNodes = 4096;
// Sizes a stack array in Path. Detour cuts a longer route at this many polygons, and Path then
// treats it as a partial one.
constexpr int kMaxPolys = 512;
constexpr int kMaxCorners = 256;

}  // namespace

SceneNavMesh::SceneNavMesh() = default;
SceneNavMesh::~SceneNavMesh() = default;

bool SceneNavMesh::Load(unsigned char* data, int size) {
    // Set before anything can fail, so that a scene whose load failed is not baked again at each
    // query.
    baked_ = true;
    // The query points into the mesh, so it goes first.
    query_.reset();
    mesh_.reset();
    if (!data) return true;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // A failed init has not taken the data over. Past this point the mesh owns it, and the
        // early return below frees both.
        dtFree(data);
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kMaxNodes))) return false;
    mesh_ = std::move(mesh);
    query_ = std::move(query);
    return true;
}

bool SceneNavMesh::Nearest(const Vector3& point, const Vector3& extents, dtPolyRef& poly,
                           Vector3& onMesh) const {
    if (!query_) return false;
    float nearest[3];
    poly = 0;
    // Detour reports success even when the box holds no polygon, leaving poly at 0; onMesh is then
    // left untouched.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &extents.x, &filter_, &poly, nearest)) || !poly)
        return false;
    onMesh = Vector3(nearest[0], nearest[1], nearest[2]);
    return true;
}

bool SceneNavMesh::Path(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const {
    corners.clear();
    const Vector3 extents(kSearchAcross, kSearchUp, kSearchAcross);
    dtPolyRef start = 0, end = 0;
    Vector3 a, b;
    if (!Nearest(from, extents, start, a) || !Nearest(to, extents, end, b)) return false;
    dtPolyRef polys[kMaxPolys];
    int polyCount = 0;
    if (dtStatusFailed(query_->findPath(start, end, &a.x, &b.x, &filter_, polys, &polyCount, kMaxPolys)) ||
        polyCount == 0)
        return false;
    // A partial path ends in the polygon nearest to the target: its end is the closest point there.
    Vector3 last = b;
    if (polys[polyCount - 1] != end) query_->closestPointOnPoly(polys[polyCount - 1], &b.x, &last.x, nullptr);
    float points[kMaxCorners * 3];
    int count = 0;
    // Pulls the route taut through the polygons, keeping its start, its turns and its end.
    if (dtStatusFailed(query_->findStraightPath(&a.x, &last.x, polys, polyCount, points, nullptr, nullptr,
                                                &count, kMaxCorners)))
        return false;
    for (int i = 0; i < count; ++i) corners.emplace_back(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
    return !corners.empty();
}

}  // namespace engine::detail
