/*
 * Turns a scene's triangles into the data of one Detour tile. Bake first checks settings, geometry
 * and grid size, then runs three steps over a shared Stages object: Rasterize marks the walkable
 * cells, Polygonize outlines them as polygons, and ToDetour packs those up. Each step reads what
 * the one before left in Stages, so their order is fixed, and the first failure ends the bake with
 * its reason. Stages frees the intermediate results on each way out; the finished tile belongs to
 * the caller.
 */
#include "engine/navigation/detail/NavMeshBaker.h"

#include <cmath>
#include <memory>
#include <vector>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/detail/StaticGeometry.h"

namespace engine::detail {
namespace {

// Polygons that agents may walk carry this flag; Detour's default filter takes every flagged polygon.
constexpr unsigned short kWalkFlag = 1;
// Detour's own limit: dtCreateNavMeshData refuses polygons with more vertices than this.
constexpr int kVertsPerPoly = 6;
// One tile holds the whole scene; a wider grid than this is a scene far larger than a house (or broken data).
constexpr long kMaxCells = 2048L * 2048L;

// Recast's objects come from its rcAlloc functions and must go back through the matching rcFree
// ones, not through delete.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Every stage of one bake, freed together.
struct Stages {
    // False turns off Recast's logging and timers; failures are reported through Bake's Result
    // instead.
    rcContext context{false};
    rcConfig config{};
    // Each of these five allocations can give null, so Bake tests them all before a stage
    // dereferences one.
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid{rcAllocHeightfield()};
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact{rcAllocCompactHeightfield()};
    std::unique_ptr<rcContourSet, ContourDeleter> contours{rcAllocContourSet()};
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> mesh{rcAllocPolyMesh()};
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail{rcAllocPolyMeshDetail()};
};

rcConfig ConfigFor(const StaticGeometry& g, const NavMeshBuildSettings& s) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.agentSlope;
    // Recast counts in cells here. Height and radius round up, so the agent is never promised room
    // it lacks; climb rounds down, so it never steps higher than set. The defaults give 50 cells
    // of height, 17 of climb (0.35 / 0.02 = 17.5) and 3 of radius.
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    // Areas in cells: at a cell size of 0.1, isolated regions under 64 cells (0.64 square units)
    // are dropped, and those under 400 (4 square units) are merged into a neighbour where
    // possible.
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = kVertsPerPoly;
    c.detailSampleDist = c.cs * 6;
    c.detailSampleMaxError = c.ch;
    rcCalcBounds(g.vertices.data(), g.vertexCount(), c.bmin, c.bmax);
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

// From triangles to the walkable cells of the grid.
bool Rasterize(Stages& st, const StaticGeometry& g) {
    rcConfig& c = st.config;
    if (!rcCreateHeightfield(&st.context, *st.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
        return false;
    // Zero means not walkable, and the marking below sets just the triangles that face up within
    // the slope limit. The others are still rasterised, as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(g.triangleCount()), 0);
    rcMarkWalkableTriangles(&st.context, c.walkableSlopeAngle, g.vertices.data(), g.vertexCount(),
                            g.indices.data(), g.triangleCount(), areas.data());
    if (!rcRasterizeTriangles(&st.context, g.vertices.data(), g.vertexCount(), g.indices.data(), areas.data(),
                              g.triangleCount(), *st.solid, c.walkableClimb))
        return false;
    // This filter goes first: it makes low obstacles such as steps walkable from the floor beside
    // them, and the next two then take away ledges and spots without headroom.
    rcFilterLowHangingWalkableObstacles(&st.context, c.walkableClimb, *st.solid);
    rcFilterLedgeSpans(&st.context, c.walkableHeight, c.walkableClimb, *st.solid);
    rcFilterWalkableLowHeightSpans(&st.context, c.walkableHeight, *st.solid);
    // The compact field holds the open space above the solid spans. Eroding it by the radius lets
    // Detour treat the agent as a point that keeps clear of walls.
    return rcBuildCompactHeightfield(&st.context, c.walkableHeight, c.walkableClimb, *st.solid,
                                     *st.compact) &&
           rcErodeWalkableArea(&st.context, c.walkableRadius, *st.compact);
}

// From walkable cells to polygons.
bool Polygonize(Stages& st) {
    rcConfig& c = st.config;
    // The regions grow from the distance field, so it is built first. The 0 is the border size: a
    // single tile has no neighbours to overlap.
    return rcBuildDistanceField(&st.context, *st.compact) &&
           rcBuildRegions(&st.context, *st.compact, 0, c.minRegionArea, c.mergeRegionArea) &&
           rcBuildContours(&st.context, *st.compact, c.maxSimplificationError, c.maxEdgeLen, *st.contours) &&
           rcBuildPolyMesh(&st.context, *st.contours, c.maxVertsPerPoly, *st.mesh) &&
           rcBuildPolyMeshDetail(&st.context, *st.mesh, *st.compact, c.detailSampleDist,
                                 c.detailSampleMaxError, *st.detail);
}

Result<NavMeshData> ToDetour(Stages& st, const NavMeshBuildSettings& s) {
    rcPolyMesh& m = *st.mesh;
    // Recast leaves the flags at zero, and Detour's default filter would turn away every such
    // polygon.
    for (int i = 0; i < m.npolys; ++i) m.flags[i] = m.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    dtNavMeshCreateParams p{};
    p.verts = m.verts;
    p.vertCount = m.nverts;
    p.polys = m.polys;
    p.polyAreas = m.areas;
    p.polyFlags = m.flags;
    p.polyCount = m.npolys;
    p.nvp = m.nvp;
    p.detailMeshes = st.detail->meshes;
    p.detailVerts = st.detail->verts;
    p.detailVertsCount = st.detail->nverts;
    p.detailTris = st.detail->tris;
    p.detailTriCount = st.detail->ntris;
    // These three are in world units, unlike their namesakes in the config, which are in cells.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    rcVcopy(p.bmin, m.bmin);
    rcVcopy(p.bmax, m.bmax);
    // The vertices are whole cell numbers; Detour needs the cell sizes and bmin to place them in
    // the world.
    p.cs = st.config.cs;
    p.ch = st.config.ch;
    p.buildBvTree = true;
    NavMeshData out;
    // Detour copies what the parameters point at, so the tile outlives Stages.
    if (!dtCreateNavMeshData(&p, &out.data, &out.size)) return Fail("Detour refused the polygons");
    return out;
}

bool SaneSettings(const NavMeshBuildSettings& s) {
    auto positive = [](float v) { return std::isfinite(v) && v > 0; };
    // The cell sizes must be above zero because ConfigFor divides by them. A NaN slope needs no
    // test of its own, as it fails both comparisons.
    return positive(s.cellSize) && positive(s.cellHeight) && positive(s.agentHeight) &&
           std::isfinite(s.agentRadius) && s.agentRadius >= 0 && std::isfinite(s.agentClimb) &&
           s.agentClimb >= 0 && s.agentSlope >= 0 && s.agentSlope < 90;
}

}  // namespace

Result<NavMeshData> NavMeshBaker::Bake(const StaticGeometry& geometry, const NavMeshBuildSettings& settings) {
    if (!SaneSettings(settings)) return Fail("the nav mesh settings are out of range");
    if (geometry.empty()) return Fail("the scene has no static geometry");
    Stages st;
    if (!st.solid || !st.compact || !st.contours || !st.mesh || !st.detail) return Fail("out of memory");
    st.config = ConfigFor(geometry, settings);
    // Recast rounds to whole cells, so an extent under half a cell gives 0: 0.04 at a cell size of
    // 0.1 is 0.4 cells.
    if (st.config.width <= 0 || st.config.height <= 0) return Fail("the geometry has no extent");
    // Tested before the grid is allocated. The limit is on the product: at a cell size of 0.1 it
    // allows a square of 204.8 units a side, or a longer, narrower strip.
    if (static_cast<long>(st.config.width) * st.config.height > kMaxCells)
        return Fail("the geometry spans too wide an area (" + std::to_string(st.config.width) + " x " +
                    std::to_string(st.config.height) + " cells)");
    if (!Rasterize(st, geometry)) return Fail("Recast could not rasterise the geometry");
    if (!Polygonize(st)) return Fail("Recast could not build polygons");
    // Detour would refuse an empty mesh as well, but without saying why.
    if (st.mesh->npolys == 0) return Fail("no surface is walkable");
    return ToDetour(st, settings);
}

}  // namespace engine::detail
