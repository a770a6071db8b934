#pragma once
// Queries over every navigation mesh in the world.

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshDataInstance.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshData;
class Object;

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The mesh point nearest to `sourcePosition` no farther than `maxDistance`, over areas in
    // `areaMask`; false (and an empty hit) when there is none.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // A path between the mesh points near both ends; true for complete and partial paths.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);

    // Puts built data into the world for queries and agents.
    static NavMeshDataInstance AddNavMeshData(NavMeshData* data, Object* owner = nullptr);
    static void RemoveNavMeshData(NavMeshDataInstance& instance);
};

}  // namespace engine
