/*
 * Maps indices 0 to 2 onto the components and prints them, with one bounds check serving both
 * indexers.
 */
#include "engine/math/Vector3Int.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace engine {

int& Vector3Int::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
}

// The cast only reuses the switch above; returning by value means nothing can be changed through
// it.
int Vector3Int::operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }

std::ostream& operator<<(std::ostream& os, const Vector3Int& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
