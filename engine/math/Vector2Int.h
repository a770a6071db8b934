/*
 * Integer counterpart of Vector2, with arithmetic by component. It turns into a Vector2
 * implicitly, while the way back needs an explicit floor, ceiling or rounding. Equality is exact,
 * and the std::hash specialisation at the end relies on that: equal vectors hash alike.
 */
#pragma once
// A 2D vector of ints (grid cells, pixel sizes); hashable for use as a map key.

#include <cstddef>
#include <functional>
#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Floats hold integers exactly only up to 16777216 in size, so larger components may be
    // rounded.
    constexpr operator Vector2() const {  // NOLINT(google-explicit-constructor)
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    // Passes references, so a visitor can fill the members as well as read them.
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }

    // Throws std::out_of_range outside 0..1.
    int& operator[](int index);
    int operator[](int index) const;
    void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }

    // Computed in int, so the sum has to fit: 32767 on both axes gives 2147352578, just under the
    // limit.
    [[nodiscard]] int sqrMagnitude() const { return x * x + y * y; }
    // Inherits the range limit of sqrMagnitude. (3, 4) gives 5.
    [[nodiscard]] float magnitude() const { return Mathf::Sqrt(static_cast<float>(sqrMagnitude())); }
    // Clamps each component into [min, max] of the same component.
    void Clamp(const Vector2Int& min, const Vector2Int& max) {
        // Changes this vector in place: (5, -2) clamped between (0, 0) and (3, 3) becomes (3, 0).
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    // The difference is taken in int before the root, so it must fit as well.
    static float Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).magnitude(); }
    static Vector2Int Min(const Vector2Int& a, const Vector2Int& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2Int Max(const Vector2Int& a, const Vector2Int& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    // Rounds toward negative infinity, so -0.5 goes to -1, where a plain cast would give 0. Grid
    // cells therefore keep the same size on both sides of zero.
    static Vector2Int FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    // Rounds toward positive infinity: 1.2 goes to 2 and -0.5 to 0.
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, const Vector2Int& a) { return {a.x * d, a.y * d}; }
    // Integer division, truncating toward zero.
    friend constexpr Vector2Int operator/(const Vector2Int& a, int d) { return {a.x / d, a.y / d}; }
    Vector2Int& operator+=(const Vector2Int& o) { return *this = *this + o; }
    Vector2Int& operator-=(const Vector2Int& o) { return *this = *this - o; }
    Vector2Int& operator*=(int d) { return *this = *this * d; }
    // Exact comparison, unlike Vector2, so it can serve for map keys.
    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) = default;
};

// Defined out here because the type is still incomplete inside its own body.
inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

std::ostream& operator<<(std::ostream& os, const Vector2Int& v);

}  // namespace engine

// Lets the standard unordered containers take Vector2Int keys without a named hasher. It has to
// stand outside namespace engine because it specialises a std template.
template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const noexcept {
        // Going through unsigned avoids sign extension: with a 64-bit size_t, -1 becomes
        // 0xFFFFFFFF instead of all ones.
        const auto ux = static_cast<std::size_t>(static_cast<unsigned>(v.x));
        const auto uy = static_cast<std::size_t>(static_cast<unsigned>(v.y));
        // The multiplication binds before the xor. x and y are mixed differently, so swapping them
        // generally changes the hash: (1, 2) and (2, 1) are treated as distinct inputs.
        return ux * 0x9E3779B97F4A7C15ull ^ (uy + 0x632BE59BD9B4E019ull + (ux << 6) + (ux >> 2));
    }
};
