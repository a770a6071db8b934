/*
 * Watches an obstacle's world corners from frame to frame and decides whether it is cut out of the
 * navigation meshes or avoided as a circle. UpdateCarving compares the corners with those of the
 * last frame and of the last cut, builds a new Volume when needed and reports the changed
 * rectangle to the NavigationSystem. carved_ holds the current cut, and while it is set
 * AvoidanceCircle declines, so agents do not treat the obstacle both ways.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Registration.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

ENGINE_COMPONENT(NavMeshObstacle);

namespace {

constexpr int kCircleSides = 12;

// Positive when o, a, b turn from the x axis towards the z axis, zero when they lie on one line.
float Cross2D(const Vector3& o, const Vector3& a, const Vector3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Convex hull of the points on the XZ plane (monotone chain).
std::vector<Vector3> Hull(std::vector<Vector3> points) {
    std::sort(points.begin(), points.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // The lower and upper chains together can push up to twice the number of points.
    std::vector<Vector3> hull(points.size() * 2);
    std::size_t k = 0;
    for (const Vector3& p : points) {
        while (k >= 2 && Cross2D(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // Walks back for the upper chain. The `lower` limit keeps it from popping points of the
    // finished lower chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross2D(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so that repeat is dropped. An upright,
    // axis-aligned box, whose corners coincide in pairs from above, comes out as four points.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// The rect's y axis carries world z.
Rect RectOf(const NavMeshCarve& c) { return Rect::MinMaxRect(c.minX(), c.minZ(), c.maxX(), c.maxZ()); }

Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(Mathf::Min(a.xMin(), b.xMin()), Mathf::Min(a.yMin(), b.yMin()),
                            Mathf::Max(a.xMax(), b.xMax()), Mathf::Max(a.yMax(), b.yMax()));
}

}  // namespace

NavMeshObstacle::~NavMeshObstacle() { NavigationSystem::Get().RemoveObstacle(this); }

void NavMeshObstacle::OnEnable() {
    // Makes the next update skip the comparison with corners seen before the obstacle was
    // disabled.
    fresh_ = true;
    stillFor_ = 0.0f;
    NavigationSystem::Get().AddObstacle(this);
}

void NavMeshObstacle::OnDisable() {
    Uncarve();
    NavigationSystem::Get().RemoveObstacle(this);
}

NavMeshObstacle::Corners NavMeshObstacle::WorldCorners() const {
    Vector3 half = size_ * 0.5f;
    // A capsule is never lower than its own diameter: size (1, 2, 1) gives half extents (0.5, 1,
    // 0.5).
    if (shape_ == NavMeshObstacleShape::Capsule) half = {radius(), Mathf::Max(height() * 0.5f, radius()), radius()};
    Corners out;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local = center_ + Vector3{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                (i & 4) ? half.z : -half.z};
        out[static_cast<std::size_t>(i)] = transform()->TransformPoint(local);
    }
    return out;
}

NavMeshCarve NavMeshObstacle::Volume() const {
    NavMeshCarve carve;
    if (shape_ == NavMeshObstacleShape::Capsule) {
        // Capsules stand upright whatever the object's rotation.
        const Vector3 scale = transform()->lossyScale();
        const Vector3 c = transform()->TransformPoint(center_);
        const float r = radius() * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.z));
        const float halfHeight = Mathf::Max(height() * Mathf::Abs(scale.y) * 0.5f, r);
        // Pushes the corners out so the sides touch the circle instead of cutting into it: with 12
        // sides the factor is 1 / cos(15 degrees), so radius 0.5 becomes about 0.518.
        const float outer = r / Mathf::Cos(Mathf::PI / kCircleSides);  // polygon around the circle
        for (int i = 0; i < kCircleSides; ++i) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kCircleSides;
            carve.footprint.push_back({c.x + Mathf::Cos(a) * outer, c.y, c.z + Mathf::Sin(a) * outer});
        }
        carve.minY = c.y - halfHeight;
        carve.maxY = c.y + halfHeight;
        return carve;
    }
    const Corners corners = WorldCorners();
    carve.footprint = Hull(std::vector<Vector3>(corners.begin(), corners.end()));
    carve.minY = carve.maxY = corners[0].y;
    for (const Vector3& p : corners) {
        carve.minY = Mathf::Min(carve.minY, p.y);
        carve.maxY = Mathf::Max(carve.maxY, p.y);
    }
    return carve;
}

void NavMeshObstacle::Uncarve() {
    if (!carved_) return;
    // The rectangle is read from carved_, so the reset has to follow.
    NavigationSystem::Get().CarveChanged(RectOf(*carved_));
    carved_.reset();
}

void NavMeshObstacle::UpdateCarving(float dt) {
    if (!carving_) {
        Uncarve();
        return;
    }
    const Corners now = WorldCorners();
    const bool wasFresh = fresh_;
    fresh_ = false;
    // An exact comparison of corners, so turning or resizing counts as moving just as shifting
    // does.
    const bool moving = !wasFresh && now != lastSeen_;
    lastSeen_ = now;
    stillFor_ = moving ? 0.0f : stillFor_ + dt;

    if (carved_) {
        float shift = 0.0f;
        // Measured from the last cut rather than the last frame, so slow drift adds up: at 0.03 a
        // frame a threshold of 0.1 is passed on the fourth frame.
        for (std::size_t i = 0; i < now.size(); ++i) shift = Mathf::Max(shift, Vector3::Distance(now[i], carvedAt_[i]));
        if (shift <= carvingMoveThreshold_) return;
        if (carveOnlyStationary_) {
            Uncarve();
            return;
        }
    } else if (carveOnlyStationary_ && !wasFresh && stillFor_ < carvingTimeToStationary_) {
        return;
    }
    NavMeshCarve volume = Volume();
    Rect changed = RectOf(volume);
    // The old place is included so that its tiles are rebuilt and the former hole closes.
    if (carved_) changed = Union(changed, RectOf(*carved_));
    carved_ = std::move(volume);
    carvedAt_ = now;
    NavigationSystem::Get().CarveChanged(changed);
}

bool NavMeshObstacle::AvoidanceCircle(Vector3& centre, float& radiusOut) const {
    if (carved_ || !isActiveAndEnabled()) return false;
    centre = transform()->TransformPoint(center_);
    if (shape_ == NavMeshObstacleShape::Capsule) {
        const Vector3 scale = transform()->lossyScale();
        radiusOut = radius() * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.z));
        return true;
    }
    radiusOut = 0.0f;
    for (const Vector3& p : WorldCorners()) {
        // Height is left out: a unit box turned any way about the vertical gets a radius of about
        // 0.707, the distance to its corners.
        radiusOut = Mathf::Max(radiusOut, Vector3{p.x - centre.x, 0.0f, p.z - centre.z}.magnitude());
    }
    return true;
}

}  // namespace engine
