#pragma once
// A nine-sliced sprite that fills partly in one of four directions while its corners stay whole:
// progress bars that keep their rounded ends. The mesh is a pure function of the rect, the
// sprite's metrics and the fill settings (BuildMesh), so it can be checked without a canvas.

#include <array>

#include "engine/core/Enum.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

namespace Vornay {

class SlicedFilledImage : public engine::MaskableGraphic,
                          public engine::ILayoutElement,
                          public engine::ICanvasRaycastFilter {
public:
    ENGINE_NESTED_ENUM(FillDirection, Right = 0, Left = 1, Up = 2, Down = 3)

    // Everything the mesh depends on. Lengths in canvas units unless named pixels.
    struct MeshInput {
        engine::Rect rect;                // the pixel-adjusted rect
        engine::Vector2 rectSize;         // the rect transform's own size (border fitting)
        engine::Vector4 outerUV{0.0f, 0.0f, 1.0f, 1.0f};
        engine::Vector4 innerUV{0.0f, 0.0f, 1.0f, 1.0f};
        engine::Vector4 paddingPixels;    // transparent margins: left, bottom, right, top
        engine::Vector4 borderPixels;     // nine-slice border: left, bottom, right, top
        engine::Vector2 spriteSizePixels; // the sprite's rect size
        float pixelsPerUnit = 1.0f;
        FillDirection fillDirection = FillDirection::Right;
        float fillAmount = 1.0f;
        bool fillCenter = true;
        bool preserveBorder = false;
        engine::Color32 color{255, 255, 255, 255};
    };

    // Below this fill nothing is drawn.
    static constexpr float kMinimumFill = 0.001f;

    // Fills `vh` (cleared first) for a sprite with the given metrics.
    static void BuildMesh(const MeshInput& input, engine::VertexHelper& vh);

    [[nodiscard]] engine::Sprite* sprite() const { return m_Sprite; }
    void SetSprite(engine::Sprite* value);
    [[nodiscard]] engine::Sprite* overrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(engine::Sprite* value);
    [[nodiscard]] engine::Sprite* activeSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    [[nodiscard]] FillDirection fillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection value);
    [[nodiscard]] float fillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);
    [[nodiscard]] bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value);
    [[nodiscard]] bool preserveBorder() const { return m_PreserveBorder; }
    void SetPreserveBorder(bool value);
    [[nodiscard]] float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    // Never below 0.01.
    void SetPixelsPerUnitMultiplier(float value);

    [[nodiscard]] bool hasBorder() const;
    // Sprite pixels per canvas unit, the multiplier included.
    [[nodiscard]] float pixelsPerUnit() const;
    // The input BuildMesh gets for the current state.
    [[nodiscard]] MeshInput CurrentMeshInput() const;

    [[nodiscard]] engine::Texture* mainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float minWidth() const override { return 0.0f; }
    [[nodiscard]] float preferredWidth() const override;
    [[nodiscard]] float flexibleWidth() const override { return -1.0f; }
    [[nodiscard]] float minHeight() const override { return 0.0f; }
    [[nodiscard]] float preferredHeight() const override;
    [[nodiscard]] float flexibleHeight() const override { return -1.0f; }
    [[nodiscard]] int layoutPriority() const override { return 0; }

    [[nodiscard]] bool IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                              const engine::Camera* eventCamera) const override;

    // Pointer hits need at least this alpha in the sprite.
    float alphaHitTestMinimumThreshold = 0.0f;

    template <class V>
    void Fields(V& v) {
        MaskableGraphic::Fields(v);
        v("m_Sprite", m_Sprite);
        v("m_FillDirection", m_FillDirection);
        v("m_FillAmount", m_FillAmount);
        v("m_FillCenter", m_FillCenter);
        v("m_PreserveBorder", m_PreserveBorder);
        v("m_PixelsPerUnitMultiplier", m_PixelsPerUnitMultiplier);
        v("alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold);
    }
    void OnAfterFieldsRead() override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    // Cut lines and quad corners of the last build; shared, so a rebuild allocates nothing.
    static std::array<engine::Vector3, 4> s_Vertices;
    static std::array<engine::Vector2, 4> s_UVs;
    static std::array<engine::Vector2, 4> s_SlicedVertices;
    static std::array<engine::Vector2, 4> s_SlicedUVs;

    engine::Sprite* m_Sprite = nullptr;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1.0f;
    bool m_FillCenter = true;
    bool m_PreserveBorder = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
    engine::Sprite* m_OverrideSprite = nullptr;
};

}  // namespace Vornay
