/*
 * Moves an agent over a navigation mesh in three steps per frame. BeginStep binds it to a mesh,
 * plans a pending path and sets the desired velocity; Steer turns that into an avoiding velocity
 * and a proposed position; EndStep holds the proposal to the mesh and writes the transform. They
 * must run in that order, since each reads members the one before has set. The Detour corridor
 * holds the polygon path and the position on it, and UpdateCorners derives the next corners and
 * remaining distance from it after planning or moving.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>

#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshFilter.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

ENGINE_COMPONENT(NavMeshAgent);

namespace {

// Used for both the corridor's capacity and the buffer in PlanPath, because setCorridor must not
// get more polygons than init made room for.
constexpr int kMaxPath = 256;
constexpr float kPathOptimizationRangeRadii = 30.0f;
// Measured in agent radii: a radius of 0.5 gathers walls within 6 units.
constexpr float kBoundaryRangeRadii = 12.0f;

// Built on first use and then shared by all agents, so the reference stays good for the whole run.
const dtQueryFilter& Filter() {
    static const dtQueryFilter filter = NavMeshFilter(NavMesh::AllAreas);
    return filter;
}

Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }

// Detour takes points as float pointers. A temporary Floats lives until the end of the full
// expression, so its v may be passed straight into a call but not stored.
struct Floats {
    float v[3];
    explicit Floats(const Vector3& p) : v{p.x, p.y, p.z} {}
};

float Distance2D(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return Mathf::Sqrt(dx * dx + dz * dz);
}

// Compares exactly, because Vector3's tolerant == would miss moves shorter than 1e-5.
bool SamePosition(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The weights are relative to one another: they set how much a candidate velocity is penalized for
// straying from the desired one, changing the current one, passing on a side or nearing a
// collision. horizTime is how many seconds ahead collisions count.
dtObstacleAvoidanceParams AvoidanceParams() {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.5f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 5;
    return p;
}

}  // namespace

NavMeshAgent::NavMeshAgent()
    : corridor_(std::make_unique<dtPathCorridor>()), boundary_(std::make_unique<dtLocalBoundary>()) {
    // Allocates the polygon buffer that reset and setCorridor write to, so it has to come before
    // either.
    corridor_->init(kMaxPath);
}

// Takes this pointer out of the system before the memory goes away.
NavMeshAgent::~NavMeshAgent() { NavigationSystem::Get().RemoveAgent(this); }

void NavMeshAgent::OnEnable() {
    NavigationSystem::Get().AddAgent(this);
    velocity_ = desiredVelocity_ = Vector3::zero;
    synced_ = transform()->position();
    hasSynced_ = true;
    // Set before Place, because a failed Place calls Unbind, which resets the corridor to
    // position_.
    position_ = synced_;
    // Failure is acceptable here: the agent stays unbound and BeginStep tries again later.
    Place(synced_, false);
}

void NavMeshAgent::OnDisable() {
    NavigationSystem::Get().RemoveAgent(this);
    Unbind();
}

// ---------------------------------------------------------------------------------------------
// Binding to the mesh

bool NavMeshAgent::Place(const Vector3& point, bool keepPath) {
    NavigationSystem& system = NavigationSystem::Get();
    Vector3 nearest;
    std::uint32_t ref = 0;
    NavMeshData* data = system.Project(point, NavigationSystem::kProjectHalfExtents, NavMesh::AllAreas, nearest, ref);
    if (!data) {
        Unbind();
        // Remembers which state of the world was searched in vain, so BeginStep does not repeat
        // the search each frame for an agent standing still.
        triedStamp_ = system.worldStamp();
        return false;
    }
    data_ = data;
    // Noted so that CatchUp can tell when the data has changed and the polygon references held
    // here may be stale.
    dataVersion_ = data->version();
    // Shrinks the corridor to the one polygon under the agent. The old route is lost by this,
    // which is why a kept path has to be planned again.
    corridor_->reset(ref, Floats(nearest).v);
    boundary_->reset();
    position_ = nearest;
    cornerCount_ = 0;
    if (!keepPath) {
        hasPath_ = false;
        pathPending_ = false;
        pathStatus_ = NavMeshPathStatus::PathInvalid;
        remaining_ = 0.0f;
    } else if (hasPath_ || pathPending_) {
        pathPending_ = true;  // re-planned from here on the next update
    }
    return true;
}

// Drops everything tied to the mesh but leaves position_ and destination_ as they are. Reference 0
// in the corridor stands for no polygon.
void NavMeshAgent::Unbind() {
    data_ = nullptr;
    hasPath_ = false;
    pathPending_ = false;
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    cornerCount_ = 0;
    remaining_ = 0.0f;
    velocity_ = desiredVelocity_ = Vector3::zero;
    corridor_->reset(0, Floats(position_).v);
    boundary_->reset();
}

// Binds again at the current position when the mesh data has a new version. This can fail and
// leave the agent unbound, so callers check data_ or isOnNavMesh after it, not before.
void NavMeshAgent::CatchUp() {
    if (data_ && data_->version() != dataVersion_) Place(position_, true);
}

bool NavMeshAgent::isOnNavMesh() const { return data_ != nullptr && isActiveAndEnabled(); }

// ---------------------------------------------------------------------------------------------
// Paths

bool NavMeshAgent::SetDestination(const Vector3& target) {
    CatchUp();
    if (!isOnNavMesh()) {
        Debug::LogError("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    Vector3 nearest;
    float sqr = 0.0f;
    if (!Finite(target) ||
        !data_->FindNearest(target, NavigationSystem::kProjectHalfExtents, NavMesh::AllAreas, nearest, sqr)) {
        return false;
    }
    // Stores the point on the mesh, not the raw target. Planning waits for BeginStep, and an
    // existing path stays in use until then.
    destination_ = nearest;
    pathPending_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    CatchUp();
    hasPath_ = false;
    pathPending_ = false;
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    cornerCount_ = 0;
    remaining_ = 0.0f;
    // Keeps the agent's polygon and position but forgets the route beyond them.
    if (data_) corridor_->reset(corridor_->getFirstPoly(), Floats(position_).v);
}

float NavMeshAgent::remainingDistance() const {
    // Infinity while the first path is pending keeps a caller from reading 0 as having arrived. If
    // an older path is still being followed, its distance is returned instead.
    if (!hasPath_) return pathPending_ ? Mathf::Infinity : 0.0f;
    return remaining_;
}

void NavMeshAgent::PlanPath() {
    // Cleared first, so a destination that cannot be planned is tried once and not every frame.
    pathPending_ = false;
    if (!data_) return;
    dtNavMeshQuery* query = data_->query();
    Vector3 end;
    float sqr = 0.0f;
    // The end polygon is looked up again because the mesh may have changed since SetDestination,
    // and only the position was kept.
    const std::uint32_t endRef =
        data_->FindNearest(destination_, NavigationSystem::kProjectHalfExtents, NavMesh::AllAreas, end, sqr);
    dtPolyRef path[kMaxPath];
    int count = 0;
    Floats endPos(end);
    if (!endRef || dtStatusFailed(query->findPath(corridor_->getFirstPoly(), endRef, corridor_->getPos(), endPos.v,
                                                  &Filter(), path, &count, kMaxPath)) ||
        count == 0) {
        hasPath_ = false;
        pathStatus_ = NavMeshPathStatus::PathInvalid;
        cornerCount_ = 0;
        remaining_ = 0.0f;
        corridor_->reset(corridor_->getFirstPoly(), Floats(position_).v);
        return;
    }
    const bool partial = path[count - 1] != endRef;
    // The destination is out of reach, so the target becomes the nearest point on the last polygon
    // of the route.
    if (partial) query->closestPointOnPoly(path[count - 1], endPos.v, endPos.v, nullptr);
    // Replaces the target and the polygon list; the corridor keeps its current position.
    corridor_->setCorridor(endPos.v, path, count);
    hasPath_ = true;
    pathStatus_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    UpdateCorners();
}

void NavMeshAgent::UpdateCorners() {
    cornerCount_ = 0;
    remaining_ = 0.0f;
    if (!data_ || !hasPath_) return;
    dtNavMeshQuery* query = data_->query();
    cornerCount_ = corridor_->findCorners(cornerVerts_.data(), cornerFlags_.data(), cornerPolys_.data(), kMaxCorners,
                                          query, &Filter());
    if (cornerCount_ > 0) {
        // Shortcut the corridor toward what lies beyond the next corner where the way is clear.
        const float* next = &cornerVerts_[static_cast<std::size_t>(Mathf::Min(1, cornerCount_ - 1)) * 3];
        corridor_->optimizePathVisibility(next, radius_ * kPathOptimizationRangeRadii, query, &Filter());
        // The shortcut may have changed the polygon list, so the corners are read again.
        cornerCount_ = corridor_->findCorners(cornerVerts_.data(), cornerFlags_.data(), cornerPolys_.data(),
                                              kMaxCorners, query, &Filter());
    }
    if (cornerCount_ == 0) return;  // at the end
    // Without the end flag the corners stop short of the target and the full length is unknown.
    // Infinity then keeps BeginStep from braking or stopping early.
    if (!(cornerFlags_[static_cast<std::size_t>(cornerCount_ - 1)] & DT_STRAIGHTPATH_END)) {
        remaining_ = Mathf::Infinity;
        return;
    }
    // Adds the legs from the agent through each corner: from the origin by (3, 0, 4) to (3, 0, 10)
    // is 5 + 6 = 11.
    Vector3 from = position_;
    for (int i = 0; i < cornerCount_; ++i) {
        const Vector3 corner = ToVector(&cornerVerts_[static_cast<std::size_t>(i) * 3]);
        remaining_ += Vector3::Distance(from, corner);
        from = corner;
    }
}

// ---------------------------------------------------------------------------------------------
// Direct moves

void NavMeshAgent::WriteTransform() {
    transform()->SetPosition(position_);
    // Reads the position back rather than copying position_. BeginStep compares exactly, so any
    // rounding inside the transform would otherwise look like a move from outside.
    synced_ = transform()->position();
    hasSynced_ = true;
}

void NavMeshAgent::SetUpdatePosition(bool update) {
    // Switched back on, the transform follows the agent rather than the other way round.
    if (update && !updatePosition_) synced_ = transform()->position();
    updatePosition_ = update;
}

void NavMeshAgent::Move(const Vector3& offset) {
    CatchUp();
    if (!isOnNavMesh() || !Finite(offset)) return;
    // Slides along the mesh surface and stops at its edges, so the agent may end short of the
    // requested offset.
    corridor_->movePosition(Floats(position_ + offset).v, data_->query(), &Filter());
    position_ = ToVector(corridor_->getPos());
    if (updatePosition_) WriteTransform();
    UpdateCorners();
}

// Walks across the surface like Move, so a gap in the mesh holds it back; Warp is the way to jump.
void NavMeshAgent::SetNextPosition(const Vector3& position) { Move(position - position_); }

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!isActiveAndEnabled() || !Finite(position)) return false;
    velocity_ = desiredVelocity_ = Vector3::zero;
    if (Place(position, false)) {
        if (updatePosition_) WriteTransform();
        return true;
    }
    // Place has already unbound the agent, which now simply stands at the requested point.
    // BeginStep will not search again until the agent is moved or the meshes change.
    position_ = position;
    if (updatePosition_) WriteTransform();
    return false;
}

// ---------------------------------------------------------------------------------------------
// The frame's step

void NavMeshAgent::BeginStep(long long worldStamp) {
    if (!isActiveAndEnabled()) return;
    const Vector3 seen = transform()->position();
    // A transform that differs from the last synced position was moved by someone else. With
    // updatePosition_ off the transform is not followed, so this stays false.
    const bool moved = updatePosition_ && (!hasSynced_ || !SamePosition(seen, synced_));
    if (moved) {
        synced_ = seen;
        hasSynced_ = true;
    }
    if (!data_) {
        // Off the mesh: try again once it was moved or the world's meshes changed.
        if (!moved && worldStamp == triedStamp_) return;
        if (!Place(updatePosition_ ? seen : position_, false)) return;
    } else {
        CatchUp();
        // An outside move keeps the destination: the path is marked pending and planned from the
        // new place below.
        if (moved && !Place(seen, true)) return;
    }

    // Runs after binding, since the route has to start from the polygon the agent is on now.
    if (pathPending_) PlanPath();

    desiredVelocity_ = Vector3::zero;
    if (!hasPath_ || isStopped_ || cornerCount_ == 0 || remaining_ <= stoppingDistance_) return;
    Vector3 toCorner = ToVector(&cornerVerts_[0]) - position_;
    // Steering is horizontal only; height comes from the mesh in EndStep.
    toCorner.y = 0.0f;
    const float length = toCorner.magnitude();
    if (length <= 1e-6f) return;
    float wanted = speed_;
    if (autoBraking_ && std::isfinite(remaining_)) {
        // The highest speed from which the agent can still stop in the distance left, from v =
        // sqrt(2ad): with acceleration 8 and 1 unit to go it is 4. The early return above
        // guarantees a positive distance.
        wanted = Mathf::Min(wanted, Mathf::Sqrt(2.0f * acceleration_ * (remaining_ - stoppingDistance_)));
    }
    desiredVelocity_ = toCorner * (wanted / length);

    const float range = radius_ * kBoundaryRangeRadii;
    const Floats pos(position_);
    // The nearby walls are gathered again only when their polygons are no longer valid or the
    // agent has moved over a quarter of the range from where they were taken. For a radius of 0.5
    // that is 1.5 units.
    if (!boundary_->isValid(data_->query(), &Filter()) ||
        dtVdist2DSqr(pos.v, boundary_->getCenter()) > (range * 0.25f) * (range * 0.25f)) {
        boundary_->update(corridor_->getFirstPoly(), pos.v, range, data_->query(), &Filter());
    }
}

void NavMeshAgent::Steer(dtObstacleAvoidanceQuery& avoidance, const NavMeshAgent* const* neighbours,
                         int neighbourCount, const Vector3* obstacleCentres, const float* obstacleRadii,
                         int obstacleCount, float dt) {
    Vector3 target = desiredVelocity_;
    const float wanted = target.magnitude();
    // An agent that wants to stand skips avoidance and just brakes, so others have to go round it.
    if (wanted > 0.01f) {
        static const dtObstacleAvoidanceParams params = AvoidanceParams();
        const Floats pos(position_), vel(velocity_), dvel(desiredVelocity_);
        // Clears the circles and segments left from the query's previous use.
        avoidance.reset();
        for (int i = 0; i < neighbourCount; ++i) {
            const NavMeshAgent* n = neighbours[i];
            avoidance.addCircle(Floats(n->position_).v, n->radius_, Floats(n->velocity_).v,
                                Floats(n->desiredVelocity_).v);
        }
        // Obstacles enter as circles with no velocity, so the agent does all of the avoiding.
        const float still[3] = {0.0f, 0.0f, 0.0f};
        for (int i = 0; i < obstacleCount; ++i) {
            avoidance.addCircle(Floats(obstacleCentres[i]).v, obstacleRadii[i], still, still);
        }
        for (int i = 0; i < boundary_->getSegmentCount(); ++i) {
            const float* s = boundary_->getSegment(i);
            if (dtTriArea2D(pos.v, s, s + 3) < 0.0f) continue;  // faces away
            avoidance.addSegment(s, s + 3);
        }
        float chosen[3];
        // wanted is also the top speed for the samples, so avoidance cannot make the agent faster
        // than planned.
        avoidance.sampleVelocityAdaptive(pos.v, radius_, wanted, vel.v, dvel.v, chosen, &params, nullptr);
        target = ToVector(chosen);
        target.y = 0.0f;
    }
    Vector3 change = target - velocity_;
    const float maxChange = acceleration_ * dt;
    // Limits the change rather than the speed: with acceleration 8 and dt 0.02, velocity shifts by
    // at most 0.16 in one step.
    if (change.magnitude() > maxChange) change = change.normalized() * maxChange;
    velocity_ += change;
    // Kept apart from position_, so agents that steer later, before any EndStep, still see this
    // one where the frame began.
    proposed_ = position_ + velocity_ * dt;

    // Never step past the end of the path: land on it and stand.
    if (hasPath_ && cornerCount_ == 1 && (cornerFlags_[0] & DT_STRAIGHTPATH_END)) {
        const Vector3 end = ToVector(&cornerVerts_[0]);
        const Vector3 toEnd = end - position_;
        // The dot product makes sure the agent is heading toward the end, and the lengths are
        // compared without height. With 0.05 left and a step of 0.08, it lands on the end.
        if (Vector3::Dot(velocity_, toEnd) > 0.0f && Distance2D(proposed_, position_) >= Distance2D(end, position_)) {
            proposed_ = end;
            velocity_ = Vector3::zero;
        }
    }
}

void NavMeshAgent::EndStep(float dt) {
    // Needs a bound mesh and the proposal from Steer. The corridor holds the point to the mesh and
    // drops the polygons already passed.
    corridor_->movePosition(Floats(proposed_).v, data_->query(), &Filter());
    position_ = ToVector(corridor_->getPos());
    UpdateCorners();
    if (updatePosition_) WriteTransform();
    if (updateRotation_) {
        const Vector3 heading{velocity_.x, 0.0f, velocity_.z};
        // Below a speed of 0.01 the heading is too short to give a reliable direction, so the
        // agent keeps facing the way it does.
        if (heading.sqrMagnitude() > 1e-4f) {
            Transform* t = transform();
            // Turns gradually: an angularSpeed_ of 120 with dt 0.02 allows 2.4 in this step.
            t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(heading), angularSpeed_ * dt));
        }
    }
}

}  // namespace engine
