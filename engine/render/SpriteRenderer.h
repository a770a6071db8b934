/*
 * Holds a sprite reference, a tint and two flip flags, filled from content through Fields or from
 * code through the setters. The bounds override reads the sprite and the flips, so changing either
 * can move the box, while the tint has no effect on it.
 */
#pragma once
// Draws a sprite in the world, tinted by its colour.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    [[nodiscard]] Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    [[nodiscard]] const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    [[nodiscard]] bool flipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    [[nodiscard]] bool flipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }

    template <class V>
    void Fields(V& v) {
        // A member template cannot be virtual, so the base fields are visited only through this
        // explicit call.
        Renderer::Fields(v);
        v("sprite", sprite_);
        v("color", color_);
        v("flipX", flipX_);
        v("flipY", flipY_);
    }

protected:
    bool LocalBounds(Bounds& local, Matrix4x4& toWorld) const override;

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
