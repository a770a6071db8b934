/*
 * Draws a sprite as a nine-part grid, or as one quad when it has no border, filled from one side
 * up to a given share. Setters mark the graphic dirty; OnPopulateMesh then collects the current
 * values in CurrentMeshInput and hands them to BuildMesh. ComputeLayout turns them into cut lines
 * with texture coordinates, and AddQuad emits each visible cell, shortened where the fill ends.
 * IsRaycastLocationValid uses the same layout to map a point back to a texel, so hits follow what
 * is drawn.
 */
#include "game/Scripts/UI/SlicedFilledImage.h"

#include <algorithm>
#include <string>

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

namespace Vornay {

ENGINE_COMPONENT(SlicedFilledImage);

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Scratch buffers shared by all instances: the first pair is rewritten for each quad, the sliced
// pair for each mesh. Two meshes must therefore not be built at the same time.
std::array<Vector3, 4> SlicedFilledImage::s_Vertices;
std::array<Vector2, 4> SlicedFilledImage::s_UVs;
std::array<Vector2, 4> SlicedFilledImage::s_SlicedVertices;
std::array<Vector2, 4> SlicedFilledImage::s_SlicedUVs;

namespace {

using FillDirection = SlicedFilledImage::FillDirection;

bool IsHorizontal(FillDirection d) { return d == FillDirection::Right || d == FillDirection::Left; }

bool IsAllZero(const Vector4& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f && v.w == 0.0f; }

// Scales each border pair with the pixel adjustment of the rect, then shrinks a pair that no
// longer fits.
Vector4 AdjustedBorders(Vector4 border, const Rect& adjusted, const Vector2& rectSize) {
    const Vector2 adjustedSize = adjusted.size();
    // Axis 0 pairs x with z and axis 1 pairs y with w, the low and high border of that axis.
    for (int axis = 0; axis < 2; ++axis) {
        // A zero-sized rect has no ratio, so its borders stay unscaled here.
        if (rectSize[axis] != 0.0f) {
            const float ratio = adjustedSize[axis] / rectSize[axis];
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
        const float sum = border[axis] + border[axis + 2];
        // Borders of 30 and 30 on a width of 40 are scaled by 40 / 60 to 20 and 20, so they meet
        // without crossing.
        if (sum > adjustedSize[axis] && sum != 0.0f) {
            const float ratio = adjustedSize[axis] / sum;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    return border;
}

// The four cut lines per axis and their texture coordinates, plus the fill range on the fill axis
// (start and 1 / size), all in the rect's local space.
struct Layout {
    // References to the caller's arrays, which must outlive the layout: BuildMesh passes the
    // shared buffers, the hit test its own locals.
    std::array<Vector2, 4>& cuts;
    std::array<Vector2, 4>& uvs;
    float fillStart = 0.0f;
    float fillScale = 1.0f;
    bool sliced = false;
};

// Takes borders and padding in sprite pixels. The borderless case returns early and scales padding
// with the rect; the sliced case converts both to local units through pixelsPerUnit.
void ComputeLayout(const SlicedFilledImage::MeshInput& in, Layout& out) {
    const Rect& r = in.rect;
    const Vector4 outer = in.outerUV;
    if (IsAllZero(in.borderPixels)) {
        // One quad over the sprite's opaque part of the rect.
        const float sw = std::max(1.0f, engine::Mathf::Round(in.spriteSizePixels.x));
        const float sh = std::max(1.0f, engine::Mathf::Round(in.spriteSizePixels.y));
        const Vector4 pad = in.paddingPixels;
        // With a sprite 64 wide, a left padding of 4 and a rect 128 wide, the quad starts 8 units
        // in.
        const Vector2 lo{r.x + r.width * (pad.x / sw), r.y + r.height * (pad.y / sh)};
        const Vector2 hi{r.x + r.width * ((sw - pad.z) / sw), r.y + r.height * ((sh - pad.w) / sh)};
        // Doubling the corners keeps the four-cut form: the outer segments are empty and the
        // middle one spans the whole quad.
        out.cuts = {lo, lo, hi, hi};
        out.uvs = {Vector2{outer.x, outer.y}, Vector2{outer.x, outer.y}, Vector2{outer.z, outer.w},
                   Vector2{outer.z, outer.w}};
        const int axis = IsHorizontal(in.fillDirection) ? 0 : 1;
        const float size = hi[axis] - lo[axis];
        out.fillStart = lo[axis];
        // An empty quad takes a scale of 1 instead of dividing by zero.
        out.fillScale = size > 0.0f ? 1.0f / size : 1.0f;
        out.sliced = false;
        return;
    }

    const float ppu = in.pixelsPerUnit > 0.0f ? in.pixelsPerUnit : 1.0f;
    const Vector4 border = AdjustedBorders(in.borderPixels / ppu, r, in.rectSize);
    const Vector4 inset = in.paddingPixels / ppu;
    const float w = r.width;
    const float h = r.height;
    const float fill = in.fillAmount;

    // The cuts are measured from the rect's own corner until its position is added further down.
    out.cuts[0] = {inset.x, inset.y};
    out.cuts[1] = {border.x, border.y};
    out.cuts[2] = {w - border.z, h - border.w};
    out.cuts[3] = {w - inset.z, h - inset.w};

    if (in.preserveBorder) {
        // The near and far borders ride on the fill; the centre collapses when they no longer fit.
        const int axis = IsHorizontal(in.fillDirection) ? 0 : 1;
        const float length = axis == 0 ? w : h;
        const float insetLo = inset[axis];
        const float insetHi = inset[axis + 2];
        const float borderLo = border[axis];
        const float borderHi = border[axis + 2];
        std::array<float, 4> c{};
        // With length 100, borders of 10, no padding and fill 0.5, the cuts are 0, 10, 40 and 50.
        // At fill 0.15 the borders need 20 but only 15 is there, so the centre collapses at 10 and
        // the far border gets the last 5.
        if (in.fillDirection == FillDirection::Right || in.fillDirection == FillDirection::Up) {
            c[0] = insetLo;
            c[3] = length * fill - insetHi;
            c[1] = borderLo;
            c[2] = borderLo + borderHi <= c[3] - c[0] ? length * fill - borderHi : borderLo;
        } else {
            // The mirrored case: the far end stays put and the near cuts move. The same numbers at
            // fill 0.5 give 50, 60, 90 and 100.
            c[0] = insetLo + length * (1.0f - fill);
            c[3] = length - insetHi;
            c[2] = length - borderHi;
            c[1] = borderLo + borderHi <= c[3] - c[0] ? borderLo + length * (1.0f - fill) : length - borderHi;
        }
        for (int i = 0; i < 4; ++i) out.cuts[static_cast<std::size_t>(i)][axis] = c[static_cast<std::size_t>(i)];
    }

    // Moves the cuts into local space, where the fill start and the hit test's point also lie.
    for (auto& cut : out.cuts) cut += Vector2{r.x, r.y};

    out.uvs[0] = {outer.x, outer.y};
    out.uvs[1] = {in.innerUV.x, in.innerUV.y};
    out.uvs[2] = {in.innerUV.z, in.innerUV.w};
    out.uvs[3] = {outer.z, outer.w};

    float start = 0.0f;
    float size = 0.0f;
    if (IsHorizontal(in.fillDirection)) {
        // The fill runs between the paddings, not the rect edges: a width of 100 with 10 on each
        // side starts at 10 and has a scale of 1 / 80.
        start = r.x + inset.x;
        size = w - inset.x - inset.z;
    } else {
        start = r.y + inset.y;
        size = h - inset.y - inset.w;
    }
    out.fillStart = start;
    out.fillScale = size > 0.0f ? 1.0f / size : 1.0f;
    out.sliced = true;
}

// Adds one quad, shortened on the fill side when `fill` is below 1.
void AddQuad(engine::VertexHelper& vh, Vector2 posMin, Vector2 posMax, Vector2 uvMin, Vector2 uvMax,
             const engine::Color32& color, FillDirection direction, float fill, std::array<Vector3, 4>& vertices,
             std::array<Vector2, 4>& uvs) {
    // Position and texture coordinates shrink by the same share, so the image is cut off rather
    // than squeezed.
    if (fill < 1.0f) {
        // Right and Up keep the near edge and pull in the far one; Left and Down the other way.
        const int axis = IsHorizontal(direction) ? 0 : 1;
        const float posLength = (posMax[axis] - posMin[axis]) * fill;
        const float uvLength = (uvMax[axis] - uvMin[axis]) * fill;
        if (direction == FillDirection::Right || direction == FillDirection::Up) {
            posMax[axis] = posMin[axis] + posLength;
            uvMax[axis] = uvMin[axis] + uvLength;
        } else {
            posMin[axis] = posMax[axis] - posLength;
            uvMin[axis] = uvMax[axis] - uvLength;
        }
    }
    vertices = {Vector3{posMin.x, posMin.y, 0.0f}, Vector3{posMin.x, posMax.y, 0.0f}, Vector3{posMax.x, posMax.y, 0.0f},
                Vector3{posMax.x, posMin.y, 0.0f}};
    uvs = {Vector2{uvMin.x, uvMin.y}, Vector2{uvMin.x, uvMax.y}, Vector2{uvMax.x, uvMax.y}, Vector2{uvMax.x, uvMin.y}};
    // Read before the corners are added, so the triangle indices point at this quad and not at
    // earlier ones.
    const int first = vh.currentVertCount();
    for (int i = 0; i < 4; ++i) {
        vh.AddVert(vertices[static_cast<std::size_t>(i)], color, uvs[static_cast<std::size_t>(i)]);
    }
    // Both triangles share the diagonal from the first to the third corner and run round the quad
    // in the same direction.
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first + 2, first + 3, first);
}

// The texture coordinate of a point along one axis of the layout.
float MapAxis(float p, const std::array<Vector2, 4>& cuts, const std::array<Vector2, 4>& uvs, int axis) {
    for (std::size_t s = 0; s < 3; ++s) {
        const float lo = cuts[s][axis];
        const float hi = cuts[s + 1][axis];
        // Skips collapsed segments, which also avoids dividing by zero, and those that end before
        // p. With cuts 0, 10, 90, 100 and coordinates 0, 0.25, 0.75, 1, a p of 5 gives 0.125 and
        // 50 gives 0.5.
        if (hi <= lo || p > hi) continue;
        const float t = engine::Mathf::Clamp01((p - lo) / (hi - lo));
        return uvs[s][axis] + (uvs[s + 1][axis] - uvs[s][axis]) * t;
    }
    // Reached when p lies past the last usable segment or when every segment is collapsed.
    return p < cuts[0][axis] ? uvs[0][axis] : uvs[3][axis];
}

}  // namespace

void SlicedFilledImage::BuildMesh(const MeshInput& input, engine::VertexHelper& vh) {
    vh.Clear();
    // Comes after Clear, so a fill that is too small leaves an empty mesh, not the previous one.
    if (input.fillAmount < kMinimumFill) return;

    Layout layout{s_SlicedVertices, s_SlicedUVs};
    ComputeLayout(input, layout);
    const auto& cuts = s_SlicedVertices;
    const auto& uvs = s_SlicedUVs;

    if (!layout.sliced) {
        // The first and last cuts are the quad's two corners, and the whole fill amount applies to
        // it.
        AddQuad(vh, cuts[0], cuts[3], uvs[0], uvs[3], input.color, input.fillDirection, input.fillAmount, s_Vertices,
                s_UVs);
        return;
    }

    const bool horizontal = IsHorizontal(input.fillDirection);
    const bool reversed = input.fillDirection == FillDirection::Left || input.fillDirection == FillDirection::Down;
    const int fillAxis = horizontal ? 0 : 1;
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (!input.fillCenter && i == 1 && j == 1) continue;
            // i counts columns and j rows; f is whichever of them runs along the fill.
            const std::size_t f = horizontal ? i : j;
            const float lo = layout.fillScale * (cuts[f][fillAxis] - layout.fillStart);
            const float hi = layout.fillScale * (cuts[f + 1][fillAxis] - layout.fillStart);
            // a and b are where the cell starts and ends as shares of the fill, counted from the
            // side it starts on. For Left and Down the span is mirrored: 0.9 to 1 becomes 0 to
            // 0.1.
            const float a = reversed ? 1.0f - hi : lo;
            const float b = reversed ? 1.0f - lo : hi;
            // A collapsed cell has nothing to draw.
            if (b <= a || a >= input.fillAmount) continue;
            // The last argument is the filled share of this cell: a cell from 0.1 to 0.9 at fill
            // 0.5 gives 0.4 / 0.8, so half is drawn. A share of 1 or more draws the whole cell.
            AddQuad(vh, Vector2{cuts[i].x, cuts[j].y}, Vector2{cuts[i + 1].x, cuts[j + 1].y}, Vector2{uvs[i].x, uvs[j].y},
                    Vector2{uvs[i + 1].x, uvs[j + 1].y}, input.color, input.fillDirection,
                    (input.fillAmount - a) / (b - a), s_Vertices, s_UVs);
        }
    }
}

void SlicedFilledImage::SetSprite(engine::Sprite* value) {
    if (m_Sprite == value) return;
    m_Sprite = value;
    // A new sprite can change the texture as well as the geometry, so more than the vertices is
    // marked; the fill setters below need only the vertices.
    SetAllDirty();
}

void SlicedFilledImage::SetOverrideSprite(engine::Sprite* value) {
    if (m_OverrideSprite == value) return;
    m_OverrideSprite = value;
    SetAllDirty();
}

void SlicedFilledImage::SetFillDirection(FillDirection value) {
    if (m_FillDirection == value) return;
    m_FillDirection = value;
    SetVerticesDirty();
}

void SlicedFilledImage::SetFillAmount(float value) {
    // Clamped before the comparison, so setting 1.5 on a full image causes no rebuild.
    value = engine::Mathf::Clamp01(value);
    if (m_FillAmount == value) return;
    m_FillAmount = value;
    SetVerticesDirty();
}

void SlicedFilledImage::SetFillCenter(bool value) {
    if (m_FillCenter == value) return;
    m_FillCenter = value;
    SetVerticesDirty();
}

void SlicedFilledImage::SetPreserveBorder(bool value) {
    if (m_PreserveBorder == value) return;
    m_PreserveBorder = value;
    SetVerticesDirty();
}

void SlicedFilledImage::SetPixelsPerUnitMultiplier(float value) {
    // The lower limit keeps the multiplier positive, since pixelsPerUnit scales with it and sizes
    // are divided by the result.
    m_PixelsPerUnitMultiplier = std::max(0.01f, value);
    SetVerticesDirty();
}

bool SlicedFilledImage::hasBorder() const {
    const engine::Sprite* s = activeSprite();
    return s && !IsAllZero(s->border());
}

// Sprite pixels per canvas unit. A sprite at 200 with multiplier 1 and a reference of 100 gives 2,
// so a border of 20 pixels becomes 10 units. The reference falls back to 100 without a canvas or
// with a value that is not positive.
float SlicedFilledImage::pixelsPerUnit() const {
    const engine::Sprite* s = activeSprite();
    const float spritePixels = s ? s->pixelsPerUnit() : 100.0f;
    const engine::Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    if (reference <= 0.0f) reference = 100.0f;
    return spritePixels * m_PixelsPerUnitMultiplier / reference;
}

SlicedFilledImage::MeshInput SlicedFilledImage::CurrentMeshInput() const {
    MeshInput in;
    // Both the pixel-adjusted rect and the plain rect size are kept, because AdjustedBorders
    // scales the borders by their ratio.
    in.rect = GetPixelAdjustedRect();
    if (const engine::RectTransform* rt = rectTransform()) in.rectSize = rt->rect().size();
    if (const engine::Sprite* s = activeSprite()) {
        in.outerUV = s->outerUV();
        in.innerUV = s->innerUV();
        in.paddingPixels = s->padding();
        in.borderPixels = s->border();
        in.spriteSizePixels = s->rect().size();
    }
    in.pixelsPerUnit = pixelsPerUnit();
    in.fillDirection = m_FillDirection;
    in.fillAmount = m_FillAmount;
    in.fillCenter = m_FillCenter;
    in.preserveBorder = m_PreserveBorder;
    in.color = color();
    return in;
}

void SlicedFilledImage::OnPopulateMesh(engine::VertexHelper& vh) {
    if (!activeSprite()) {
        // Without a sprite the base class builds the mesh, and the fill amount is not passed on.
        MaskableGraphic::OnPopulateMesh(vh);
        return;
    }
    BuildMesh(CurrentMeshInput(), vh);
}

engine::Texture* SlicedFilledImage::mainTexture() const {
    // The sprite's texture comes first, then the material's, then plain white.
    if (const engine::Sprite* s = activeSprite()) {
        if (engine::Texture2D* t = s->texture()) return t;
    }
    if (const engine::Material* m = material(); m && m->mainTexture()) return m->mainTexture();
    return engine::Texture2D::whiteTexture();
}

float SlicedFilledImage::preferredWidth() const {
    const engine::Sprite* s = activeSprite();
    // Converts the sprite's minimum size from pixels to units; without a sprite no width is asked
    // for.
    return s ? s->minSize().x / pixelsPerUnit() : 0.0f;
}

float SlicedFilledImage::preferredHeight() const {
    const engine::Sprite* s = activeSprite();
    return s ? s->minSize().y / pixelsPerUnit() : 0.0f;
}

bool SlicedFilledImage::IsRaycastLocationValid(const Vector2& screenPoint, const engine::Camera* eventCamera) const {
    // A threshold of zero or less turns the test off and accepts every point. Above 1 no alpha can
    // reach it, so every point is refused.
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    const engine::Sprite* s = activeSprite();
    // With no texture there is no alpha to compare, so the point counts as a hit.
    if (!s || !s->texture()) return true;

    Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera,
                                                                          local)) {
        return false;
    }
    const MeshInput in = CurrentMeshInput();
    if (!in.rect.Contains(local)) return false;

    // Local arrays, so a hit test leaves the shared mesh buffers untouched.
    std::array<Vector2, 4> cuts{};
    std::array<Vector2, 4> uvs{};
    Layout layout{cuts, uvs};
    ComputeLayout(in, layout);
    const int axis = IsHorizontal(in.fillDirection) ? 0 : 1;
    float along = layout.fillScale * (local[axis] - layout.fillStart);
    // Measured from the side the fill starts on: with Left at fill 0.3, a point 80% across gives
    // 0.2 and goes on to the alpha test, while one at 50% gives 0.5 and is refused.
    if (in.fillDirection == FillDirection::Left || in.fillDirection == FillDirection::Down) along = 1.0f - along;
    if (along > in.fillAmount) return false;

    const float u = MapAxis(local.x, cuts, uvs, 0);
    const float v = MapAxis(local.y, cuts, uvs, 1);
    try {
        return s->texture()->GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold;
    } catch (const engine::UnreadableTextureException& e) {
        engine::Debug::LogError(std::string("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite "
                                            "texture cannot be read. ") +
                                e.what() + " Also make sure to disable sprite packing for this sprite.");
        // With unreadable alpha the point still counts as a hit, so the image keeps receiving
        // input.
        return true;
    }
}

// Values read into the fields bypass the setters, so their limits are applied again here.
void SlicedFilledImage::OnAfterFieldsRead() {
    MaskableGraphic::OnAfterFieldsRead();
    m_FillAmount = engine::Mathf::Clamp01(m_FillAmount);
    m_PixelsPerUnitMultiplier = std::max(0.01f, m_PixelsPerUnitMultiplier);
}

}  // namespace Vornay
