/*
 * Computes the horizontal extent of a carve by scanning its footprint points on each call, so the
 * results follow any change to the footprint.
 */
#include "engine/navigation/NavMeshCarve.h"

#include <limits>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
template <class Pick>
float Extreme(const std::vector<Vector3>& points, float start, Pick pick) {
    float v = start;
    for (const Vector3& p : points) v = pick(v, p);
    return v;
}
// Start value of the scans. An empty footprint keeps it, giving a minimum of +infinity above a
// maximum of -infinity, an inverted range rather than a point at zero.
constexpr float kInf = std::numeric_limits<float>::infinity();
}  // namespace

float NavMeshCarve::minX() const {
    return Extreme(footprint, kInf, [](float v, const Vector3& p) { return Mathf::Min(v, p.x); });
}
float NavMeshCarve::maxX() const {
    return Extreme(footprint, -kInf, [](float v, const Vector3& p) { return Mathf::Max(v, p.x); });
}
float NavMeshCarve::minZ() const {
    return Extreme(footprint, kInf, [](float v, const Vector3& p) { return Mathf::Min(v, p.z); });
}
float NavMeshCarve::maxZ() const {
    return Extreme(footprint, -kInf, [](float v, const Vector3& p) { return Mathf::Max(v, p.z); });
}

}  // namespace engine
