#pragma once
// Base of everything drawn on a canvas: colour, pointer targeting and a mesh built on demand.
// Subclasses fill the mesh in OnPopulateMesh; changes mark it dirty and the canvas update rebuilds
// it after LateUpdate (or Rebuild() does now).

#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class Texture;

class Graphic : public UIBehaviour {
public:
    [[nodiscard]] UIRole uiRole() const override { return UIRole::Graphic; }
    // Whether masks above may clip it.
    [[nodiscard]] virtual bool isMaskable() const { return false; }

    // The material of graphics without one ("UI/Default").
    static Material* defaultGraphicMaterial();

    [[nodiscard]] const Color& color() const { return color_; }
    void SetColor(const Color& value);
    // Off: pointers pass through this graphic.
    [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // Shrinks (positive) or grows the hit area: left, bottom, right, top.
    [[nodiscard]] const Vector4& raycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(const Vector4& value) { raycastPadding_ = value; }

    [[nodiscard]] virtual Material* defaultMaterial() const { return defaultGraphicMaterial(); }
    // The set material, else the default one.
    [[nodiscard]] virtual Material* material() const;
    virtual void SetMaterial(Material* value);
    [[nodiscard]] virtual Material* materialForRendering() const { return material(); }
    [[nodiscard]] virtual Texture* mainTexture() const;

    // The nearest active and enabled canvas above (or on) this object.
    [[nodiscard]] Canvas* canvas() const;
    [[nodiscard]] CanvasRenderer& canvasRenderer() { return canvasRenderer_; }
    [[nodiscard]] const CanvasRenderer& canvasRenderer() const { return canvasRenderer_; }
    // Position in the drawing order of all canvases as of the last update; -1 when not drawn.
    [[nodiscard]] int depth() const { return depth_; }

    virtual void SetAllDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    virtual void SetLayoutDirty();
    [[nodiscard]] bool verticesDirty() const { return verticesDirty_; }
    // Rebuilds the mesh and material if they are dirty.
    void Rebuild();
    // The mesh moved into the root canvas's local space, where a canvas draws (and clips) it.
    void GetMeshInCanvasSpace(std::vector<UIVertex>& out) const;

    // The rect, rounded to whole screen pixels on a pixel-perfect canvas.
    [[nodiscard]] Rect GetPixelAdjustedRect() const;
    [[nodiscard]] Vector2 PixelAdjustPoint(const Vector2& point) const;

    // Whether a pointer at the screen point may hit this graphic: every raycast filter on it and
    // above it (canvas groups, masks, alpha tests) must agree, up to a canvas that overrides sorting.
    [[nodiscard]] virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    // Fades the drawn tint (not `color`) to `target`; instant with a zero duration.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    virtual void SetNativeSize() {}

    template <class V>
    void Fields(V& v) {
        v("material", material_);
        v("color", color_);
        v("raycastTarget", raycastTarget_);
        v("raycastPadding", raycastPadding_);
    }

protected:
    // Property setters of graphics: a change redraws and re-lays out.
    template <class T>
    void SetAndRebuild(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetVerticesDirty();
        SetLayoutDirty();
    }

    // Fills the mesh: by default one quad over the pixel-adjusted rect in `color`.
    virtual void OnPopulateMesh(VertexHelper& vh);
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

private:
    friend class UISystem;
    Routine Fade(Color from, Color to, float duration, bool ignoreTimeScale);

    Material* material_ = nullptr;
    Color color_ = Color::white;
    bool raycastTarget_ = true;
    Vector4 raycastPadding_;
    CanvasRenderer canvasRenderer_;
    bool verticesDirty_ = true;
    bool materialDirty_ = true;
    int depth_ = -1;
    Coroutine fade_;
};

}  // namespace engine
