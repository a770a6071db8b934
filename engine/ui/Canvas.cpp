/*
 * Links a canvas to the enabled canvases above it and fits a screen-space root to the screen or to
 * its camera's view. The links are cached against the engine's hierarchy version, and the getters
 * for render mode, scale and pixel settings read the root's fields through them. Enabling
 * registers the canvas with the UI system, subscribes to screen changes, fits the rect and then
 * notifies the tree below; disabling undoes the registration and subscription and notifies again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/math/Mathf.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

namespace {

// Starts at the parent so a canvas never finds itself. The role test comes before the static_cast,
// which has no check of its own.
Canvas* EnabledCanvasAbove(const Canvas& canvas) {
    for (Transform* t = canvas.transform()->parent(); t; t = t->parent()) {
        for (Component* component : t->gameObject()->components()) {
            UIBehaviour* ui = UIBehaviour::From(component);
            if (ui && ui->uiRole() == UIBehaviour::UIRole::Canvas && ui->isActiveAndEnabled()) {
                return static_cast<Canvas*>(ui);
            }
        }
    }
    return nullptr;
}

// An inactive object ends the walk, so nothing below it is told.
void NotifyTree(Transform* t) {
    if (!t->gameObject()->activeInHierarchy()) return;
    for (UIBehaviour* b : t->gameObject()->GetComponents<UIBehaviour>()) b->OnCanvasHierarchyChanged();
    const auto children = t->children();
    for (Transform* c : children) NotifyTree(c);
}

}  // namespace

void Canvas::RefreshLinks() const {
    const std::uint64_t version = Engine::Get().hierarchyVersion();
    if (linksVersion_ == version) return;
    // The cached root comes from asking the canvas above, which refreshes its own links the same
    // way, so the recursion climbs until a canvas has none above and is its own root.
    above_ = EnabledCanvasAbove(*this);
    linksVersion_ = version;
    root_ = above_ ? above_->rootCanvas() : const_cast<Canvas*>(this);
}

RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->renderMode_ : renderMode_;
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    FitToScreen();
}

int Canvas::effectiveSortingOrder() const {
    // The nearest canvas with override sorting decides. An order of 5 without override under a
    // root of order 2 gives 2; with override it gives 5.
    if (overrideSorting_) return sortingOrder_;
    RefreshLinks();
    const Canvas* above = above_;
    return above ? above->effectiveSortingOrder() : sortingOrder_;
}

bool Canvas::pixelPerfect() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->pixelPerfect_ : pixelPerfect_;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::SetScaleFactor(float value) {
    // FitToScreen divides by the scale, so zero and negative values are ignored and the old scale
    // stays.
    if (value <= 0.0f || value == scaleFactor_) return;
    scaleFactor_ = value;
    FitToScreen();
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->referencePixelsPerUnit_ : referencePixelsPerUnit_;
}

bool Canvas::isRootCanvas() const {
    RefreshLinks();
    return above_ == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    RefreshLinks();
    return root_;
}

Rect Canvas::pixelRect() const {
    if (renderMode() == RenderMode::ScreenSpaceCamera) {
        // Without a camera the rect falls through to the whole screen, as for an overlay.
        if (const Camera* cam = rootCanvas()->worldCamera()) return cam->pixelRect();
    }
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    FitToScreen();
}

void Canvas::SetPlaneDistance(float value) {
    planeDistance_ = value;
    FitToScreen();
}

void Canvas::FitToScreen() {
    // Nested and world-space canvases keep their authored rect. Past this check the canvas is its
    // own root, so its own fields can be read directly.
    if (!gameObject() || !isActiveAndEnabled() || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = RectOf(transform());
    if (!rt) return;
    const Rect pixels = pixelRect();
    const float s = scaleFactor_;
    // With both anchors at one point the size delta is the size itself, and the middle pivot makes
    // the position the centre. A 1920x1080 screen at scale 2 gives a 960x540 rect at (960, 540),
    // scaled by 2.
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::zero);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({pixels.width / s, pixels.height / s});

    Vector3 centre{pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0.0f};
    Quaternion rotation = Quaternion::identity;
    float worldScale = s;
    const Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    if (cam && pixels.height > 0.0f) {
        // Stand in front of the camera, scaled to fill its view exactly at that distance.
        const float distance = Mathf::Clamp(planeDistance_, cam->nearClipPlane(), cam->farClipPlane());
        const Transform* ct = cam->transform();
        centre = ct->position() + ct->forward() * distance;
        rotation = ct->rotation();
        const float viewHeight = cam->orthographic()
                                     ? 2.0f * cam->orthographicSize()
                                     : 2.0f * distance * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        // World height of the view divided by the canvas height in units. An orthographic size of
        // 5 sees 10 world units; with 1080 pixels at scale 2 the canvas is 540 units high, so the
        // scale is 10 / 540, about 0.0185.
        worldScale = viewHeight / (pixels.height / s);
    }
    const Vector3 scale{worldScale, worldScale, worldScale};
    // Each value is compared first so that a canvas already in place is not written again.
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    if (rt->rotation() != rotation) rt->SetRotation(rotation);
    if (rt->position() != centre) rt->SetPosition(centre);
}

void Canvas::FitToScreenIfChanged() {
    // A camera's canvas follows the camera, which may move or change its lens at any time.
    if (renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera()) {
        FitToScreen();
        return;
    }
    const RectTransform* rt = gameObject() ? RectOf(transform()) : nullptr;
    auto key = [&] {
        FitKey k;
        k.hierarchy = Engine::Get().hierarchyVersion();
        // Zero stands for no rect; the rect fields below then keep their defaults, so the key
        // still compares.
        k.transform = rt ? rt->changeVersion() : 0;
        k.screenWidth = Screen::width();
        k.screenHeight = Screen::height();
        k.scaleFactor = scaleFactor_;
        k.renderMode = renderMode_;
        if (rt) {
            k.anchorMin = rt->anchorMin();
            k.anchorMax = rt->anchorMax();
            k.pivot = rt->pivot();
            k.sizeDelta = rt->sizeDelta();
        }
        return k;
    };
    // The flag makes the first call fit even if the default key happens to match.
    if (hasFitted_ && key() == fitted_) return;
    FitToScreen();
    // Taken after the fit, because the fit writes rect values that the key holds. A key taken
    // before would differ on the next call and cause a needless fit.
    fitted_ = key();
    hasFitted_ = true;
}

void Canvas::OnEnable() {
    UISystem::Get().canvases.Add(this);
    // The callback captures this, so OnDisable has to remove it by its token.
    screenToken_ = Screen::changed().Add([this] { FitToScreen(); });
    FitToScreen();
    NotifyHierarchy();
}

void Canvas::OnDisable() {
    UISystem::Get().canvases.Remove(this);
    Screen::changed().Remove(screenToken_);
    screenToken_ = 0;
    NotifyHierarchy();
}

void Canvas::NotifyHierarchy() { NotifyTree(transform()); }

void Canvas::ForceUpdateCanvases() { UISystem::Get().UpdateCanvases(); }

Event<>& Canvas::willRenderCanvases() {
    // One event shared by all canvases, created on the first call.
    static Event<> event;
    return event;
}

const std::vector<UIDrawItem>& Canvas::GetDrawList() { return UISystem::Get().drawList(); }

}  // namespace engine
