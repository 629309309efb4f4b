/*
 * Gives a scene its nav mesh and answers position and path queries on the active scene's. Bake
 * gathers the static geometry, digests it with the settings and loads a copy of a registered tile
 * with that digest; without a match, or when that tile does not load, Recast runs. Tile data
 * travels as a raw pointer: SceneNavMesh::Load takes it over whether or not it succeeds, while
 * BakeAhead, which loads nothing, copies it out and frees it.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourAlloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/detail/NavMeshBaker.h"
#include "engine/navigation/detail/SceneNavMesh.h"
#include "engine/navigation/detail/StaticGeometry.h"

namespace engine {
namespace {

// Changes whenever the way from geometry to tile changes in a way the geometry and settings do not show.
constexpr char kBakeFormat[] = "norvask nav mesh 1";

// Built at its first use, so a static initialiser in another source file can call AddBaked before
// this file's own statics are set up.
std::vector<BakedNavMesh>& Baked() {
    static std::vector<BakedNavMesh> meshes;
    return meshes;
}

long recastBakeCount = 0;

// Every number Recast is given: the settings, then the triangles exactly as they go in.
Sha256::Digest DigestOf(const detail::StaticGeometry& g, const NavMeshBuildSettings& s) {
    Sha256 sha;
    sha.Update(kBakeFormat, sizeof kBakeFormat);
    // A setting left out of this list could change and still match a tile baked with its old
    // value.
    const float settings[] = {s.agentRadius, s.agentHeight, s.agentClimb,
                              s.agentSlope,  s.cellSize,    s.cellHeight};
    sha.Update(settings, sizeof settings);
    // The counts fix where vertices end and indices begin: a single box gives 24 floats (8
    // corners) and 36 ints (12 triangles).
    const std::size_t counts[] = {g.vertices.size(), g.indices.size()};
    sha.Update(counts, sizeof counts);
    sha.Update(g.vertices.data(), g.vertices.size() * sizeof(float));
    sha.Update(g.indices.data(), g.indices.size() * sizeof(int));
    return sha.Finish();
}

const BakedNavMesh* FindBaked(const Sha256::Digest& digest) {
    if (digest == Sha256::Digest{}) return nullptr;  // what a failed digest gives
    // The first match wins when a digest was added twice. The pointer goes into the list itself,
    // so it may dangle once AddBaked grows it.
    for (const BakedNavMesh& m : Baked())
        if (m.digest == digest && !m.tile.empty()) return &m;
    return nullptr;
}

// Detour links a tile's polygons inside its data, so each mesh gets a copy of its own.
detail::NavMeshData CopyOf(std::span<const unsigned char> tile) {
    detail::NavMeshData data;
    // This has to come from dtAlloc, since Detour releases a loaded tile with dtFree. If it fails,
    // data stays null, which Bake checks before loading.
    data.data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (!data.data) return data;
    std::memcpy(data.data, tile.data(), tile.size());
    data.size = static_cast<int>(tile.size());
    return data;
}

Result<detail::NavMeshData> RecastBake(const detail::StaticGeometry& geometry) {
    if (!geometry.empty()) ++recastBakeCount;
    return detail::NavMeshBaker::Bake(geometry, NavMesh::settings);
}

}  // namespace

bool NavMesh::Bake(Scene& scene) {
    Engine::Current().System<NavigationSystem>();  // agents made later find the mesh there
    auto& mesh = scene.Extension<detail::SceneNavMesh>();
    const detail::StaticGeometry geometry = detail::StaticGeometry::Of(scene);
    if (const BakedNavMesh* baked = geometry.empty() ? nullptr : FindBaked(DigestOf(geometry, settings))) {
        const detail::NavMeshData copy = CopyOf(baked->tile);
        if (copy.data && mesh.Load(copy.data, copy.size)) return true;
        Log::Error("Nav mesh of scene '" + scene.name() +
                   "' baked ahead could not be loaded; baking it again");
    }
    auto data = RecastBake(geometry);
    // Loading nothing drops the old mesh yet still marks the scene as baked, so MeshOf does not
    // repeat a fruitless bake at each query.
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
    // No dtFree on failure: Load has already released the data.
    if (!mesh.Load(data->data, data->size)) {
        Log::Error("Nav mesh of scene '" + scene.name() + "' could not be loaded into Detour");
        return false;
    }
    return true;
}

bool NavMesh::Bake() {
    return Bake(Engine::Current().activeScene());
}

Result<NavMeshBake> NavMesh::BakeAhead(Scene& scene) {
    const detail::StaticGeometry geometry = detail::StaticGeometry::Of(scene);
    auto data = RecastBake(geometry);
    if (!data) return Fail(data.error());
    NavMeshBake bake;
    bake.digest = DigestOf(geometry, settings);
    bake.tile.assign(data->data, data->data + data->size);
    dtFree(data->data);
    return bake;
}

bool NavMesh::AddBaked(std::span<const BakedNavMesh> meshes) {
    Baked().insert(Baked().end(), meshes.begin(), meshes.end());
    return true;
}

long NavMesh::recastBakes() {
    return recastBakeCount;
}

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) {
    if (!Engine::HasCurrent() || !(maxDistance >= 0) || !std::isfinite(maxDistance)) return false;
    const detail::SceneNavMesh& mesh = NavigationSystem::MeshOf(Engine::Current().activeScene());
    dtPolyRef poly = 0;
    Vector3 found;
    // Nearest searches a box, whose corners lie beyond maxDistance: with 1, a point 0.9 off along
    // both x and z is inside it but about 1.27 away, and is turned down here.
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
