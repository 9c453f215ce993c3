/*
 * Triangles are baked into a Detour navigation mesh of a single tile, using Recast for the steps
 * in between. The geometry passes through a voxel grid, a compact grid of walkable ground,
 * regions, outlines, and polygons with height detail, and each stage reads the results of earlier
 * ones, so their order is fixed. MakeConfig turns world units into voxel counts for Recast, while
 * Detour is given the agent's sizes in world units. A failed step returns a null mesh with a
 * reason in `error`.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <vector>

namespace engine::detail {

namespace {

// Polygon flag of walkable ground; queries include polygons that carry it.
constexpr unsigned short WalkableFlag = 1;

// Keeps the first error that Recast reports, so that a failed step can say why.
class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(true) {}
    std::string firstError;

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        // Later errors are ignored, since they may only follow from the first.
        if (category == RC_LOG_ERROR && firstError.empty())
            firstError.assign(message, static_cast<std::size_t>(length));
    }
};

// Frees a Recast object on whichever return leaves BuildNavMesh. The pointer may be null after a
// failed allocation, and the operators do not check, so callers test `pointer` before using them.
template <class T, void (*Free)(T*)>
struct Owned {
    T* pointer;
    explicit Owned(T* p) : pointer(p) {}
    ~Owned() { Free(pointer); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T& operator*() const { return *pointer; }
    T* operator->() const { return pointer; }
};

rcConfig MakeConfig(const NavMeshSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding never makes the agent smaller
    // or a better climber. With 0.5 cells both ways, height 1.8 becomes 4 voxels, radius 0.6
    // becomes 2 and climb 0.9 becomes 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // An area becomes a number of cells by dividing by the area of one cell: at cell size 0.5, an
    // area of 2 gives 8 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    cfg.mergeRegionArea = static_cast<int>(16.0f / (s.cellSize * s.cellSize));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The spacing is six cells, or 0 when that is under 0.9, which turns off the extra height
    // samples inside polygons. Cell size 0.5 gives 3, while 0.1 would give 0.6 and so becomes 0.
    cfg.detailSampleDist = 6 * s.cellSize < 0.9f ? 0 : 6 * s.cellSize;
    cfg.detailSampleMaxError = s.cellHeight;
    return cfg;
}

}  // namespace

// The mesh comes from Detour's allocator and must go back through it, not through delete.
void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavMeshPointer BuildNavMesh(const NavMeshInput& input, const NavMeshSettings& settings, std::string& error) {
    // Recast's first error, if there was one, is appended after a colon. `error` is written only
    // on failure.
    auto fail = [&](const std::string& what, const BuildContext& ctx) {
        error = ctx.firstError.empty() ? what : what + ": " + ctx.firstError;
        return NavMeshPointer();
    };
    BuildContext ctx;
    if (input.Empty()) return fail("there is no geometry to bake", ctx);
    // Written as negated comparisons so that NaN is refused as well as zero and negative sizes.
    // These values are divisors or voxel dimensions further on.
    if (!(settings.cellSize > 0) || !(settings.cellHeight > 0) || !(settings.agentHeight > 0))
        return fail("the cell size, cell height and agent height must be above zero", ctx);

    const float* verts = &input.Vertices().front().x;
    // Recast reads the vertices as a flat run of floats, which works only while Vector3 has no
    // padding.
    static_assert(sizeof(Vector3) == 3 * sizeof(float));
    const int vertexCount = static_cast<int>(input.Vertices().size());
    const int* tris = input.Indices().data();
    const int triangleCount = static_cast<int>(input.TriangleCount());

    rcConfig cfg = MakeConfig(settings);
    // The bounds must be known before the grid size, which fills in the width and height that
    // MakeConfig leaves at zero.
    rcCalcBounds(verts, vertexCount, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // Rasterise the walkable faces into voxels and drop what an agent cannot stand on.
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid.pointer || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the voxel grid could not be made", ctx);
    // Zero means not walkable. The marking step changes only triangles within the slope limit, so
    // steeper ones stay zero but are still rasterised as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertexCount, tris, triangleCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, vertexCount, tris, areas.data(), triangleCount, *solid, cfg.walkableClimb))
        return fail("the geometry could not be rasterised", ctx);
    // This filter can only make spans walkable, and the next two can only take that away. Running
    // it first lets them test the spans it adds.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    // Keep the agent's radius away from walls, then split the ground into regions.
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact.pointer || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return fail("the walkable voxels could not be gathered", ctx);
    // Erosion has to come before the distance field and the regions, because both are computed
    // from the ground that remains walkable.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return fail("the walls could not be widened", ctx);
    if (!rcBuildDistanceField(&ctx, *compact) ||
        !rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("the ground could not be split into regions", ctx);

    // Trace the regions' outlines into polygons, with the ground's height in detail.
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours.pointer || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return fail("the outlines could not be traced", ctx);
    Owned<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
    if (!polys.pointer || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys))
        return fail("the polygons could not be made", ctx);
    // Caught here to give a clear reason; Detour would also refuse a mesh without polygons, but
    // under the message about its size.
    if (polys->npolys == 0) return fail("nothing in the geometry is walkable", ctx);
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail.pointer ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return fail("the ground's height could not be sampled", ctx);

    // Recast leaves the polygon flags at zero, and Detour's default filter passes over polygons
    // without a flag, so ground left unflagged could not be used by queries.
    for (int i = 0; i < polys->npolys; ++i)
        if (polys->areas[i] == RC_WALKABLE_AREA) polys->flags[i] = WalkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the voxel counts of the same names in `cfg`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    // Detour copies what it needs into `data`, so the Recast objects can be freed when this
    // function returns.
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return fail("the mesh is too large for one tile (raise the cell size)", ctx);
    NavMeshPointer mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        return fail("out of memory", ctx);
    }
    // With DT_TILE_FREE_DATA the mesh takes over `data` only if init succeeds. On failure it still
    // belongs to this function and is freed here.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("the mesh data could not be loaded", ctx);
    }
    return mesh;
}

}  // namespace engine::detail
