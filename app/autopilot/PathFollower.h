#pragma once
// Walks toward a point along the navigation mesh's path, corner by corner, so walls are walked
// around rather than into. The path is asked again when the goal moves or every so many frames.

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace autopilot {

class PathFollower {
public:
    // A corner this close (on the ground) counts as reached.
    static constexpr float kCornerReached = 0.35f;
    static constexpr int kReplanFrames = 15;

    // The ground direction (x, z) from `from` toward the next corner on the way to `to` (the last
    // leg runs to `to` itself, also when it lies off the mesh); the straight line when the mesh has
    // no path; zero once `to` is within `arrive` with no corner left between.
    engine::Vector2 Direction(const engine::Vector3& from, const engine::Vector3& to, float arrive);
    void Forget() { corners_.clear(); }
    // The ground direction of the walkable step of `reach` from `from` that ends furthest from the
    // nearest of `threats` (walls and corners cut the steps that lead into them); zero when no
    // step ends further away than `from` stands.
    // Where a straight walk of `reach` along `direction` (normalised) ends, when the ground is
    // walkable all the way.
    [[nodiscard]] static std::optional<engine::Vector3> StepEnd(const engine::Vector3& from, engine::Vector2 direction,
                                                                float reach);
    [[nodiscard]] static engine::Vector2 AwayFrom(const engine::Vector3& from, const std::vector<engine::Vector3>& threats,
                                                  float reach);
    [[nodiscard]] const std::vector<engine::Vector3>& corners() const { return corners_; }

private:
    void Plan(const engine::Vector3& from, const engine::Vector3& to);

    std::vector<engine::Vector3> corners_;
    std::size_t next_ = 0;
    engine::Vector3 goal_;
    int framesSincePlan_ = 0;
};

// The run is stuck when nothing moves it on (a kill, a pickup, a room change, a page change) for
// `limit` seconds of game time. A death and what follows it (the game-over page, a revive's ad, the
// page a revive or replay returns to) is no page change that moves the run on: after a death only
// a kill, a pickup or a room change counts again, so dying and reviving for ever ends stuck.
class StuckWatch {
public:
    explicit StuckWatch(double limit = 120.0) : limit_(limit) {}
    // A kill, a pickup or a room change.
    void Progress(double now) {
        last_ = now;
        dying_ = false;
    }
    void PageChange(double now) {
        if (!dying_) last_ = now;
    }
    void Died() { dying_ = true; }
    [[nodiscard]] bool Stuck(double now) const { return now - last_ >= limit_; }
    [[nodiscard]] double limit() const { return limit_; }

private:
    double limit_;
    double last_ = 0.0;
    bool dying_ = false;
};

}  // namespace autopilot
