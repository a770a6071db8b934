/*
 * Gives indexed access to the components, with an exception that names a bad index, and text
 * output.
 */
#include "engine/math/Vector2Int.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace engine {

int& Vector2Int::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
    }
}

// The cast only reuses the checked lookup; nothing is written through it.
int Vector2Int::operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

std::ostream& operator<<(std::ostream& os, const Vector2Int& v) { return os << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine
