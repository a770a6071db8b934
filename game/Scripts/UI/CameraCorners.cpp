/*
 * Converts two opposite screen corners to world space once, at construction, so later camera or
 * screen changes do not reach the stored edges; a null camera leaves all four at zero.
 */
#include "game/Scripts/UI/CameraCorners.h"

#include "engine/core/Screen.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace Vornay {

CameraCorners::CameraCorners(const engine::Camera* camera) {
    if (!camera) return;
    const engine::Vector3 lowerLeft = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 upperRight = camera->ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0.0f});
    left_ = lowerLeft.x;
    bottom_ = lowerLeft.y;
    right_ = upperRight.x;
    top_ = upperRight.y;
}

}  // namespace Vornay
