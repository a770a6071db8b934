#include "app/frontend/PointerMapping.h"

#include <algorithm>

namespace engine {

Vector2 PointerMapping::ToScreen(float windowX, float windowY, int windowWidth, int windowHeight, int screenWidth,
                                 int screenHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return Vector2::zero;
    const float sx = static_cast<float>(screenWidth) / static_cast<float>(windowWidth);
    const float sy = static_cast<float>(screenHeight) / static_cast<float>(windowHeight);
    // A drag that leaves the window keeps reporting; hold it at the screen's edge.
    const float x = std::clamp(windowX * sx, 0.0f, static_cast<float>(screenWidth));
    const float y = std::clamp(static_cast<float>(screenHeight) - windowY * sy, 0.0f, static_cast<float>(screenHeight));
    return {x, y};
}

}  // namespace engine
