/*
 * Holds whole-number 3D coordinates with exact arithmetic and exact equality, which is what lets
 * them serve as hash keys. Widening to Vector3 is implicit, while the way back goes through
 * FloorToInt, CeilToInt or RoundToInt, so the caller has to pick the rounding. Lengths are summed
 * in int and turned into float only for the root. The hash agrees with operator== because both
 * read the same three components.
 */
#pragma once
// A 3D vector of ints (grid cells); hashable for use as a map key.

#include <cstddef>
#include <functional>
#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vector3Int(const Vector2Int& v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)
    // A float holds whole numbers exactly only up to 16777216; beyond that neighbouring cells can
    // land on the same value, as 16777217 does.
    constexpr operator Vector3() const {                           // NOLINT(google-explicit-constructor)
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Dropping z is explicit, so no integer vector loses a component by accident.
    constexpr explicit operator Vector2Int() const { return {x, y}; }

    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }

    // Throws std::out_of_range outside 0..2.
    int& operator[](int index);
    int operator[](int index) const;
    void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    // The sum is done in int, so it fits 32 bits as long as no component exceeds 26754 in size.
    [[nodiscard]] int sqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float magnitude() const { return Mathf::Sqrt(static_cast<float>(sqrMagnitude())); }
    // Changes the vector in place, each axis on its own: with limits 0 and 9, -3 becomes 0 and 12
    // becomes 9.
    void Clamp(const Vector3Int& min, const Vector3Int& max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    static float Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).magnitude(); }
    static Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Rounds down rather than toward zero, so -0.5 falls in cell -1 and the cells on both sides of
    // the origin have the same width. A plain cast would put -0.5 and 0.5 both in cell 0.
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    // Multiplies component by component, the same as Scale; it is not a dot or cross product.
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3Int operator*(const Vector3Int& a, int d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(int d, const Vector3Int& a) { return {a.x * d, a.y * d, a.z * d}; }
    // Integer division, truncating toward zero.
    friend constexpr Vector3Int operator/(const Vector3Int& a, int d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }
    Vector3Int& operator*=(int d) { return *this = *this * d; }
    // Compares exactly, without the tolerance Vector3 has, and also supplies !=. Hash lookups
    // depend on this exactness.
    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) = default;
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

std::ostream& operator<<(std::ostream& os, const Vector3Int& v);

}  // namespace engine

// Specializing std::hash lets unordered containers take the vector as a key without naming a
// hasher.
template <>
struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept {
        std::size_t h = 0xCBF29CE484222325ull;
        // The components are folded in one after another, and each round mixes in the hash so far.
        // Order therefore matters, and swapped coordinates such as (1, 2, 3) and (3, 2, 1) are not
        // bound to collide.
        for (const int c : {v.x, v.y, v.z}) {
            // Going through unsigned first keeps a negative value to its own 32 bits: -1 enters as
            // 0xFFFFFFFF and is not sign-extended. The shifts read h as it was before this round.
            h ^= static_cast<std::size_t>(static_cast<unsigned>(c)) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        }
        return h;
    }
};
