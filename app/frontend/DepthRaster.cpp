/*
 * Queues triangles in Add and paints them in Resolve, which walks the queue once per pass and
 * hands each triangle to Paint. Paint fills the pixel centres a triangle covers, blending corner
 * values by barycentric weights, and reads texels through Sample. The passes share two buffers of
 * one entry per pixel: the colour bytes and the nearest inverse depth, where larger means nearer.
 * The pixels hold a finished picture only after Resolve, and textures must live until then.
 */
#include "app/frontend/DepthRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line a-b the
// point lies. For a = (0,0), b = (4,0), p = (0,3) it is 4 * 3 - 0 = 12.
float Edge(const Vector2& a, const Vector2& b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 128, not 127.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A textured triangle is never solid, whatever its vertex alpha: its texels may be see-through,
// which is known only when they are sampled.
bool Solid(const Picture::Vertex (&v)[3], const Texture2D* texture) {
    return !texture && v[0].color.a >= 1.0f && v[1].color.a >= 1.0f && v[2].color.a >= 1.0f;
}

bool Backdrop(const Picture::Vertex (&v)[3]) { return v[0].depth <= 0.0f && v[1].depth <= 0.0f && v[2].depth <= 0.0f; }

}  // namespace

// Negative sizes become 0, which leaves both buffers empty and makes Paint's pixel range empty
// too. The sizes are widened before multiplying so that the product is not computed in int.
DepthRaster::DepthRaster(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0),
      nearest_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0.0f) {}

// Indices are followed without a range check; Picture::AddTriangles has already dropped triangles
// that point outside the vertices.
void DepthRaster::Add(const Picture::Item& item) {
    const auto& v = item.vertices;
    const auto& idx = item.indices;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        Triangle t;
        for (std::size_t k = 0; k < 3; ++k) t.v[k] = v[static_cast<std::size_t>(idx[i + k])];
        t.texture = item.texture;
        triangles_.push_back(t);
    }
}

// The three tests exclude one another, so a triangle is painted in exactly one pass. Solid
// triangles must all be in before the see-through ones, which are compared with the depths they
// left.
void DepthRaster::Resolve() {
    std::fill(rgba_.begin(), rgba_.end(), std::uint8_t{0});
    std::fill(nearest_.begin(), nearest_.end(), 0.0f);
    for (const Triangle& t : triangles_) {
        if (Backdrop(t.v)) Paint(t, Pass::Backdrop);
    }
    for (const Triangle& t : triangles_) {
        if (!Backdrop(t.v) && Solid(t.v, t.texture)) Paint(t, Pass::Solid);
    }
    for (const Triangle& t : triangles_) {
        if (!Backdrop(t.v) && !Solid(t.v, t.texture)) Paint(t, Pass::SeeThrough);
    }
    triangles_.clear();
}

Color DepthRaster::Sample(const Texture2D& texture, Vector2 uv) const {
    const int w = texture.width(), h = texture.height();
    const auto& pixels = texture.pixelData();
    // White leaves the vertex colour as it is, since Paint multiplies by the sample.
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
        return Color::white;
    }
    // Nearest texel, held at the border: with w = 4, uv.x = 1.0 gives 4 and is clamped to 3.
    const int x = std::clamp(static_cast<int>(std::floor(uv.x * static_cast<float>(w))), 0, w - 1);
    const int fromTop = std::clamp(static_cast<int>(std::floor(uv.y * static_cast<float>(h))), 0, h - 1);
    // The engine keeps the bottom row first.
    return Color(
        pixels[static_cast<std::size_t>(h - 1 - fromTop) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]);
}

void DepthRaster::Paint(const Triangle& t, Pass pass) {
    const Vector2 &p0 = t.v[0].position, &p1 = t.v[1].position, &p2 = t.v[2].position;
    const float area = Edge(p0, p1, p2.x, p2.y);
    // Either winding is accepted, because the weights are divided by the signed area and come out
    // positive inside. A triangle with almost no area is dropped before that division.
    if (std::fabs(area) < 1e-8f || !std::isfinite(area)) return;
    const float invArea = 1.0f / area;
    const float x0 = std::min({p0.x, p1.x, p2.x}), x1 = std::max({p0.x, p1.x, p2.x});
    const float y0 = std::min({p0.y, p1.y, p2.y}), y1 = std::max({p0.y, p1.y, p2.y});
    const int xMin = std::max(0, static_cast<int>(std::floor(x0))),
              xMax = std::min(width_ - 1, static_cast<int>(std::ceil(x1)));
    const int yMin = std::max(0, static_cast<int>(std::floor(y0))),
              yMax = std::min(height_ - 1, static_cast<int>(std::ceil(y1)));
    if (xMin > xMax || yMin > yMax) return;
    float iz[3];
    // Inverse depth, unlike depth, is linear across the screen, so it can be blended by the
    // weights. Halfway between corners at depths 2 and 4 it is 0.375, a depth of about 2.67 rather
    // than 3.
    for (int k = 0; k < 3; ++k) iz[k] = t.v[k].depth > 0.0f ? 1.0f / t.v[k].depth : 0.0f;
    const bool perspective = iz[0] > 0.0f && iz[1] > 0.0f && iz[2] > 0.0f;

    // Barycentric weights are linear in x along a row: b_k = slope[k] * px + offset[k](py).
    const float slope[3] = {-(p2.y - p1.y) * invArea, -(p0.y - p2.y) * invArea, 0.0f};
    const bool flat = t.v[0].color == t.v[1].color && t.v[1].color == t.v[2].color && !t.texture;
    const Color flatColor = t.v[0].color;
    const std::uint8_t flatBytes[4] = {Byte(flatColor.r), Byte(flatColor.g), Byte(flatColor.b), 255};
    for (int y = yMin; y <= yMax; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        float offset[3];
        offset[0] = ((p2.x - p1.x) * (py - p1.y) + (p2.y - p1.y) * p1.x) * invArea;
        offset[1] = ((p0.x - p2.x) * (py - p2.y) + (p0.y - p2.y) * p2.x) * invArea;
        float slopes[3] = {slope[0], slope[1], -slope[0] - slope[1]};
        offset[2] = 1.0f - offset[0] - offset[1];
        // The span of pixel centres inside all three edges, widened by a pixel for rounding; the
        // weights are still checked at each pixel.
        float lo = static_cast<float>(xMin) + 0.5f, hi = static_cast<float>(xMax) + 0.5f;
        bool empty = false;
        for (int k = 0; k < 3; ++k) {
            // A rising weight bounds the row on the left where it crosses zero, a falling one on
            // the right: slope 0.1 and offset -0.5 give lo = 5. A constant negative weight means
            // that the row misses the triangle.
            if (slopes[k] > 0.0f) {
                lo = std::max(lo, -offset[k] / slopes[k]);
            } else if (slopes[k] < 0.0f) {
                hi = std::min(hi, -offset[k] / slopes[k]);
            } else if (offset[k] < 0.0f) {
                empty = true;
            }
        }
        if (empty || lo > hi + 1.0f) continue;
        const int xs = std::max(xMin, static_cast<int>(std::floor(lo - 0.5f)) - 1);
        const int xe = std::min(xMax, static_cast<int>(std::ceil(hi - 0.5f)) + 1);
        for (int x = xs; x <= xe; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float b0 = slopes[0] * px + offset[0];
            const float b1 = slopes[1] * px + offset[1];
            const float b2 = 1.0f - b0 - b1;
            if (b0 < 0.0f || b1 < 0.0f || b2 < 0.0f) continue;
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
            const float depth = b0 * iz[0] + b1 * iz[1] + b2 * iz[2];
            if (pass == Pass::Solid) {
                // Of two solid triangles at equal depth the first painted stays, while a
                // see-through one at the same depth as a solid one is still blended over it.
                if (depth <= nearest_[i]) continue;
                nearest_[i] = depth;
            } else if (pass == Pass::SeeThrough && depth < nearest_[i]) {
                continue;
            }
            std::uint8_t* out = rgba_.data() + i * 4;
            if (flat && pass == Pass::Solid) {
                std::copy(flatBytes, flatBytes + 4, out);
                continue;
            }
            Color c = flat ? flatColor : t.v[0].color * b0 + t.v[1].color * b1 + t.v[2].color * b2;
            if (t.texture) {
                Vector2 uv = t.v[0].uv * b0 + t.v[1].uv * b1 + t.v[2].uv * b2;
                if (perspective && depth > 0.0f) {
                    // Texture coordinates are blended after division by depth, then scaled back.
                    // Midway between u = 0 at depth 1 and u = 1 at depth 3 this gives 0.25, where
                    // plain blending would give 0.5.
                    uv = (t.v[0].uv * (b0 * iz[0]) + t.v[1].uv * (b1 * iz[1]) + t.v[2].uv * (b2 * iz[2])) / depth;
                }
                c = c * Sample(*t.texture, uv);
            }
            const float sa = std::clamp(c.a, 0.0f, 1.0f);
            if (pass == Pass::Solid || sa >= 1.0f) {
                out[0] = Byte(c.r);
                out[1] = Byte(c.g);
                out[2] = Byte(c.b);
                out[3] = 255;
                continue;
            }
            if (sa <= 0.0f) continue;
            const float da = static_cast<float>(out[3]) / 255.0f;
            // Source-over for straight alpha: the mixed colour is divided by the resulting alpha,
            // which is above 0 because sa is. Half-opaque white over an empty pixel stays white
            // with alpha 0.5 instead of turning grey.
            const float a = sa + da * (1.0f - sa);
            const auto mix = [&](float src, std::uint8_t dst) {
                return Byte((src * sa + static_cast<float>(dst) / 255.0f * da * (1.0f - sa)) / a);
            };
            out[0] = mix(c.r, out[0]);
            out[1] = mix(c.g, out[1]);
            out[2] = mix(c.b, out[2]);
            out[3] = Byte(a);
        }
    }
}

}  // namespace engine
