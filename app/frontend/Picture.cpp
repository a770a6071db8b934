/*
 * Appends drawing calls to one item list in call order, which is the painting order. Calls that
 * could show nothing, such as an empty clip rect or transparent text, append nothing.
 */
#include "app/frontend/Picture.h"

#include <utility>

namespace engine {

void Picture::AddFill(const Rect& rect, const Color& color) {
    std::vector<Vertex> v{{{rect.xMin(), rect.yMin()}, color, {}},
                          {{rect.xMax(), rect.yMin()}, color, {}},
                          {{rect.xMax(), rect.yMax()}, color, {}},
                          {{rect.xMin(), rect.yMax()}, color, {}}};
    // The quad is split along the diagonal from its first corner to its third.
    AddTriangles(std::move(v), {0, 1, 2, 2, 3, 0});
}

void Picture::AddTriangles(std::vector<Vertex> vertices, std::vector<int> indices, const Texture2D* texture,
                           const Rect* clip, bool depthTested) {
    // Indices out of range would make the painter read past the vertices.
    const int count = static_cast<int>(vertices.size());
    // Only whole triangles with valid indices are kept; a leftover one or two indices at the end
    // are ignored. With 4 vertices, {0, 1, 2, 2, 3, 4} keeps just the first triangle.
    std::vector<int> kept;
    kept.reserve(indices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        kept.insert(kept.end(), {a, b, c});
    }
    if (kept.empty()) return;
    if (clip && (clip->width <= 0.0f || clip->height <= 0.0f)) return;
    Item item;
    item.vertices = std::move(vertices);
    item.indices = std::move(kept);
    item.texture = texture;
    item.depthTested = depthTested;
    if (clip) {
        item.clipped = true;
        // The clip is copied, so the caller's rect may go away; the texture above stays a borrowed
        // pointer.
        item.clip = *clip;
    }
    items_.push_back(std::move(item));
}

void Picture::AddText(std::string text, const Rect& box, float fontPixels, bool bold, const Color& color,
                      const Rect* clip) {
    if (text.empty() || fontPixels < 1.0f || color.a <= 0.0f) return;
    if (clip && (clip->width <= 0.0f || clip->height <= 0.0f)) return;
    Item item;
    item.kind = Item::Kind::Text;
    item.text = std::move(text);
    item.box = box;
    item.fontPixels = fontPixels;
    item.bold = bold;
    item.color = color;
    if (clip) {
        item.clipped = true;
        item.clip = *clip;
    }
    items_.push_back(std::move(item));
}

}  // namespace engine
