/*
 * Makes sprites, either from a resource path or from a texture in code, and derives their
 * geometry. Both routes check the rect and the scale, but loading reports bad content by throwing
 * while Create logs and returns null. The bounds, UVs and padding are computed on request from the
 * full rect, the trimmed texture rect, the pivot and the border, so nothing derived has to be kept
 * up to date.
 */
#include "engine/render/Sprite.h"

#include <memory>

#include "engine/assets/ContentError.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureLoading.h"

namespace engine {

ENGINE_ASSET(Sprite);

namespace {

// A rect may touch the texture's far edges, and one of zero size passes.
bool InsideTexture(const Rect& r, const Texture2D& t) {
    return r.width >= 0.0f && r.height >= 0.0f && r.x >= 0.0f && r.y >= 0.0f &&
           r.x + r.width <= static_cast<float>(t.width()) && r.y + r.height <= static_cast<float>(t.height());
}

}  // namespace

// Reading sprites by path: a JSON file naming a texture, or a bare image as one whole sprite.
struct SpriteLoading {
    // An existing resource at the path is read as JSON; otherwise the path is tried as an image.
    // The unique_ptr frees the half-built sprite if a check throws or the image is missing.
    static Asset* Load(std::string_view path) {
        const std::string p(path);
        std::unique_ptr<Sprite> sprite(new Sprite());
        const auto slash = p.rfind('/');
        sprite->SetName(slash == std::string::npos ? p : p.substr(slash + 1));
        if (Resources::Exists(p)) {
            const std::string file = Resources::FilePath(p);
            const Json j = Resources::ReadJson(p);
            if (!j.is_object()) throw ContentError(file, "", "expected an object");
            ReadContext ctx;
            ctx.file = file;
            FieldReader reader(j, ctx);
            sprite->Fields(reader);
            // Rejects misspelt or stray keys, with the type key allowed because Fields does not
            // read it.
            reader.CheckUnknown({kTypeKey});
            Texture2D* texture = sprite->texture();
            if (!texture) throw ContentError(file, "texture", "expected the texture of the sprite");
            // Must run before the rect check, since it replaces an omitted rect with the texture's
            // full size. The texture check has to come earlier still, as that size is read from
            // it.
            sprite->OnLoaded();
            if (!InsideTexture(sprite->rect_, *texture)) throw ContentError(file, "rect", "the rect lies outside the texture");
            // The bounds divide by this number.
            if (sprite->pixelsPerUnit_ <= 0.0f) throw ContentError(file, "pixelsPerUnit", "expected a positive number");
        } else {
            // The texture of a bare image belongs to the sprite; it is not cached under the same path.
            auto* texture = dynamic_cast<Texture2D*>(TextureLoading::Load(p));
            // Null means that the path gave no 2D texture; the caller gets no exception in this
            // case.
            if (!texture) return nullptr;
            sprite->texture_ = texture;
            sprite->rect_ = Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        }
        // The sprite leaves the unique_ptr here, once all checks have passed.
        return Resources::Adopt(sprite.release());
    }
};

namespace {
// Registers the loader during static initialisation, so that loading a Sprite by path reaches the
// function above.
[[maybe_unused]] const bool loaderRegistered = [] {
    Resources::RegisterLoader(typeid(Sprite), &SpriteLoading::Load);
    return true;
}();
}  // namespace

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
                       unsigned int extrude, SpriteMeshType meshType, const Vector4& border) {
    if (!texture) {
        Debug::LogError("Sprite.Create: the texture is null");
        return nullptr;
    }
    if (!InsideTexture(rect, *texture)) {
        Debug::LogError("Sprite.Create: the rect lies outside the texture '" + texture->name() + "'");
        return nullptr;
    }
    if (pixelsPerUnit <= 0.0f) {
        Debug::LogError("Sprite.Create: pixelsPerUnit must be positive");
        return nullptr;
    }
    // Tracking comes after the checks, so a refused call creates nothing. A tracked sprite lives
    // until destroyed or until the reset frees it.
    auto* sprite = RuntimeAssets::Track(new Sprite());
    sprite->SetName(texture->name());
    sprite->texture_ = texture;
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->border_ = border;
    return sprite;
}


void Sprite::OnLoaded() {
    // No rect: the whole texture.
    const Texture2D* t = texture();
    // Both sides must be zero; a rect with just one zero side is kept as written.
    if (t && rect_.width == 0.0f && rect_.height == 0.0f) {
        rect_ = Rect(0.0f, 0.0f, static_cast<float>(t->width()), static_cast<float>(t->height()));
    }
}

// The trimmed area counts when both its sides are positive; otherwise the sprite is taken as
// untrimmed.
Rect Sprite::textureRect() const {
    return textureRect_.width > 0.0f && textureRect_.height > 0.0f ? textureRect_ : rect_;
}

Vector2 Sprite::textureRectOffset() const {
    const Rect t = textureRect();
    return {t.x - rect_.x, t.y - rect_.y};
}

// The box in units, relative to the pivot, which is used in pixels here. A rect of 100 by 50 with
// pivot (50, 0) and 100 pixels per unit gives size (1, 0.5) and centre (0, 0.25).
Bounds Sprite::bounds() const {
    const Vector2 size{rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
    const Vector2 p = pivot();
    const Vector3 center{(rect_.width * 0.5f - p.x) / pixelsPerUnit_, (rect_.height * 0.5f - p.y) / pixelsPerUnit_, 0.0f};
    return Bounds(center, Vector3{size.x, size.y, 0.0f});
}

// Left, bottom, right and top as fractions of the texture. In a 256 by 128 texture, a rect at (64,
// 32) of 128 by 64 gives (0.25, 0.25, 0.75, 0.75).
Vector4 Sprite::outerUV() const {
    const Texture2D* t = texture();
    if (!t || t->width() <= 0 || t->height() <= 0) return Vector4::zero;
    const Rect r = textureRect();
    const float w = static_cast<float>(t->width());
    const float h = static_cast<float>(t->height());
    return {r.x / w, r.y / h, (r.x + r.width) / w, (r.y + r.height) / h};
}

Vector4 Sprite::innerUV() const {
    const Texture2D* t = texture();
    if (!t || t->width() <= 0 || t->height() <= 0) return Vector4::zero;
    // The border is measured on the untrimmed rect; the trimmed margins eat into it.
    const Rect r = textureRect();
    const Vector4 pad = padding();
    const float w = static_cast<float>(t->width());
    const float h = static_cast<float>(t->height());
    // A border of 8 with 3 pixels trimmed leaves 5. A border of 2 would go negative, so it stops
    // at 0 and the inner edge meets the outer one.
    const float left = std::max(0.0f, border_.x - pad.x);
    const float bottom = std::max(0.0f, border_.y - pad.y);
    const float right = std::max(0.0f, border_.z - pad.z);
    const float top = std::max(0.0f, border_.w - pad.w);
    return {(r.x + left) / w, (r.y + bottom) / h, (r.x + r.width - right) / w, (r.y + r.height - top) / h};
}

// Trimmed margins in the order left, bottom, right, top, the same as the border. A rect 100 wide
// with 80 kept at offset 5 has 5 on the left and 15 on the right; an untrimmed sprite has zeros.
Vector4 Sprite::padding() const {
    const Rect t = textureRect();
    const Vector2 offset = textureRectOffset();
    return {offset.x, offset.y, rect_.width - t.width - offset.x, rect_.height - t.height - offset.y};
}

}  // namespace engine
