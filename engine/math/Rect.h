#pragma once
// An axis-aligned 2D rectangle by position (x, y) and size; y grows upwards (or down the screen
// in GUI space, as the caller decides).

#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
    }

    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }
    void Set(float newX, float newY, float newWidth, float newHeight) { *this = {newX, newY, newWidth, newHeight}; }

    // Edges as stored: with a negative width xMax is left of xMin.
    [[nodiscard]] float xMin() const { return x; }
    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMin() const { return y; }
    [[nodiscard]] float yMax() const { return y + height; }
    // The min setters keep the opposite edge in place; the max setters keep x and y.
    void SetXMin(float value) {
        const float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    void SetYMin(float value) {
        const float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }

    [[nodiscard]] Vector2 position() const { return {x, y}; }
    void SetPosition(const Vector2& p) {
        x = p.x;
        y = p.y;
    }
    [[nodiscard]] Vector2 size() const { return {width, height}; }
    void SetSize(const Vector2& s) {
        width = s.x;
        height = s.y;
    }
    [[nodiscard]] Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the rectangle, keeping its size.
    void SetCenter(const Vector2& c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    [[nodiscard]] Vector2 min() const { return {xMin(), yMin()}; }
    void SetMin(const Vector2& m) {
        SetXMin(m.x);
        SetYMin(m.y);
    }
    [[nodiscard]] Vector2 max() const { return {xMax(), yMax()}; }
    void SetMax(const Vector2& m) {
        SetXMax(m.x);
        SetYMax(m.y);
    }

    // The lower edges are inside, the upper edges are not. With allowInverse a negative size counts
    // as its mirror.
    [[nodiscard]] bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    [[nodiscard]] bool Contains(const Vector3& point) const { return Contains(Vector2{point.x, point.y}); }
    [[nodiscard]] bool Contains(const Vector3& point, bool allowInverse) const;
    // True when the interiors share area; touching edges do not overlap.
    [[nodiscard]] bool Overlaps(const Rect& other) const {
        return other.x + other.width > x && other.x < x + width && other.y + other.height > y &&
               other.y < y + height;
    }
    [[nodiscard]] bool Overlaps(const Rect& other, bool allowInverse) const;

    // The point at normalised coordinates (each clamped to [0, 1]) and the inverse.
    static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalizedCoordinates);
    static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

// "(x:.., y:.., width:.., height:..)".
std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace engine
