/*
 * A static front for the one PhysicsWorld: it holds no state and does no geometry itself. The
 * overloads taking a Ray or lacking a hit argument unpack into a main overload, and ray and sphere
 * queries all end in PhysicsWorld::Raycast. That call is steered by its radius and by which of its
 * two output pointers is set: one for a single nearest hit, the other for a list of hits.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers(); }

void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().SetQueriesHitTriggers(hit); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    // Radius 0 asks for a thin ray; the null last argument means no list is collected.
    return PhysicsWorld::Get().Raycast(origin, direction, 0.0f, maxDistance, layerMask, queryTriggerInteraction,
                                       &hitInfo, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    // Receives the hit details, which this overload drops, so the caller learns only whether
    // something was hit.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    return Raycast(ray.origin(), ray.direction(), hitInfo, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction queryTriggerInteraction) {
    return RaycastAll(ray.origin(), ray.direction(), maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            LayerMask layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    std::vector<RaycastHit> hits;
    // The single-hit pointer is null here and the list is given instead. The returned bool is not
    // needed, since an empty vector already says that nothing was hit.
    PhysicsWorld::Get().Raycast(origin, direction, 0.0f, maxDistance, layerMask, queryTriggerInteraction, nullptr,
                                &hits);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction queryTriggerInteraction) {
    std::vector<Collider*> out;
    PhysicsWorld::Get().OverlapSphere(position, radius, layerMask, queryTriggerInteraction, out);
    return out;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, LayerMask layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    // The same world query as Raycast, with the sphere's radius in place of 0, so filtering by
    // layer and trigger setting goes through the same path.
    return PhysicsWorld::Get().Raycast(origin, direction, radius, maxDistance, layerMask, queryTriggerInteraction,
                                       &hitInfo, nullptr);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, LayerMask layerMask,
                         QueryTriggerInteraction queryTriggerInteraction) {
    return SphereCast(ray.origin(), radius, ray.direction(), hitInfo, maxDistance, layerMask, queryTriggerInteraction);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world stores which layers collide while this interface speaks of ignoring, so the flag
    // is inverted here and again in GetIgnoreLayerCollision. Both must change together.
    PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

// Useful after moving transforms when something other than a query has to see the new poses before
// the next step.
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace engine
