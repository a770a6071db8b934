#pragma once
// A rectangle of a texture drawn as a 2D image, with its pivot, density and nine-slice border.
// Loaded by path through Resources: "ui/button" reads assets/ui/button.json
// ({"$type": "Sprite", "texture": "ui/atlas", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
// "pixelsPerUnit": 100, "border": [l, b, r, t]}) or, without one, the image assets/ui/button.png as
// one whole-texture sprite. Sprite::Create makes one at run time.

#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/SpriteMeshType.h"

namespace engine {

class Texture2D;

class Sprite : public Asset {
public:
    Sprite() = default;

    // `rect` in texture pixels, `pivot` normalised within the rect, `border` in pixels as (left,
    // bottom, right, top). Owned by the run-time assets. Null (with an error log) without a texture
    // or with a rect outside it.
    static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit = 100.0f,
                          unsigned int extrude = 0, SpriteMeshType meshType = SpriteMeshType::Tight,
                          const Vector4& border = Vector4::zero);

    [[nodiscard]] Texture2D* texture() const { return texture_.Get(); }
    // No separate alpha texture in this engine.
    [[nodiscard]] Texture2D* associatedAlphaSplitTexture() const { return nullptr; }
    // The sprite's area of the texture, in pixels.
    [[nodiscard]] const Rect& rect() const { return rect_; }
    // The area actually stored in the texture (smaller than rect for tightly packed sprites).
    [[nodiscard]] Rect textureRect() const;
    [[nodiscard]] Vector2 textureRectOffset() const;
    // In pixels from the rect's bottom-left corner.
    [[nodiscard]] Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
    [[nodiscard]] const Vector4& border() const { return border_; }
    [[nodiscard]] bool packed() const { return packed_; }
    // Local bounds in world units around the pivot.
    [[nodiscard]] Bounds bounds() const;

    // Texture coordinates of the stored area (xMin, yMin, xMax, yMax).
    [[nodiscard]] Vector4 outerUV() const;
    // Texture coordinates inside the border.
    [[nodiscard]] Vector4 innerUV() const;
    // Transparent margins trimmed by packing: left, bottom, right, top, in pixels.
    [[nodiscard]] Vector4 padding() const;
    // The smallest size that keeps the border whole: (left + right, bottom + top).
    [[nodiscard]] Vector2 minSize() const { return {border_.x + border_.z, border_.y + border_.w}; }

    template <class V>
    void Fields(V& v) {
        v("texture", texture_);
        v("rect", rect_);
        v("textureRect", textureRect_);
        v("pivot", pivot_);
        v("pixelsPerUnit", pixelsPerUnit_);
        v("border", border_);
        v("packed", packed_);
    }
    void OnLoaded() override;

private:
    friend struct SpriteLoading;

    Ref<Texture2D> texture_;
    Rect rect_;
    Rect textureRect_;  // zero size: the same as rect_
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
    bool packed_ = false;
};

}  // namespace engine
