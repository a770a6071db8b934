/*
 * Draws a sprite into a UI rect as a plain quad, nine slices, repeated tiles or a partly filled
 * shape, and decides by the sprite's alpha whether a pointer hit counts. Setters store a value and
 * mark the graphic dirty; OnPopulateMesh then clears the mesh and hands over to the generator for
 * the current type. DrawingDimensions and AdjustedBorders supply the geometry for the generators.
 * IsRaycastLocationValid goes the opposite way, from a screen point through MapToSprite to a
 * texel, so a change to the border or tile arithmetic of the meshes has to be matched there.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UnreadableTextureException.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_COMPONENT(Image);

namespace {

// Tiled drawing stops adding tiles past this many quads, as the mesh would become huge.
constexpr int kMaxTiledQuads = 16250;

// Corners go bottom-left, top-left, top-right, bottom-right, which is clockwise with y up. Indices
// start at the current vertex count, so quads can be appended one after another.
void AddQuad(VertexHelper& vh, const Vector2& posMin, const Vector2& posMax, const Color32& color,
             const Vector2& uvMin, const Vector2& uvMax) {
    const int start = vh.currentVertCount();
    vh.AddVert(Vector3{posMin.x, posMin.y, 0.0f}, color, Vector2{uvMin.x, uvMin.y});
    vh.AddVert(Vector3{posMin.x, posMax.y, 0.0f}, color, Vector2{uvMin.x, uvMax.y});
    vh.AddVert(Vector3{posMax.x, posMax.y, 0.0f}, color, Vector2{uvMax.x, uvMax.y});
    vh.AddVert(Vector3{posMax.x, posMin.y, 0.0f}, color, Vector2{uvMax.x, uvMin.y});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// A run along one axis: positions and the texture coordinates at its ends.
struct Span {
    float p0, p1, t0, t1;
};

// Splits an axis into an optional low border, repeated centre tiles and an optional high border.
// From 0 to 100 with borders of 10 and a tile of 30, the centre is 80 long and needs 3 tiles: 10
// to 40, 40 to 70 and 70 to 90. The last is cut short and shows only 2/3 of the inner texture
// range, so the pattern is clipped rather than squeezed.
std::vector<Span> TiledAxis(float start, float end, float borderLo, float borderHi, float tile, float outerLo,
                            float innerLo, float innerHi, float outerHi, int maxTiles) {
    std::vector<Span> spans;
    const float c0 = start + borderLo;
    const float c1 = end - borderHi;
    // A border span exists only for a positive border; GenerateTiled relies on this to tell border
    // spans from centre ones.
    if (borderLo > 0.0f) spans.push_back({start, c0, outerLo, innerLo});
    const float length = c1 - c0;
    if (length > 0.0f) {
        // Borders that use up the whole sprite leave no tile size, so one tile covers the centre.
        if (tile <= 0.0f) tile = length;
        int count = static_cast<int>(std::ceil(length / tile));
        // Past the limit the tiles grow to still cover the length: 100 units of 1-unit tiles with
        // a limit of 50 become 50 tiles of 2.
        if (count > maxTiles) {
            tile = length / static_cast<float>(maxTiles);
            count = maxTiles;
        }
        for (int i = 0; i < count; ++i) {
            const float p0 = c0 + tile * static_cast<float>(i);
            const float p1 = std::min(p0 + tile, c1);
            spans.push_back({p0, p1, innerLo, innerLo + (innerHi - innerLo) * (p1 - p0) / tile});
        }
    }
    if (borderHi > 0.0f) spans.push_back({c1, end, innerHi, outerHi});
    return spans;
}

}  // namespace

// Another sprite can change the texture and the preferred size as well as the vertices, hence the
// wider dirty call.
void Image::SetSprite(Sprite* value) {
    if (sprite_ == value) return;
    sprite_ = value;
    SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* value) {
    if (overrideSprite_ == value) return;
    overrideSprite_ = value;
    SetAllDirty();
}

void Image::SetType(Type value) {
    if (type_ == value) return;
    type_ = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (preserveAspect_ == value) return;
    preserveAspect_ = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (fillCenter_ == value) return;
    fillCenter_ = value;
    SetVerticesDirty();
}

// Origin numbers mean different edges per method (1 is right for Radial360 but left for
// Radial180), so the old one is dropped. Callers must set the method before the origin.
void Image::SetFillMethod(FillMethod value) {
    if (fillMethod_ == value) return;
    fillMethod_ = value;
    fillOrigin_ = 0;
    SetVerticesDirty();
}

// Clamping comes before the comparison, so passing 1.5 to an already full image changes nothing.
void Image::SetFillAmount(float value) {
    const float clamped = Mathf::Clamp01(value);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (fillClockwise_ == value) return;
    fillClockwise_ = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    if (fillOrigin_ == value) return;
    fillOrigin_ = value;
    SetVerticesDirty();
}

// The lower limit keeps the multiplier, which goes into a divisor, above zero.
void Image::SetPixelsPerUnitMultiplier(float value) {
    pixelsPerUnitMultiplier_ = std::max(0.01f, value);
    SetVerticesDirty();
}

// Values read into the fields directly have not passed through the setters, so the same limits are
// applied here.
void Image::OnAfterFieldsRead() {
    fillAmount_ = Mathf::Clamp01(fillAmount_);
    pixelsPerUnitMultiplier_ = std::max(0.01f, pixelsPerUnitMultiplier_);
}

bool Image::hasBorder() const {
    const Sprite* s = activeSprite();
    return s && s->border().sqrMagnitude() > 0.0f;
}

// Sprite pixels per canvas unit. A sprite at 200 on a canvas with a reference of 100 gives 2, so
// 64 pixels cover 32 units. Without a canvas, or with a reference that is not positive, 100 stands
// in.
float Image::pixelsPerUnit() const {
    const Sprite* s = activeSprite();
    const float spritePixels = s ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return reference > 0.0f ? spritePixels / reference : spritePixels / 100.0f;
}

// Tries the sprite's texture, then the material's, then plain white, so an image without either
// still draws in its colour.
Texture* Image::mainTexture() const {
    if (const Sprite* s = activeSprite()) {
        if (Texture2D* t = s->texture()) return t;
    }
    if (const Material* m = material(); m && m->mainTexture()) return m->mainTexture();
    return Texture2D::whiteTexture();
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // With both anchors at the same point sizeDelta is the actual size, not an offset from the
    // parent's size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
    SetAllDirty();
}

float Image::preferredWidth() const {
    const Sprite* s = activeSprite();
    if (!s) return 0.0f;
    // Sliced and tiled images can stretch or repeat their middle, so they ask only for the
    // sprite's minimum size.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return s->minSize().x / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = activeSprite();
    if (!s) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return s->minSize().y / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

// Returns the drawn area as min x, min y, max x, max y, with the sprite's padding cut off in
// proportion. For a sprite 100 wide with padding 10 left and 20 right, the fractions are 0.1 and
// 0.8, so a rect from 0 to 50 is drawn from 5 to 40.
Vector4 Image::DrawingDimensions(bool keepAspect) const {
    const Sprite* s = activeSprite();
    Rect r = GetPixelAdjustedRect();
    Vector4 fraction{0.0f, 0.0f, 1.0f, 1.0f};
    if (s) {
        const Vector4 pad = s->padding();
        const Vector2 size = s->rect().size();
        // At least 1, so that an empty sprite rect does not divide by zero.
        const float w = std::max(1.0f, Mathf::Round(size.x));
        const float h = std::max(1.0f, Mathf::Round(size.y));
        fraction = {pad.x / w, pad.y / h, (w - pad.z) / w, (h - pad.w) / h};
        if (keepAspect && size.x > 0.0f && size.y > 0.0f && r.width > 0.0f && r.height > 0.0f) {
            const Vector2 pivot = rectTransform()->pivot();
            const float spriteRatio = size.x / size.y;
            const float rectRatio = r.width / r.height;
            // The sprite is relatively wider than the rect, so the width stays and the height
            // shrinks. A 2:1 sprite in a 100 by 100 rect becomes 50 high, and a pivot of 0.5 moves
            // it up by 25. The other branch does the same with the axes swapped.
            if (spriteRatio > rectRatio) {
                const float oldHeight = r.height;
                r.height = r.width / spriteRatio;
                r.y += (oldHeight - r.height) * pivot.y;
            } else {
                const float oldWidth = r.width;
                r.width = r.height * spriteRatio;
                r.x += (oldWidth - r.width) * pivot.x;
            }
        }
    }
    return {r.x + r.width * fraction.x, r.y + r.height * fraction.y, r.x + r.width * fraction.z,
            r.y + r.height * fraction.w};
}

// In the border vector x and z are the left and right sides, y and w the bottom and top. A rect 30
// wide with borders of 20 and 40 halves them to 10 and 20, which keeps opposite borders from
// overlapping.
Vector4 Image::AdjustedBorders(Vector4 border, const Rect& adjustedRect) const {
    const Rect& original = rectTransform()->rect();
    for (int axis = 0; axis < 2; ++axis) {
        const float originalSize = axis == 0 ? original.width : original.height;
        const float adjustedSize = axis == 0 ? adjustedRect.width : adjustedRect.height;
        float& lo = axis == 0 ? border.x : border.y;
        float& hi = axis == 0 ? border.z : border.w;
        // Pixel snapping may change the size a little; the border follows.
        if (originalSize != 0.0f) {
            const float ratio = adjustedSize / originalSize;
            lo *= ratio;
            hi *= ratio;
        }
        // Borders wider than the rect shrink in proportion.
        const float combined = lo + hi;
        if (adjustedSize < combined && combined != 0.0f) {
            const float ratio = adjustedSize / combined;
            lo *= ratio;
            hi *= ratio;
        }
    }
    return border;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // The simple, sliced and tiled generators use the sprite without checking it, so without one
    // they must not be reached. Filled handles a missing sprite itself.
    if (!activeSprite() && type_ != Type::Filled) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    vh.Clear();
    switch (type_) {
        case Type::Simple: GenerateSimple(vh); break;
        case Type::Sliced: GenerateSliced(vh); break;
        case Type::Tiled: GenerateTiled(vh); break;
        case Type::Filled: GenerateFilled(vh); break;
    }
}

void Image::GenerateSimple(VertexHelper& vh) const {
    const Vector4 v = DrawingDimensions(preserveAspect_);
    const Vector4 uv = activeSprite()->outerUV();
    AddQuad(vh, {v.x, v.y}, {v.z, v.w}, color(), {uv.x, uv.y}, {uv.z, uv.w});
}

// Four grid lines per axis make nine cells. In a rect from 0 to 100 with borders of 10 and no
// padding the lines are 0, 10, 90 and 100; corners keep their size while the cells between them
// stretch. Without a border there is nothing to slice, so the plain quad is used.
void Image::GenerateSliced(VertexHelper& vh) const {
    if (!hasBorder()) {
        GenerateSimple(vh);
        return;
    }
    const Sprite* s = activeSprite();
    const Vector4 outer = s->outerUV();
    const Vector4 inner = s->innerUV();
    const float ppu = multipliedPixelsPerUnit();
    const Rect r = GetPixelAdjustedRect();
    const Vector4 border = AdjustedBorders(s->border() / ppu, r);
    const Vector4 pad = s->padding() / ppu;

    const float xs[4] = {r.x + pad.x, r.x + border.x, r.x + r.width - border.z, r.x + r.width - pad.z};
    const float ys[4] = {r.y + pad.y, r.y + border.y, r.y + r.height - border.w, r.y + r.height - pad.w};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    const Color32 c = color();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The middle cell is the only one left out, leaving a frame of eight quads.
            if (!fillCenter_ && i == 1 && j == 1) continue;
            AddQuad(vh, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, c, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        }
    }
}

void Image::GenerateTiled(VertexHelper& vh) const {
    const Sprite* s = activeSprite();
    const Vector4 outer = s->outerUV();
    // Without borders the sprite's whole texture range is the repeating tile.
    const Vector4 inner = hasBorder() ? s->innerUV() : outer;
    const float ppu = multipliedPixelsPerUnit();
    const Rect r = GetPixelAdjustedRect();
    const Vector4 border = hasBorder() ? AdjustedBorders(s->border() / ppu, r) : Vector4::zero;
    const float tileW = (s->rect().width - s->border().x - s->border().z) / ppu;
    const float tileH = (s->rect().height - s->border().y - s->border().w) / ppu;
    const auto columns = TiledAxis(r.x, r.x + r.width, border.x, border.z, tileW, outer.x, inner.x, inner.z, outer.z,
                                   kMaxTiledQuads);
    // The row limit depends on the columns already made, which bounds their product: 130 columns
    // allow 125 centre rows, 16250 quads.
    const int maxRows = std::max(1, kMaxTiledQuads / std::max<int>(1, static_cast<int>(columns.size())));
    const auto rows = TiledAxis(r.y, r.y + r.height, border.y, border.w, tileH, outer.y, inner.y, inner.w, outer.w,
                                maxRows);
    const bool hasLeft = border.x > 0.0f;
    const bool hasBottom = border.y > 0.0f;
    const Color32 c = color();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The first and last columns are border only if that side has a positive border; otherwise
        // they belong to the centre. Rows below follow the same rule.
        const bool centreColumn = (i > 0 || !hasLeft) && (i + 1 < columns.size() || border.z <= 0.0f);
        for (std::size_t j = 0; j < rows.size(); ++j) {
            const bool centreRow = (j > 0 || !hasBottom) && (j + 1 < rows.size() || border.w <= 0.0f);
            // Without any border the centre is the whole image, so it is drawn even with
            // fillCenter off.
            if (!fillCenter_ && hasBorder() && centreColumn && centreRow) continue;
            const Span& x = columns[i];
            const Span& y = rows[j];
            AddQuad(vh, {x.p0, y.p0}, {x.p1, y.p1}, c, {x.t0, y.t0}, {x.t1, y.t1});
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh) const {
    // Almost nothing is filled, so the mesh stays empty as OnPopulateMesh cleared it.
    if (fillAmount_ < 0.001f) return;
    const Sprite* s = activeSprite();
    Vector4 v = DrawingDimensions(preserveAspect_);
    Vector4 uv = s ? s->outerUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        const bool horizontal = fillMethod_ == FillMethod::Horizontal;
        // These refer into v and uv, so one piece of code trims either axis. Texture coordinates
        // are cut by the same share as the positions, so the picture is revealed instead of
        // squeezed. At 0.25, a span from 0 to 200 becomes 0 to 50, or 150 to 200 from the far end.
        float& lo = horizontal ? v.x : v.y;
        float& hi = horizontal ? v.z : v.w;
        float& tlo = horizontal ? uv.x : uv.y;
        float& thi = horizontal ? uv.z : uv.w;
        if (fillOrigin_ == 1) {
            // Grows from the right or top end.
            lo = hi - (hi - lo) * fillAmount_;
            tlo = thi - (thi - tlo) * fillAmount_;
        } else {
            hi = lo + (hi - lo) * fillAmount_;
            thi = tlo + (thi - tlo) * fillAmount_;
        }
        AddQuad(vh, {v.x, v.y}, {v.z, v.w}, color(), {uv.x, uv.y}, {uv.z, uv.w});
        return;
    }
    // A full radial fill is the whole area, so a single quad does without the wedge.
    if (fillAmount_ >= 1.0f) {
        AddQuad(vh, {v.x, v.y}, {v.z, v.w}, color(), {uv.x, uv.y}, {uv.z, uv.w});
        return;
    }
    GenerateRadial(vh, v, uv);
}

// Builds a triangle fan from the centre to points on the rect's outline: where the sweep starts,
// each corner it passes, and where it ends. For Radial360 from the bottom, clockwise at 0.25 in a
// square, these are the bottom middle, the bottom-left corner and the left middle, giving two
// triangles.
void Image::GenerateRadial(VertexHelper& vh, const Vector4& xy, const Vector4& uv) const {
    // The filled part is the wedge swept from a start direction around a centre: the middle
    // (360), the middle of the origin edge (180) or the origin corner (90).
    const float x0 = xy.x, y0 = xy.y, x1 = xy.z, y1 = xy.w;
    const Vector2 middle{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    Vector2 centre = middle;
    float startDeg = 0.0f;
    float rangeDeg = 360.0f;
    // Wraps any number into 0 to 3. The remainder of a negative number is negative in C++, so 4 is
    // added first: -1 becomes 3.
    const int origin = ((fillOrigin_ % 4) + 4) % 4;
    if (fillMethod_ == FillMethod::Radial360) {
        static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        startDeg = kStart[origin];
    } else if (fillMethod_ == FillMethod::Radial180) {
        // The direction from the origin edge into the rect; the sweep covers 90 degrees either side.
        static constexpr float kInward[4] = {90.0f, 0.0f, -90.0f, 180.0f};  // bottom, left, top, right
        const Vector2 centres[4] = {{middle.x, y0}, {x0, middle.y}, {middle.x, y1}, {x1, middle.y}};
        centre = centres[origin];
        rangeDeg = 180.0f;
        // Starts along the origin edge itself. Clockwise from the bottom it begins at 90 + 90 =
        // 180 degrees (left) and sweeps over the top to 0 (right).
        startDeg = kInward[origin] + (fillClockwise_ ? 90.0f : -90.0f);
    } else {
        static constexpr float kInward[4] = {45.0f, -45.0f, -135.0f, 135.0f};  // from each corner
        const Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        centre = corners[origin];
        rangeDeg = 90.0f;
        // Starts along one side of the corner: clockwise from the bottom-left it goes from 90
        // degrees (up) to 0 (right).
        startDeg = kInward[origin] + (fillClockwise_ ? 45.0f : -45.0f);
    }
    // Angles grow counterclockwise, so a clockwise sweep subtracts.
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    const float start = startDeg * Mathf::Deg2Rad;
    const float sweep = rangeDeg * fillAmount_ * Mathf::Deg2Rad;

    // Follows a ray from the centre to the nearest side it heads for. Sides almost parallel to the
    // ray are ignored: straight up from a corner the cosine is rounding noise, and dividing by it
    // could end the ray at once on the side the centre lies on.
    auto exitPoint = [&](float angle) {
        const Vector2 d{std::cos(angle), std::sin(angle)};
        constexpr float eps = 1e-6f;
        float t = Mathf::Infinity;
        if (d.x > eps) t = std::min(t, (x1 - centre.x) / d.x);
        if (d.x < -eps) t = std::min(t, (x0 - centre.x) / d.x);
        if (d.y > eps) t = std::min(t, (y1 - centre.y) / d.y);
        if (d.y < -eps) t = std::min(t, (y0 - centre.y) / d.y);
        if (!std::isfinite(t)) t = 0.0f;
        return centre + d * t;
    };

    std::vector<std::pair<float, Vector2>> boundary;  // offset along the sweep, point
    boundary.emplace_back(0.0f, exitPoint(start));
    const Vector2 rectCorners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    for (const Vector2& corner : rectCorners) {
        const Vector2 toCorner = corner - centre;
        // In a Radial90 fill one corner is the centre itself and has no direction.
        if (toCorner.sqrMagnitude() < 1e-10f) continue;
        // Turns the corner's angle into a distance along the sweep. fmod keeps the sign, so
        // negative results are moved up into the range from 0 to a full turn.
        float offset = (std::atan2(toCorner.y, toCorner.x) - start) * direction;
        offset = std::fmod(offset, 2.0f * Mathf::PI);
        if (offset < 0.0f) offset += 2.0f * Mathf::PI;
        // Corners at either end of the sweep are dropped, as exitPoint already supplies those
        // points and duplicates would make triangles without area.
        if (offset > 1e-5f && offset < sweep - 1e-5f) boundary.emplace_back(offset, corner);
    }
    // Corner offsets are all below the sweep, so the end point can be appended after sorting.
    std::sort(boundary.begin(), boundary.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    boundary.emplace_back(sweep, exitPoint(start + direction * sweep));
    // Keep the triangles turning the same way as the other meshes (clockwise).
    if (direction > 0.0f) std::reverse(boundary.begin(), boundary.end());

    // Maps a position linearly to texture coordinates. A side of zero length takes the low
    // coordinate instead of dividing by zero.
    auto uvAt = [&](const Vector2& p) {
        const float u = x1 != x0 ? uv.x + (p.x - x0) / (x1 - x0) * (uv.z - uv.x) : uv.x;
        const float w = y1 != y0 ? uv.y + (p.y - y0) / (y1 - y0) * (uv.w - uv.y) : uv.y;
        return Vector2{u, w};
    };
    const Color32 c = color();
    // The centre has to be vertex 0 and the mesh empty before it, because the fan below uses
    // absolute indices.
    vh.AddVert(Vector3{centre.x, centre.y, 0.0f}, c, uvAt(centre));
    for (const auto& [offset, p] : boundary) vh.AddVert(Vector3{p.x, p.y, 0.0f}, c, uvAt(p));
    for (int i = 1; i + 1 < vh.currentVertCount(); ++i) vh.AddTriangle(0, i, i + 1);
}

// Converts a point measured from the rect's lower-left corner to sprite pixels. It needs an active
// sprite. Simple and filled images scale linearly; sliced and tiled ones are split per axis into
// low border, centre and high border.
Vector2 Image::MapToSprite(const Vector2& local, const Rect& rect) const {
    const Sprite* s = activeSprite();
    const Vector2 spriteSize = s->rect().size();
    if (type_ != Type::Sliced && type_ != Type::Tiled) {
        return {rect.width != 0.0f ? local.x / rect.width * spriteSize.x : 0.0f,
                rect.height != 0.0f ? local.y / rect.height * spriteSize.y : 0.0f};
    }
    const float ppu = multipliedPixelsPerUnit();
    const Vector4 pixelBorder = s->border();
    const Vector4 border = AdjustedBorders(pixelBorder / ppu, rect);
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float p = local[axis];
        const float size = rect.size()[axis];
        const float lo = axis == 0 ? border.x : border.y;
        const float hi = axis == 0 ? border.z : border.w;
        const float pixLo = axis == 0 ? pixelBorder.x : pixelBorder.y;
        const float pixHi = axis == 0 ? pixelBorder.z : pixelBorder.w;
        const float pixCentre = spriteSize[axis] - pixLo - pixHi;
        if (p <= lo) {
            out[axis] = lo > 0.0f ? p / lo * pixLo : 0.0f;
        } else if (p >= size - hi) {
            // Measured back from the far edge, so the high border lines up with the sprite's last
            // pixels.
            out[axis] = spriteSize[axis] - (hi > 0.0f ? (size - p) / hi * pixHi : 0.0f);
        } else if (type_ == Type::Tiled && ppu > 0.0f) {
            // Every tile maps to the same centre pixels. With one pixel per unit, low borders of
            // 10 and a centre of 20 pixels, position 55 gives 10 + fmod(45, 20) = 15. The small
            // minimum keeps fmod from a zero divisor.
            out[axis] = pixLo + std::fmod((p - lo) * ppu, std::max(pixCentre, 1e-5f));
        } else {
            const float centre = size - lo - hi;
            // The centre is stretched, so position maps in proportion. In a rect of 100 with
            // borders of 10 and a sprite of 40 pixels with the same borders, position 50 gives 10
            // + 40 / 80 * 20 = 20, the sprite's middle.
            out[axis] = pixLo + (centre > 0.0f ? (p - lo) / centre * pixCentre : 0.0f);
        }
    }
    return out;
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    // At zero or below the alpha test is off and the texture is never read, so it need not be
    // readable. A threshold above 1 refuses every hit.
    if (alphaHitTestMinimumThreshold_ <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold_ > 1.0f) return false;
    const Sprite* s = activeSprite();
    if (!s || !s->texture()) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local)) {
        return false;
    }
    const Rect r = GetPixelAdjustedRect();
    // Local coordinates are relative to the pivot, while MapToSprite counts from the rect's
    // corner.
    const Vector2 inRect{local.x - r.x, local.y - r.y};
    const Vector2 pixel = MapToSprite(inRect, r);
    const Texture2D* texture = s->texture();
    const Rect spriteRect = s->rect();
    // The sprite may be one part of a larger texture, so its offset is added before dividing by
    // the texture's size.
    const float u = (spriteRect.x + pixel.x) / static_cast<float>(texture->width());
    const float v = (spriteRect.y + pixel.y) / static_cast<float>(texture->height());
    try {
        return texture->GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold_;
    } catch (const UnreadableTextureException& e) {
        Debug::LogError(std::string("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture "
                                    "cannot be read. ") +
                        e.what() + " Also make sure to disable sprite packing for this sprite.");
        // An unreadable texture counts as a hit, so the image still responds to the pointer as if
        // the alpha test were off.
        return true;
    }
}

}  // namespace engine
