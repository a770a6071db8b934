/*
 * Gives Vector4 its checked indexing, a bounded step toward a target, and printing.
 */
#include "engine/math/Vector4.h"

#include <ostream>
#include <stdexcept>

namespace engine {

float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Vector4 index!");
    }
}

float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 d = target - current;
    const float sqDist = d.sqrMagnitude();
    // Returning here on zero distance keeps the division below from seeing a zero length. A
    // negative step skips the arrival test and moves away from the target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    // With a distance of 10 and a step of 3, this covers three tenths of the gap.
    return current + d / Mathf::Sqrt(sqDist) * maxDistanceDelta;
}

std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine
