#pragma once
// Mouse positions come in window coordinates (origin top-left, in window points, which may differ
// from the drawing's pixels on scaled displays); touches want engine screen pixels, origin
// bottom-left.

#include "engine/math/Vector2.h"

namespace engine {

class PointerMapping {
public:
    [[nodiscard]] static Vector2 ToScreen(float windowX, float windowY, int windowWidth, int windowHeight,
                                          int screenWidth, int screenHeight);
};

}  // namespace engine
