/*
 * Collects the graphics of one canvas that lie under the pointer and appends them, top-most first,
 * to a result list shared with the caller. Raycast works in two passes: the first walks the UI
 * draw list backwards and keeps the graphics that pass the cheap tests and their own Raycast, the
 * second drops those facing away or behind the camera and fills in the results. Both passes use
 * the camera from eventCamera, which may be null; positions are then treated as plain screen
 * pixels.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_COMPONENT(GraphicRaycaster);

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const { return RectTransformUtility::CanvasCamera(canvas()); }

// Only an overlay canvas supplies its own sorting order here; a missing canvas or another render
// mode takes the base class's value.
int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    if (c && c->renderMode() == RenderMode::ScreenSpaceOverlay) return c->effectiveSortingOrder();
    return BaseRaycaster::sortOrderPriority();
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    const Camera* cam = eventCamera();
    const Vector2 position = eventData.position;

    // Outside the camera's view (or the screen) nothing of this canvas is under the pointer.
    Vector2 viewport;
    if (cam) {
        const Vector3 v = cam->ScreenToViewportPoint({position.x, position.y, 0.0f});
        viewport = {v.x, v.y};
    } else {
        viewport = {position.x / static_cast<float>(Screen::width()), position.y / static_cast<float>(Screen::height())};
    }
    if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return;

    // The drawing order lists what is drawn, top-most last, with the canvas each graphic is on.
    std::vector<Graphic*> hits;
    const auto& drawn = UISystem::Get().drawList();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        // The list holds handles, so an entry whose graphic no longer resolves is skipped.
        Graphic* g = it->graphic.Get();
        if (!g || it->canvas.Get() != own || !g->raycastTarget() || g->depth() < 0 || g->canvasRenderer().cull()) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), position, cam, g->raycastPadding())) {
            continue;
        }
        // This compares the depth of the graphic's own position, not of the point under the
        // pointer, with the far plane.
        if (cam && cam->WorldToScreenPoint(g->rectTransform()->position()).z > cam->farClipPlane()) continue;
        if (g->Raycast(position, cam)) hits.push_back(g);
    }

    const Ray ray = RectTransformUtility::ScreenPointToRay(cam, position);
    for (Graphic* g : hits) {
        const Transform* t = g->transform();
        const Vector3 forward = t->forward();
        if (ignoreReversedGraphics_) {
            // Without a camera the viewer is taken to look along +z.
            const Vector3 viewDirection = cam ? cam->transform()->forward() : Vector3::forward;
            if (Vector3::Dot(viewDirection, forward) <= 0.0f) continue;
        }
        float distance = 0.0f;
        if (cam && own->renderMode() != RenderMode::ScreenSpaceOverlay) {
            const float denom = Vector3::Dot(forward, ray.direction());
            if (denom == 0.0f) continue;
            // Intersects the ray with the graphic's plane. With the origin at z 0, the graphic at
            // z 10 and both directions (0, 0, 1), this gives 10 / 1 = 10. A ray parallel to the
            // plane was skipped above, which also avoids dividing by zero.
            distance = Vector3::Dot(forward, t->position() - ray.origin()) / denom;
            if (distance < 0.0f) continue;  // behind the camera
        }
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.distance = distance;
        // Counts entries already in the list, so numbering continues after results that were there
        // before this call.
        r.index = static_cast<float>(resultAppendList.size());
        r.depth = g->depth();
        r.sortingOrder = own->effectiveSortingOrder();
        r.worldPosition = ray.origin() + ray.direction() * distance;
        r.worldNormal = -forward;
        r.screenPosition = position;
        resultAppendList.push_back(r);
    }
}

}  // namespace engine
