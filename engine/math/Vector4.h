/*
 * Carries four floats with the same style of arithmetic as Vector3, treating w as an ordinary
 * fourth component throughout. Dot is the base of the length functions: sqrMagnitude is the dot of
 * a vector with itself, and magnitude, Normalize, Distance and equality build on it. Conversions
 * to and from the smaller vectors pad with zero or cut off, with no perspective divide.
 */
#pragma once
// A 4D vector of floats (shader parameters, matrix columns, homogeneous points).

#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w stays 0, so a 4x4 transform treats the result as a direction and its translation has no
    // effect. A point needs w set to 1.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_) {}
    // Implicit both ways, so vectors of any size pass for each other; missing components are zero.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT(google-explicit-constructor)
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}          // NOLINT(google-explicit-constructor)
    // Cuts w off without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr operator Vector3() const { return {x, y, z}; }         // NOLINT(google-explicit-constructor)
    constexpr operator Vector2() const { return {x, y}; }            // NOLINT(google-explicit-constructor)

    // Declared here and defined below the struct, as a constexpr object needs the complete type.
    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    // The members go to v themselves, so a visitor taking references can write them too.
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
        v("w", w);
    }

    // Throws std::out_of_range outside 0..3.
    float& operator[](int index);
    float operator[](int index) const;
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // w counts toward the length. A vector made from a Vector3 has w = 0 and so keeps its 3D
    // length.
    [[nodiscard]] float sqrMagnitude() const { return Dot(*this, *this); }
    [[nodiscard]] float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    [[nodiscard]] Vector4 normalized() const {
        Vector4 v = *this;
        v.Normalize();
        return v;
    }
    // Scales all four components by the 4D length, so this does not make xyz a unit vector unless
    // w is 0. A length up to kEpsilon, or NaN, gives zero.
    void Normalize() {
        const float mag = magnitude();
        *this = mag > kEpsilon ? *this / mag : zero;
    }

    static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t is free to leave 0..1 and then runs past a or b; Lerp is the clamped form.
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static Vector4 Scale(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // b need not be unit length, because dividing by Dot(b, b) cancels its scale, but it must not
    // be zero. (3, 4, 0, 0) onto (2, 0, 0, 0) gives 6 / 4 = 1.5 times b, which is (3, 0, 0, 0).
    static Vector4 Project(const Vector4& a, const Vector4& b) { return b * (Dot(a, b) / Dot(b, b)); }
    static Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // Tolerant, so two vectors closer than kEpsilon count as equal. A NaN or infinite difference
    // makes the test fail, which leaves positiveInfinity unequal to itself.
    friend bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};

// inline gives all including source files one shared object, with its value set at compile time.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

std::ostream& operator<<(std::ostream& os, const Vector4& v);

}  // namespace engine
