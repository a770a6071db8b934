#include "app/autopilot/PathFollower.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace autopilot {

using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 Ground(const Vector3& v) { return {v.x, v.z}; }

// The goal moving this far asks for a new path.
constexpr float kGoalMoved = 0.5f;
// Steps tried round the circle when backing away.
constexpr int kAwaySteps = 16;
// A step whose end lies this much off the mesh, or whose path is this much longer than the step,
// runs into a wall.
constexpr float kOffMesh = 0.3f;
constexpr float kDetour = 1.4f;

float NearestOf(const Vector3& at, const std::vector<Vector3>& points) {
    float best = std::numeric_limits<float>::max();
    for (const Vector3& p : points) best = std::min(best, (Ground(p) - Ground(at)).magnitude());
    return best;
}

float PathLength(const std::vector<Vector3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += (Ground(corners[i]) - Ground(corners[i - 1])).magnitude();
    return length;
}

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

std::optional<Vector3> PathFollower::StepEnd(const Vector3& from, Vector2 direction, float reach) {
    const Vector3 end = from + Vector3(direction.x, 0.0f, direction.y) * reach;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(end, hit, 1.0f, engine::NavMesh::AllAreas)) return std::nullopt;
    if ((Ground(hit.position) - Ground(end)).magnitude() > kOffMesh) return std::nullopt;
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(from, hit.position, engine::NavMesh::AllAreas, path) ||
        PathLength(path.corners()) > reach * kDetour) {
        return std::nullopt;
    }
    return hit.position;
}

Vector2 PathFollower::AwayFrom(const Vector3& from, const std::vector<Vector3>& threats, float reach) {
    Vector2 best = Vector2::zero;
    float bestDistance = NearestOf(from, threats);
    for (int i = 0; i < kAwaySteps; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * engine::Mathf::PI / kAwaySteps;
        const Vector2 step(std::cos(angle), std::sin(angle));
        const auto end = StepEnd(from, step, reach);
        if (!end) continue;
        const float distance = NearestOf(*end, threats);
        if (distance > bestDistance) {
            bestDistance = distance;
            best = step;
        }
    }
    return best;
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
