/*
 * Holds a tiled Detour mesh and its query, along with the settings, geometry and grid they came
 * from. Assign replaces everything from finished tiles, while RebuildTiles uses the stored inputs
 * to redo just the tiles that changed areas touch. FindNearest answers point lookups through the
 * query. Each content change raises the version, which tells holders of polygon refs to look
 * again.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <limits>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/navigation/NavMeshFilter.h"
#include "engine/navigation/NavMeshTileBuilder.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

ENGINE_ASSET(NavMeshData);

// FindNearest hands refs out as 32-bit integers and Assign splits those 32 bits, so a Detour built
// with 64-bit refs must not compile here.
static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t));

namespace {

constexpr int kQueryNodes = 2048;

// Smallest number of bits that can index `count` items: 1 gives 0, 5 gives 3, 8 gives 3.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

}  // namespace

void NavMeshData::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMeshData::MeshDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMeshData::NavMeshData() = default;

// The system drops this object while its members are still alive, since they are destroyed only
// after this body.
NavMeshData::~NavMeshData() { NavigationSystem::Get().ForgetData(this); }

bool NavMeshData::hasPolygons() const {
    if (!mesh_) return false;
    const dtNavMesh* m = mesh_.get();
    // The mesh has a slot for each possible tile, and unused slots have no header.
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* tile = m->getTile(i);
        if (tile && tile->header && tile->header->polyCount > 0) return true;
    }
    return false;
}

void NavMeshData::Clear() {
    // The query keeps a raw pointer to the mesh, so it goes first.
    query_.reset();
    mesh_.reset();
    geometry_ = NavMeshGeometry();
    grid_ = NavMeshGrid();
    ++version_;
}

void NavMeshData::Assign(const NavMeshBuildSettings& settings, NavMeshGeometry geometry, const NavMeshGrid& grid,
                         std::vector<NavMeshTile> tiles) {
    query_.reset();
    mesh_.reset();
    settings_ = settings;
    geometry_ = std::move(geometry);
    grid_ = grid;
    // Raised before the early returns, because the old mesh is already gone even when no new one
    // gets built.
    ++version_;
    if (grid.tileCount() == 0) return;

    // Poly refs are 32 bits: tile and polygon indices share 22 of them, the rest tell stale refs apart.
    const int tileBits = BitsFor(grid.tileCount());
    if (tileBits > 12) {
        Debug::LogError("NavMeshData: the area is too large for its tile size");
        return;
    }
    dtNavMeshParams params{};
    params.orig[0] = grid.origin.x;
    params.orig[1] = grid.origin.y;
    params.orig[2] = grid.origin.z;
    params.tileWidth = grid.tileWorldSize;
    params.tileHeight = grid.tileWorldSize;
    params.maxTiles = 1 << tileBits;
    // 100 tiles need 7 bits, which gives 128 tile slots and 15 bits, or 32768 polygons, per tile.
    // The 10 bits left over are the fewest Detour accepts for its stale-ref counter.
    params.maxPolys = 1 << (22 - tileBits);

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&params))) return;
    for (NavMeshTile& tile : tiles) {
        if (!tile.data) continue;
        // Ownership passes only on success; a rejected tile is still freed by its own pointer.
        if (dtStatusSucceed(mesh->addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            tile.data.release();  // the mesh owns it now
        }
    }
    std::unique_ptr<dtNavMeshQuery, MeshDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return;
    // Stored only once both are ready, so a failure leaves neither a mesh nor a query.
    mesh_ = std::move(mesh);
    query_ = std::move(query);
}

bool NavMeshData::RebuildTiles(const std::vector<Rect>& areas, const std::vector<NavMeshCarve>& carves) {
    if (!mesh_) return false;
    // Tiles read a border of voxels around themselves, so neighbours within it change too.
    const float margin = settings_.agentRadius + settings_.voxelSize * 4.0f;
    // Marking first means a tile under several overlapping areas is rebuilt once.
    std::vector<bool> touched(static_cast<std::size_t>(grid_.tileCount()), false);
    bool any = false;
    for (const Rect& r : areas) {
        int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
        if (!grid_.TilesTouching(r.xMin(), r.yMin(), r.xMax(), r.yMax(), margin, x0, z0, x1, z1)) continue;
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) touched[static_cast<std::size_t>(z * grid_.tilesX + x)] = any = true;
        }
    }
    if (!any) return false;
    for (int z = 0; z < grid_.tilesZ; ++z) {
        for (int x = 0; x < grid_.tilesX; ++x) {
            if (!touched[static_cast<std::size_t>(z * grid_.tilesX + x)]) continue;
            // Detour refuses a tile where one already stands, so the old one must go first. If the
            // new build yields no data, the spot stays empty.
            if (const dtTileRef old = mesh_->getTileRefAt(x, z, 0)) mesh_->removeTile(old, nullptr, nullptr);
            NavMeshTile tile = NavMeshTileBuilder::Build(geometry_, settings_, grid_, x, z, carves);
            if (tile.data &&
                dtStatusSucceed(mesh_->addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
                tile.data.release();
            }
        }
    }
    ++version_;
    return true;
}

std::uint32_t NavMeshData::FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask,
                                       Vector3& nearest, float& sqrDistance) const {
    if (!query_) return 0;
    struct Nearest : dtPolyQuery {
        const dtNavMeshQuery* query = nullptr;
        const float* centre = nullptr;
        dtPolyRef best = 0;
        float bestPoint[3] = {0, 0, 0};
        float bestSqr = std::numeric_limits<float>::infinity();
        // Compares plain 3D distance to each polygon. The strict test keeps the first of equally
        // near ones.
        void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
            for (int i = 0; i < count; ++i) {
                float closest[3];
                if (dtStatusFailed(query->closestPointOnPoly(refs[i], centre, closest, nullptr))) continue;
                const float d = dtVdistSqr(closest, centre);
                if (d < bestSqr) {
                    bestSqr = d;
                    best = refs[i];
                    dtVcopy(bestPoint, closest);
                }
            }
        }
    };
    const float centre[3] = {point.x, point.y, point.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    const dtQueryFilter filter = NavMeshFilter(areaMask);
    Nearest search;
    search.query = query_.get();
    search.centre = centre;
    // Detour selects polygons whose bounds overlap the box, so the point found can lie outside it;
    // the squared distance lets the caller judge.
    query_->queryPolygons(centre, extents, &filter, &search);
    // Ref 0 is never a valid polygon, and the output arguments stay untouched in this case.
    if (!search.best) return 0;
    nearest = {search.bestPoint[0], search.bestPoint[1], search.bestPoint[2]};
    sqrDistance = search.bestSqr;
    return search.best;
}

}  // namespace engine
