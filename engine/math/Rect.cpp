/*
 * Adds the mirrored tests, normalised coordinates and text output to Rect. The mirrored tests
 * first reorder a copy and then use the plain ones.
 */
#include "engine/math/Rect.h"

#include <ostream>

namespace engine {

namespace {

Rect OrderMinMax(const Rect& r) {
    Rect out = r;
    if (out.width < 0.0f) {
        // The edge moves before the sign flips: x 10 with width -4 becomes x 6 with width 4.
        out.x += out.width;
        out.width = -out.width;
    }
    if (out.height < 0.0f) {
        out.y += out.height;
        out.height = -out.height;
    }
    return out;
}

}  // namespace

bool Rect::Contains(const Vector3& point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    return OrderMinMax(*this).Contains(point);
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    // Both rectangles are reordered, since either may have a negative size.
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, const Vector2& n) {
    // On x from 10 with width 4, 0.25 gives 11.
    return {Mathf::Lerp(rect.x, rect.xMax(), n.x), Mathf::Lerp(rect.y, rect.yMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, const Vector2& p) {
    return {Mathf::InverseLerp(rect.x, rect.xMax(), p.x), Mathf::InverseLerp(rect.y, rect.yMax(), p.y)};
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace engine
