/*
 * Converts between screen pixels, world space and the local space of rects, for hit testing and
 * pixel snapping. Hit tests run as a chain: the screen point becomes a ray, the ray is cut with
 * the rect's plane, and the hit is taken into local space and compared with the rect's edges.
 * Snapping goes the other way first, from local to screen, rounds there and comes back. With no
 * camera, world x and y are used directly as pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The camera a canvas is seen through, or null for overlay-like canvases.
const Camera* CameraOf(const Canvas* canvas) {
    if (!canvas || canvas->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    // A world-space canvas without a camera gives null here, whereas CanvasCamera falls back to
    // the main camera.
    return canvas->rootCanvas()->worldCamera();
}

}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, const Vector2& screenPosition) {
    if (cam) return cam->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
    // The start depth of -100 sets no limit on what can be hit, since the plane test below accepts
    // negative distances too.
    return Ray({screenPosition.x, screenPosition.y, -100.0f}, Vector3::forward);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
    if (!cam) return {worldPoint.x, worldPoint.y};
    const Vector3 s = cam->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

Camera* RectTransformUtility::CanvasCamera(const Canvas* canvas) {
    if (!canvas || canvas->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    const Canvas* root = canvas->rootCanvas();
    Camera* cam = root ? root->worldCamera() : canvas->worldCamera();
    // Camera mode returns before the main-camera fallback: without a camera of its own, such a
    // canvas is treated like an overlay.
    if (canvas->renderMode() == RenderMode::ScreenSpaceCamera) return cam;
    return cam ? cam : Camera::main();
}

Vector2 RectTransformUtility::RectToScreenPoint(const RectTransform* rect) {
    if (!rect) return Vector2::zero;
    // The corners read below are only current once pending layout has been applied.
    Canvas::ForceUpdateCanvases();
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // The midpoint of two opposite corners is the centre whatever the pivot or rotation; the
    // rect's position would give the pivot instead.
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = rect->GetComponentInParent<Canvas>();
    return WorldToScreenPoint(CanvasCamera(canvas), centre);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    worldPoint = Vector3::zero;
    if (!rect) return false;
    const Ray ray = ScreenPointToRay(cam, screenPoint);
    const Plane plane(rect->rotation() * Vector3::back, rect->position());
    // Unlike a plain plane cast, a rect behind the ray's start still counts: overlay rects may sit
    // anywhere in depth.
    const float denom = Vector3::Dot(ray.direction(), plane.normal);
    // A ray along the plane has no single meeting point, and the division below would blow up;
    // worldPoint stays zero.
    if (std::fabs(denom) < 1e-6f) return false;
    // Solves dot(origin + t * direction, normal) + plane.distance = 0 for t. An overlay ray from z
    // = -100 reaches an unrotated rect at z = 0 with t = 100, and one at z = -150 with t = -50.
    const float distance = -(Vector3::Dot(ray.origin(), plane.normal) + plane.distance) / denom;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* cam, const Vector4& offset) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    const Rect& r = rect->rect();
    // Edges count as inside, and negative offsets enlarge the area. With xMin = -50 and offset.x =
    // 10, hits start at x = -40.
    return local.x >= r.xMin() + offset.x && local.x <= r.xMax() - offset.z && local.y >= r.yMin() + offset.y &&
           local.y <= r.yMax() - offset.w;
}

Vector2 RectTransformUtility::PixelAdjustPoint(const Vector2& point, const Transform* elementTransform,
                                               const Canvas* canvas) {
    if (!elementTransform) return point;
    const Camera* cam = CameraOf(canvas);
    const Vector3 world = elementTransform->TransformPoint({point.x, point.y, 0.0f});
    Vector2 screen = WorldToScreenPoint(cam, world);
    screen = {std::round(screen.x), std::round(screen.y)};
    Vector3 snapped = world;
    if (cam) {
        const auto* rect = dynamic_cast<const RectTransform*>(elementTransform);
        // Under a camera a rounded pixel stands for a whole ray, so the point is found again on
        // the element's own plane. That needs a RectTransform; otherwise the point comes back
        // unsnapped.
        if (!rect || !ScreenPointToWorldPointInRectangle(rect, screen, cam, snapped)) return point;
    } else {
        // Only x and y change and depth is kept: world (10.4, 20.6, 3) becomes (10, 21, 3).
        snapped.x = screen.x;
        snapped.y = screen.y;
    }
    const Vector3 local = elementTransform->InverseTransformPoint(snapped);
    return {local.x, local.y};
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform* rectTransform, const Canvas* canvas) {
    if (!rectTransform) return Rect::zero;
    const Rect& r = rectTransform->rect();
    // Each corner is rounded on its own, so the size can change as well as the place: in an
    // overlay, edges at 10.4 and 20.6 land on 10 and 21, turning a width of 10.2 into 11.
    const Vector2 lo = PixelAdjustPoint(r.min(), rectTransform, canvas);
    const Vector2 hi = PixelAdjustPoint(r.max(), rectTransform, canvas);
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
