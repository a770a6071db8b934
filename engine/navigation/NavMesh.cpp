/*
 * Answers nearest-point and path queries by asking NavigationSystem which mesh lies near the
 * position and then running Detour's query on that mesh. Both ends of a path are looked up in the
 * mesh that holds the start, so a path stays within one data set. Adding and removing meshes
 * passes through to NavigationSystem, with an id as the handle.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshFilter.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

namespace {
// Sizes the polygon buffer on the stack. A longer route comes back cut off, and since its last
// polygon is then not the end polygon it is reported as partial.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxPathCorners = 256;
}  // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    // Written as a negated test so that NaN is turned away along with zero and negative distances.
    if (!(maxDistance > 0.0f)) return false;
    Vector3 nearest;
    std::uint32_t ref = 0;
    NavMeshData* data = NavigationSystem::Get().Project(sourcePosition, {maxDistance, maxDistance, maxDistance},
                                                        areaMask, nearest, ref);
    if (!data) return false;
    const float distance = Vector3::Distance(nearest, sourcePosition);
    // The search box reaches farther at its corners than at its faces: for a distance of 1, up to
    // about 1.73. This trims it to a sphere.
    if (distance > maxDistance) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    data->mesh()->getTileAndPolyByRef(ref, &tile, &poly);
    hit.position = nearest;
    hit.normal = Vector3::up;
    hit.distance = distance;
    // poly stays null if the lookup fails, and the mask is then empty.
    hit.mask = poly ? NavMeshGeometry::AreaFlag(poly->getArea()) : 0;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    // Cleared before anything can fail, so a false return never leaves the corners of an earlier
    // path.
    path.ClearCorners();
    NavigationSystem& system = NavigationSystem::Get();
    Vector3 start, end;
    std::uint32_t startRef = 0;
    NavMeshData* data = system.Project(sourcePosition, NavigationSystem::kProjectHalfExtents, areaMask, start, startRef);
    if (!data) return false;
    float sqr = 0.0f;
    const std::uint32_t endRef = data->FindNearest(targetPosition, NavigationSystem::kProjectHalfExtents, areaMask, end, sqr);
    if (!endRef) return false;

    const dtQueryFilter filter = NavMeshFilter(areaMask);
    dtNavMeshQuery* query = data->query();
    float sp[3] = {start.x, start.y, start.z};
    float ep[3] = {end.x, end.y, end.z};
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    if (dtStatusFailed(query->findPath(startRef, endRef, sp, ep, &filter, polys, &polyCount, kMaxPathPolys)) ||
        polyCount == 0) {
        return false;
    }
    // When the end cannot be reached, Detour still succeeds and returns the route to the closest
    // polygon it found, so the last polygon tells the two cases apart.
    const bool partial = polys[polyCount - 1] != endRef;
    // Pulls the end onto the last polygon reached, as the straight path must finish inside the
    // polygons it is given.
    if (partial) query->closestPointOnPoly(polys[polyCount - 1], ep, ep, nullptr);
    float corners[kMaxPathCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query->findStraightPath(sp, ep, polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                                               kMaxPathCorners))) {
        return false;
    }
    std::vector<Vector3> points;
    for (int i = 0; i < cornerCount; ++i) points.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    path.Set(std::move(points), partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
    return true;
}

NavMeshDataInstance NavMesh::AddNavMeshData(NavMeshData* data, Object* owner) {
    return NavMeshDataInstance{NavigationSystem::Get().AddData(data, owner)};
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance& instance) { instance.Remove(); }

bool NavMeshDataInstance::valid() const { return NavigationSystem::Get().IsInstanceValid(id); }

Object* NavMeshDataInstance::owner() const { return NavigationSystem::Get().InstanceOwner(id); }

void NavMeshDataInstance::Remove() {
    NavigationSystem::Get().RemoveInstance(id);
    // Id 0 keeps this handle from naming the removed instance again.
    id = 0;
}

}  // namespace engine
