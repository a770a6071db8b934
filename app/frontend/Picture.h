#pragma once
// One frame's picture as the front end paints it: triangles (coloured, optionally textured) and
// text runs, bottom to top, in target pixels with the origin at the top-left (y grows down).
// Built from the engine's state without any window, so tests can read what would be drawn.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;

class Picture {
public:
    struct Vertex {
        Vector2 position;
        Color color = Color::white;
        // Texture coordinates with v = 0 at the top of the texture.
        Vector2 uv;
        // The world's triangles: the distance in front of the camera (0 for no depth).
        float depth = 0.0f;
    };

    struct Item {
        enum class Kind { Triangles, Text };
        Kind kind = Kind::Triangles;
        // Triangles.
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        // Null: vertex colours only. Valid until the next engine frame.
        const Texture2D* texture = nullptr;
        // The world seen by a camera: painted through a depth buffer with the items of the same
        // run (consecutive depth-tested items), so nearer covers farther whatever their order.
        bool depthTested = false;
        // Text: a run of one colour, size and weight, stretched across `box`; with a box of no
        // width it keeps its natural width from the box's left edge.
        std::string text;
        Rect box;
        float fontPixels = 0.0f;
        bool bold = false;
        Color color = Color::white;
        // Nothing is drawn outside the clip rect when `clipped`.
        bool clipped = false;
        Rect clip;
    };

    Picture(int width, int height) : width_(width), height_(height) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] const std::vector<Item>& items() const { return items_; }

    // A rectangle of one colour (a camera's clear).
    void AddFill(const Rect& rect, const Color& color);
    // Triangles over `vertices`; items with no triangle left are dropped.
    void AddTriangles(std::vector<Vertex> vertices, std::vector<int> indices, const Texture2D* texture = nullptr,
                      const Rect* clip = nullptr, bool depthTested = false);
    void AddText(std::string text, const Rect& box, float fontPixels, bool bold, const Color& color,
                 const Rect* clip = nullptr);

private:
    int width_;
    int height_;
    std::vector<Item> items_;
};

}  // namespace engine
