#pragma once
// Moves its object over the navigation mesh: paths to a destination, accelerates, brakes, stops
// within the stopping distance, turns toward its motion and keeps clear of other agents. Moved
// once per frame after Update. A transform written by game code sticks: the agent follows it to
// the nearest mesh point on its next update (Warp does the same at once).

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPathStatus.h"

class dtPathCorridor;
class dtLocalBoundary;
class dtObstacleAvoidanceQuery;

namespace engine {

class NavMeshData;

class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    [[nodiscard]] float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Degrees per second.
    [[nodiscard]] float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    [[nodiscard]] float acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration) { acceleration_ = acceleration; }
    [[nodiscard]] float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    // Slow down ahead of the path's end so as to stop there, rather than arrive at full speed.
    [[nodiscard]] bool autoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool autoBraking) { autoBraking_ = autoBraking; }
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    [[nodiscard]] float height() const { return height_; }
    void SetHeight(float height) { height_ = height; }

    // Asks for a path to the mesh point nearest `target` (computed on the agent's next update).
    // False, with an error log, when the agent is not enabled on a mesh; false when the target
    // is nowhere near the mesh.
    bool SetDestination(const Vector3& target);
    [[nodiscard]] const Vector3& destination() const { return destination_; }

    // A stopped agent keeps its path but brakes and stands.
    [[nodiscard]] bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }
    void ResetPath();

    [[nodiscard]] bool pathPending() const { return pathPending_; }
    [[nodiscard]] bool hasPath() const { return hasPath_; }
    [[nodiscard]] NavMeshPathStatus pathStatus() const { return pathStatus_; }
    // Along the path to its end; infinity while it is being computed or too long to know; 0
    // without a path.
    [[nodiscard]] float remainingDistance() const;

    [[nodiscard]] const Vector3& velocity() const { return velocity_; }
    // What the agent steers toward before keeping clear of others and accelerating.
    [[nodiscard]] const Vector3& desiredVelocity() const { return desiredVelocity_; }

    // The simulated position; the transform follows it while updatePosition is set.
    [[nodiscard]] const Vector3& nextPosition() const { return position_; }
    void SetNextPosition(const Vector3& position);
    [[nodiscard]] bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool update);
    [[nodiscard]] bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }

    // Moves by the offset along the mesh surface, keeping the path.
    void Move(const Vector3& offset);
    // Puts the agent at the mesh point nearest `position` and drops its path; false (and off the
    // mesh, standing at `position`) when no mesh point is near.
    bool Warp(const Vector3& position);
    [[nodiscard]] bool isOnNavMesh() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("speed", speed_);
        v("angularSpeed", angularSpeed_);
        v("acceleration", acceleration_);
        v("stoppingDistance", stoppingDistance_);
        v("autoBraking", autoBraking_);
        v("radius", radius_);
        v("height", height_);
    }

private:
    friend class NavigationSystem;
    static constexpr int kMaxCorners = 32;

    // Binds at the mesh point nearest `point`; unbound (path dropped) when there is none.
    bool Place(const Vector3& point, bool keepPath);
    void Unbind();
    // The mesh changed under the agent since it last looked: re-map onto it.
    void CatchUp();
    void PlanPath();
    void UpdateCorners();
    void WriteTransform();

    // One frame, in phases run over all agents in turn.
    void BeginStep(long long worldStamp);
    void Steer(dtObstacleAvoidanceQuery& avoidance, const NavMeshAgent* const* neighbours, int neighbourCount,
               const Vector3* obstacleCentres, const float* obstacleRadii, int obstacleCount, float dt);
    void EndStep(float dt);
    [[nodiscard]] bool active() const { return data_ != nullptr; }

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    float radius_ = 0.5f;
    float height_ = 2.0f;

    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool isStopped_ = false;
    bool hasPath_ = false;
    bool pathPending_ = false;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;

    NavMeshData* data_ = nullptr;   // the mesh it stands on
    int dataVersion_ = 0;
    long long triedStamp_ = -1;     // world stamp of the last failed placement
    std::unique_ptr<dtPathCorridor> corridor_;
    std::unique_ptr<dtLocalBoundary> boundary_;

    Vector3 position_;
    Vector3 velocity_;
    Vector3 desiredVelocity_;
    Vector3 proposed_;              // where this frame's step leads before collisions
    Vector3 destination_;
    Vector3 synced_;                // the transform position last read or written
    bool hasSynced_ = false;
    float remaining_ = 0.0f;

    std::array<float, kMaxCorners * 3> cornerVerts_{};
    std::array<unsigned char, kMaxCorners> cornerFlags_{};
    std::array<std::uint32_t, kMaxCorners> cornerPolys_{};
    int cornerCount_ = 0;
};

}  // namespace engine
