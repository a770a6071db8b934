/*
 * Records where an object has been as timed world positions, oldest first. Awake and OnDestroy
 * pair its entry in RenderSystem, Step ages and adds points, and the bounds come from those that
 * remain.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ENGINE_COMPONENT(TrailRenderer);

void TrailRenderer::Awake() { RenderSystem::Add(this); }
void TrailRenderer::OnDestroy() { RenderSystem::Remove(this); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("TrailRenderer.GetPosition index out of bounds!");
        return Vector3::zero;
    }
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Step(double now) {
    // With a time of 5, a point added at 10 is still kept at 15 and goes just after.
    std::erase_if(points_, [&](const Point& p) { return now - p.time > static_cast<double>(time_); });
    if (!emitting_) return;
    const Vector3 here = transform()->position();
    // An empty trail takes a point at once, even if the object stands still.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_) {
        points_.push_back({here, now});
    }
}

bool TrailRenderer::LocalBounds(Bounds& local, Matrix4x4& toWorld) const {
    if (points_.empty()) return false;
    Bounds b(points_[0].position, Vector3::zero);
    for (const Point& p : points_) b.Encapsulate(p.position);
    // The ribbon reaches past its points, so the box grows by the wider end.
    b.Expand(std::max(startWidth_, endWidth_) * widthMultiplier_);
    local = b;
    // The points are already in world space; the object's own matrix would move them twice.
    toWorld = Matrix4x4::identity;
    return true;
}

}  // namespace engine
