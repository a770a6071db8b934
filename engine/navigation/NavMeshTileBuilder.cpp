/*
 * Turns one grid cell into a Detour tile. The cell's triangles are voxelised together with a
 * border of surrounding geometry, filtered by the agent's size, cut by the carves, eroded by the
 * agent radius and then traced into regions, contours, polygons and detail heights, which Detour
 * packs into one block. Each stage reads the result of the one before, so their order is fixed.
 * Every early exit returns a tile that has its coordinates but no data.
 */
#include "engine/navigation/NavMeshTileBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

namespace engine {

// The block comes from Detour's allocator, so it has to go back through dtFree rather than delete.
void NavMeshTileDataDeleter::operator()(unsigned char* data) const { dtFree(data); }

namespace {

// One overload per Recast type, so RecastPtr frees the right way on each early return.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

constexpr float kMaxEdgeLength = 12.0f;       // metres
constexpr float kMaxSimplificationError = 1.3f;  // voxels
constexpr int kMergeRegionArea = 400;         // voxels
constexpr float kDetailSampleDistance = 6.0f;    // voxels
constexpr float kDetailSampleMaxError = 1.0f;    // voxel heights

}  // namespace

NavMeshTile NavMeshTileBuilder::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                      const NavMeshGrid& grid, int tx, int tz, const std::vector<NavMeshCarve>& carves) {
    NavMeshTile tile;
    tile.x = tx;
    tile.z = tz;

    rcConfig cfg{};
    cfg.cs = settings.voxelSize;
    // Has to stay half the voxel size, as NavMeshGrid::Covering places the grid's bottom by the
    // same voxel height.
    cfg.ch = settings.voxelSize * 0.5f;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Height and radius round up and climb rounds down, so the voxel agent is never smaller or
    // more able than the real one. With voxelSize 0.25, height 1.9 becomes 16, climb 0.4 becomes 3
    // and radius 0.6 becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = kMaxSimplificationError;
    // From world area to cells: 2 square metres at voxelSize 0.25 is 32 cells.
    cfg.minRegionArea = static_cast<int>(settings.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = kMergeRegionArea;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Rounded, because the division may land just under a whole number and truncation would then
    // lose a voxel.
    cfg.tileSize = static_cast<int>(std::lround(grid.tileWorldSize / cfg.cs));
    // Erosion and region building near the edge need to see past it, otherwise the tile's edge
    // would be treated like a wall. A radius of 3 gives a border of 6, so a tile of 64 voxels is
    // computed on 76.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * kDetailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * kDetailSampleMaxError;

    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = grid.minX(tx) - border;
    // Shared by all tiles of the grid, so their height steps line up where they meet.
    cfg.bmin[1] = grid.origin.y;
    cfg.bmin[2] = grid.minZ(tz) - border;
    cfg.bmax[0] = grid.minX(tx) + grid.tileWorldSize + border;
    cfg.bmax[1] = grid.top + settings.agentHeight;
    cfg.bmax[2] = grid.minZ(tz) + grid.tileWorldSize + border;

    std::vector<int> touching;
    // Queried with the border included, so geometry of neighbouring cells is taken in as well.
    geometry.TrianglesTouching(cfg.bmin[0], cfg.bmin[2], cfg.bmax[0], cfg.bmax[2], touching);
    if (touching.empty()) return tile;

    rcContext ctx(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return tile;
    }
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(touching.size() * 3);
    areas.reserve(touching.size());
    for (int t : touching) {
        const auto i = static_cast<std::size_t>(t);
        // The copied indices still point into the full vertex array, which is why that whole array
        // is passed to the rasteriser.
        tris.insert(tris.end(), geometry.triangles().begin() + static_cast<std::ptrdiff_t>(i * 3),
                    geometry.triangles().begin() + static_cast<std::ptrdiff_t>(i * 3 + 3));
        areas.push_back(geometry.areas()[i]);
    }
    const int vertexCount = static_cast<int>(geometry.vertices().size() / 3);
    if (!rcRasterizeTriangles(&ctx, geometry.vertices().data(), vertexCount, tris.data(), areas.data(),
                              static_cast<int>(areas.size()), *solid, cfg.walkableClimb)) {
        return tile;
    }
    // This filter makes low steps walkable again, so it runs first; the next two then take away
    // ledges and places without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return tile;
    // The compact form replaces it from here on, so its memory is released before the later stages
    // allocate.
    solid.reset();

    // Carved cells are blocked before erosion, so the hole grows by the agent radius like walls do.
    std::vector<float> poly;
    for (const NavMeshCarve& carve : carves) {
        if (carve.footprint.size() < 3) continue;
        // Tested against the bordered bounds, since a carve just outside the tile can still erode
        // into it.
        if (carve.maxX() < cfg.bmin[0] || carve.minX() > cfg.bmax[0] || carve.maxZ() < cfg.bmin[2] ||
            carve.minZ() > cfg.bmax[2]) {
            continue;
        }
        poly.clear();
        for (const Vector3& p : carve.footprint) poly.insert(poly.end(), {p.x, 0.0f, p.z});
        // The range reaches one agent height below the volume, so floors without headroom under it
        // are blocked too: a volume from 1.5 to 2.5 with an agent of 2 blocks floors from -0.5 to
        // 2.5.
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(carve.footprint.size()),
                             carve.minY - settings.agentHeight, carve.maxY, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return tile;
    // The region step splits the floor along this distance field, so it must come after erosion
    // and before the regions.
    if (!rcBuildDistanceField(&ctx, *chf)) return tile;
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return tile;

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours, RC_CONTOUR_TESS_WALL_EDGES)) {
        return tile;
    }
    if (contours->nconts == 0) return tile;
    RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return tile;
    // Detour indexes vertices with 16 bits and cannot take a tile with this many.
    if (mesh->npolys == 0 || mesh->nverts >= 0xffff) return tile;
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        return tile;
    }
    // Filters test these flags against an area mask, and a polygon left at 0 would match none.
    // Area 0, stored as Recast area 1, gets flag 1.
    for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = NavMeshGeometry::AreaFlag(mesh->areas[i]);

    dtNavMeshCreateParams params{};
    // The parameters only borrow the arrays of mesh and detail, so both have to live until
    // dtCreateNavMeshData returns.
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // The agent's sizes go in as world units here, not as the voxel counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    params.tileX = tx;
    // Detour's tile y is the grid's z.
    params.tileY = tz;
    params.tileLayer = 0;
    // Taken from the mesh because Recast has already removed the border there; cfg's bounds still
    // include it.
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return tile;
    // The tile owns the block from here on and frees it through NavMeshTileDataDeleter.
    tile.data.reset(data);
    tile.size = size;
    return tile;
}

}  // namespace engine
