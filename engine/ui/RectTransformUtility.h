#pragma once
// Conversions between screen pixels and rect transforms. A null camera means a screen-space
// overlay canvas, whose world positions are screen pixels.

#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Transform;

class RectTransformUtility {
public:
    // The ray through a screen point: the camera's, or straight into the screen (+z) without one.
    [[nodiscard]] static Ray ScreenPointToRay(const Camera* cam, const Vector2& screenPosition);
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);

    // Where the ray through the screen point meets the rect's plane; false when it runs parallel.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    // The same point in the rect's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    // Inside the rect shrunk by `offset` (left, bottom, right, top).
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                           const Camera* cam = nullptr,
                                                           const Vector4& offset = Vector4::zero);

    // The screen pixel under the rect's centre as its canvas is drawn, in any render mode: where a
    // finger lands to hit the rect. Lays the canvases out first. Without a canvas, the point that
    // an overlay would give.
    [[nodiscard]] static Vector2 RectToScreenPoint(const RectTransform* rect);
    // The camera through which the canvas is seen: none for an overlay (and for a camera-mode
    // canvas without a camera), the main camera for a world-space canvas without its own.
    [[nodiscard]] static Camera* CanvasCamera(const Canvas* canvas);

    // A point in the element's local space moved to the nearest whole screen pixel.
    [[nodiscard]] static Vector2 PixelAdjustPoint(const Vector2& point, const Transform* elementTransform,
                                                  const Canvas* canvas);
    // The rect with its corners on whole screen pixels.
    [[nodiscard]] static Rect PixelAdjustRect(const RectTransform* rectTransform, const Canvas* canvas);
};

}  // namespace engine
