#include "app/autopilot/PathFollower.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

namespace autopilot {

using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 Ground(const Vector3& v) { return {v.x, v.z}; }

// The goal moving this far asks for a new path.
constexpr float kGoalMoved = 0.5f;

}  // namespace

void PathFollower::Plan(const Vector3& from, const Vector3& to) {
    engine::NavMeshPath path;
    corners_.clear();
    if (engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path)) corners_ = path.corners();
    // The first corner is where the walker stands.
    next_ = corners_.empty() ? 0 : 1;
    goal_ = to;
    framesSincePlan_ = 0;
}

Vector2 PathFollower::Direction(const Vector3& from, const Vector3& to, float arrive) {
    if (corners_.empty() || (Ground(to) - Ground(goal_)).magnitude() > kGoalMoved ||
        ++framesSincePlan_ >= kReplanFrames) {
        Plan(from, to);
    }
    while (next_ < corners_.size() && (Ground(corners_[next_]) - Ground(from)).magnitude() <= kCornerReached) ++next_;
    // Arrived only with the goal in a straight line: near but behind a wall is not there yet.
    const bool straight = next_ + 1 >= corners_.size();
    if (straight && (Ground(to) - Ground(from)).magnitude() <= arrive) return Vector2::zero;
    const Vector3 toward = next_ + 1 < corners_.size() ? corners_[next_] : to;
    const Vector2 d = Ground(toward) - Ground(from);
    return d.sqrMagnitude() > 0.0f ? d.normalized() : Vector2::zero;
}

}  // namespace autopilot
