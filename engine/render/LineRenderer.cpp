/*
 * Stores the points of a line behind index checks and derives from them the box that encloses the
 * drawn line.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_COMPONENT(LineRenderer);

// A negative count is clamped to zero first, because converting it to size_t would ask for an
// enormous array.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition index out of bounds!");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.GetPosition index out of bounds!");
        return Vector3::zero;
    }
    return positions_[static_cast<std::size_t>(index)];
}

bool LineRenderer::LocalBounds(Bounds& local, Matrix4x4& toWorld) const {
    if (positions_.empty()) return false;
    Bounds b(positions_[0], Vector3::zero);
    for (const Vector3& p : positions_) b.Encapsulate(p);
    // Pads by the wider end so the line's thickness is covered too: widths 1 and 3 with multiplier
    // 2 expand by 6.
    b.Expand(std::max(startWidth_, endWidth_) * widthMultiplier_);
    local = b;
    // World-space points must not go through the object's transform a second time.
    toWorld = useWorldSpace_ ? Matrix4x4::identity : transform()->localToWorldMatrix();
    return true;
}

}  // namespace engine
