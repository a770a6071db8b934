#pragma once
// A sprite on a canvas: stretched (simple), nine-sliced, tiled, or partly filled along an axis or
// around a centre. Its size preferences come from the sprite; an alpha threshold can make its
// transparent parts let pointers through.

#include "engine/core/Enum.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

class Sprite;

class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    ENGINE_NESTED_ENUM(Type, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3)
    ENGINE_NESTED_ENUM(FillMethod, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4)
    // The values of fillOrigin for each fill method.
    ENGINE_NESTED_ENUM(OriginHorizontal, Left = 0, Right = 1)
    ENGINE_NESTED_ENUM(OriginVertical, Bottom = 0, Top = 1)
    ENGINE_NESTED_ENUM(Origin90, BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3)
    ENGINE_NESTED_ENUM(Origin180, Bottom = 0, Left = 1, Top = 2, Right = 3)
    ENGINE_NESTED_ENUM(Origin360, Bottom = 0, Right = 1, Top = 2, Left = 3)

    [[nodiscard]] Sprite* sprite() const { return sprite_; }
    void SetSprite(Sprite* value);
    // Shown in place of `sprite` while set (a button's pressed look, a swap).
    [[nodiscard]] Sprite* overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(Sprite* value);
    [[nodiscard]] Sprite* activeSprite() const { return overrideSprite(); }

    [[nodiscard]] Type type() const { return type_; }
    void SetType(Type value);
    [[nodiscard]] bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    [[nodiscard]] bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    [[nodiscard]] FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value);
    // 0..1; values outside are clamped.
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);
    [[nodiscard]] bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    [[nodiscard]] int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int value);
    // Scales the sprite's density for sliced and tiled drawing; at least 0.01.
    [[nodiscard]] float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value);
    // Pointer hits need at least this alpha in the sprite (0: any point of the rect hits).
    [[nodiscard]] float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }

    [[nodiscard]] bool hasBorder() const;
    // Sprite pixels per canvas unit.
    [[nodiscard]] float pixelsPerUnit() const;

    [[nodiscard]] Texture* mainTexture() const override;
    // The sprite's own size in canvas units.
    void SetNativeSize() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float minWidth() const override { return 0.0f; }
    [[nodiscard]] float preferredWidth() const override;
    [[nodiscard]] float flexibleWidth() const override { return -1.0f; }
    [[nodiscard]] float minHeight() const override { return 0.0f; }
    [[nodiscard]] float preferredHeight() const override;
    [[nodiscard]] float flexibleHeight() const override { return -1.0f; }
    [[nodiscard]] int layoutPriority() const override { return 0; }

    [[nodiscard]] bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    template <class V>
    void Fields(V& v) {
        MaskableGraphic::Fields(v);
        v("sprite", sprite_);
        v("type", type_);
        v("preserveAspect", preserveAspect_);
        v("fillCenter", fillCenter_);
        v("fillMethod", fillMethod_);
        v("fillAmount", fillAmount_);
        v("fillClockwise", fillClockwise_);
        v("fillOrigin", fillOrigin_);
        v("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier_);
    }
    void OnAfterFieldsRead() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    [[nodiscard]] float multipliedPixelsPerUnit() const { return pixelsPerUnit() * pixelsPerUnitMultiplier_; }
    // The sprite's drawn area in the rect (trimmed margins removed, aspect kept if asked).
    [[nodiscard]] Vector4 DrawingDimensions(bool keepAspect) const;
    // Border in canvas units, fitted to the rect.
    [[nodiscard]] Vector4 AdjustedBorders(Vector4 border, const Rect& adjustedRect) const;
    void GenerateSimple(VertexHelper& vh) const;
    void GenerateSliced(VertexHelper& vh) const;
    void GenerateTiled(VertexHelper& vh) const;
    void GenerateFilled(VertexHelper& vh) const;
    void GenerateRadial(VertexHelper& vh, const Vector4& xy, const Vector4& uv) const;
    // The point in sprite pixels under a point of the rect, through the slicing.
    [[nodiscard]] Vector2 MapToSprite(const Vector2& local, const Rect& rect) const;

    Sprite* sprite_ = nullptr;
    Sprite* overrideSprite_ = nullptr;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1.0f;
    float alphaHitTestMinimumThreshold_ = 0.0f;
};

}  // namespace engine
