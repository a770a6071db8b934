/*
 * Keeps track of what is out of date in a graphic and rebuilds just that part. Changes set the
 * vertex or material flag or ask LayoutRebuilder for a new layout; Rebuild later clears the flags
 * and hands mesh, material and texture to the canvas renderer. Enabling adds the graphic to the
 * list in UISystem and marks everything dirty, and disabling undoes this. Walks up the parents
 * find the canvas, which decides pixel rounding, and the filters that can refuse a pointer. Fades
 * change only the renderer's tint, so they need no rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Built on the first call and shared, so a change to it shows on every graphic that falls back to
// it.
Material* Graphic::defaultGraphicMaterial() {
    // Engine-owned for the whole run, like the white texture.
    static Material* material = [] {
        auto* m = new Material();
        m->SetName("Default UI Material");
        m->SetShader(Shader::Find("UI/Default"));
        m->SetHiddenFromListings(true);
        return m;
    }();
    return material;
}

void Graphic::SetColor(const Color& value) {
    const Color& c = color_;
    if (c.r == value.r && c.g == value.g && c.b == value.b && c.a == value.a) return;
    color_ = value;
    // The layout is left alone, as a colour does not alter any size.
    SetVerticesDirty();
}

Material* Graphic::material() const { return material_ ? material_ : defaultMaterial(); }

// Null goes back to the default material.
void Graphic::SetMaterial(Material* value) {
    if (material_ == value) return;
    material_ = value;
    SetMaterialDirty();
}

Texture* Graphic::mainTexture() const { return Texture2D::whiteTexture(); }

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        for (Component* component : t->gameObject()->components()) {
            UIBehaviour* ui = UIBehaviour::From(component);
            // The role check is what makes the static cast valid. A disabled canvas is passed over
            // and the search goes on above it.
            if (ui && ui->uiRole() == UIRole::Canvas && ui->isActiveAndEnabled()) return static_cast<Canvas*>(ui);
        }
    }
    return nullptr;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty() { verticesDirty_ = true; }

void Graphic::SetMaterialDirty() { materialDirty_ = true; }

void Graphic::SetLayoutDirty() {
    // Nothing is lost while inactive, because OnEnable marks everything dirty again.
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::Rebuild() {
    if (verticesDirty_) {
        // Cleared before the update, so a change made while the mesh is being built stays marked
        // for the next rebuild.
        verticesDirty_ = false;
        UpdateGeometry();
    }
    if (materialDirty_) {
        materialDirty_ = false;
        UpdateMaterial();
    }
}

void Graphic::GetMeshInCanvasSpace(std::vector<UIVertex>& out) const {
    out = canvasRenderer_.vertices();
    const Canvas* c = canvas();
    const Transform* root = c ? c->rootCanvas()->transform() : nullptr;
    // Read from right to left: own space to world, then world to the root canvas. Without a canvas
    // the points end up in world space.
    const Matrix4x4 toCanvas = root ? root->worldToLocalMatrix() * transform()->localToWorldMatrix()
                                    : transform()->localToWorldMatrix();
    for (UIVertex& v : out) v.position = toCanvas.MultiplyPoint3x4(v.position);
}

void Graphic::UpdateGeometry() {
    VertexHelper vh;
    const RectTransform* rt = rectTransform();
    // A rect with a negative side gets no vertices, while a side of zero still passes. SetMesh
    // runs either way, so an old mesh does not stay on screen.
    if (rt && rt->rect().width >= 0.0f && rt->rect().height >= 0.0f) OnPopulateMesh(vh);
    canvasRenderer_.SetMesh(vh.vertices(), vh.indices());
}

void Graphic::UpdateMaterial() {
    canvasRenderer_.SetMaterial(materialForRendering());
    canvasRenderer_.SetTexture(mainTexture());
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = color_;
    vh.Clear();
    // The corners run bottom left, top left, top right, bottom right as 0 to 3; the two triangles
    // share the diagonal from 0 to 2.
    vh.AddVert(Vector3{r.xMin(), r.yMin(), 0.0f}, c, Vector2{0.0f, 0.0f});
    vh.AddVert(Vector3{r.xMin(), r.yMax(), 0.0f}, c, Vector2{0.0f, 1.0f});
    vh.AddVert(Vector3{r.xMax(), r.yMax(), 0.0f}, c, Vector2{1.0f, 1.0f});
    vh.AddVert(Vector3{r.xMax(), r.yMin(), 0.0f}, c, Vector2{1.0f, 0.0f});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return Rect::zero;
    const Canvas* c = canvas();
    // Rounding needs a screen canvas that asks for it and a usable scale; otherwise the plain rect
    // is returned. PixelAdjustPoint makes the same test, and the two must agree or points and
    // rects would drift apart.
    if (!c || c->renderMode() == RenderMode::WorldSpace || c->scaleFactor() == 0.0f || !c->pixelPerfect()) {
        return rt->rect();
    }
    return RectTransformUtility::PixelAdjustRect(rt, c);
}

Vector2 Graphic::PixelAdjustPoint(const Vector2& point) const {
    const Canvas* c = canvas();
    if (!c || c->renderMode() == RenderMode::WorldSpace || c->scaleFactor() == 0.0f || !c->pixelPerfect()) {
        return point;
    }
    return RectTransformUtility::PixelAdjustPoint(point, transform(), c);
}

// Asks the filters only and does not test whether the point lies inside this graphic's own rect.
bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool stopAtThisObject = false;
        for (Component* c : t->gameObject()->components()) {
            if (c == t) continue;
            if (const auto* canvasHere = dynamic_cast<const Canvas*>(c); canvasHere && canvasHere->overrideSorting()) {
                // Takes effect after the component loop, so the filters on the canvas object
                // itself are still asked.
                stopAtThisObject = true;
            }
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
                if (!group->enabled()) continue;
                // Once a group ignores its parents, the groups above it have no say.
                if (ignoreParentGroups) continue;
                // The group that sets this is still asked below; only groups met after it are
                // skipped. Filters that are not groups go on counting further up.
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stopAtThisObject) break;
    }
    return true;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Starts from the tint now shown, so a new fade takes over smoothly from one that is half
    // done.
    const Color current = canvasRenderer_.GetColor();
    Color goal = target;
    if (!useRGB) goal = {current.r, current.g, current.b, target.a};
    if (!useAlpha) goal.a = current.a;
    // Stopped before the equality check below; otherwise an old fade would go on pulling the tint
    // away from a goal it already meets.
    if (fade_) StopCoroutine(fade_);
    fade_ = {};
    if (current.r == goal.r && current.g == goal.g && current.b == goal.b && current.a == goal.a) return;
    // A coroutine needs an active object to run on, so the goal is set at once here.
    if (duration <= 0.0f || !gameObject() || !gameObject()->activeInHierarchy()) {
        canvasRenderer_.SetColor(goal);
        return;
    }
    fade_ = StartCoroutine(Fade(current, goal, duration, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is dropped, since the last argument keeps the current red, green and blue.
    CrossFadeColor(Color{1.0f, 1.0f, 1.0f, alpha}, duration, ignoreTimeScale, true, false);
}

Routine Graphic::Fade(Color from, Color to, float duration, bool ignoreTimeScale) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // With scaled time a paused game adds nothing, so the fade waits. Steps of 0.4 over a
        // duration of 1 give 0.4, 0.8 and 1.2, and the line after the loop then sets the exact
        // target.
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        canvasRenderer_.SetColor(Color::Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    canvasRenderer_.SetColor(to);
}

void Graphic::OnEnable() {
    UISystem::Get().graphics.Add(this);
    SetAllDirty();
}

void Graphic::OnDisable() {
    UISystem::Get().graphics.Remove(this);
    depth_ = -1;
    canvasRenderer_.Clear();
    verticesDirty_ = true;
    // Called directly because SetLayoutDirty does nothing once the graphic is inactive, and the
    // layout must still close the gap.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnRectTransformDimensionsChange() {
    if (!gameObject()->activeInHierarchy()) return;
    SetVerticesDirty();
    // Sizes set by the layout itself need no new layout pass.
    if (!LayoutRebuilder::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
    // A new parent can bring another canvas and another layout group, so everything is marked.
    if (IsActive()) SetAllDirty();
}

void Graphic::OnCanvasHierarchyChanged() {
    // Another canvas can change the pixel rounding, and with it the mesh.
    if (IsActive()) SetVerticesDirty();
}

}  // namespace engine
