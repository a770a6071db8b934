/*
 * Inline arithmetic works by component, and the compound assignments reuse the plain operators.
 * Lengths come from sqrMagnitude, and normalized, Distance and Lerp are thin layers over
 * Normalize, magnitude and LerpUnclamped. The functions modify no vector but the one they are
 * called on, apart from SmoothDamp, which also updates the caller's velocity.
 */
#pragma once
// A 2D vector of floats; equality is approximate (squared distance under 1e-10).

#include <iosfwd>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Shared by Normalize and operator==, so changing it moves both limits.
    static constexpr float kEpsilon = 1e-5f;
    // Compared with the product of two lengths in Angle, and small enough that short vectors still
    // have an angle.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // The visitor gets each name with a reference to the member, so it can read or write the
    // value.
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }

    // Throws std::out_of_range outside 0..1.
    float& operator[](int index);
    // Returns a copy, so a const vector cannot be changed through it.
    float operator[](int index) const;
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Enough for comparing lengths without a root: (3, 4) gives 25.
    [[nodiscard]] float sqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // Zero when the length is below kEpsilon.
    [[nodiscard]] Vector2 normalized() const {
        Vector2 v = *this;
        v.Normalize();
        return v;
    }
    void Normalize() {
        const float mag = magnitude();
        // The length was taken before either component changes. A tiny vector becomes exactly zero
        // instead of a direction made of rounding noise, and a NaN length also ends up in the zero
        // branch.
        if (mag > kEpsilon) {
            x /= mag;
            y /= mag;
        } else {
            x = y = 0.0f;
        }
    }

    // Zero for perpendicular vectors, negative when they point more than 90 degrees apart.
    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    // Clamping t keeps the result between a and b. From 0 to 10, t = 1.5 gives 10 here but 15 in
    // LerpUnclamped.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Same result as operator* on two vectors.
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // A quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(const Vector2& direction) { return {-direction.y, direction.x}; }
    // inNormal must have unit length. (1, -1) against (0, 1) gives a factor of 2 and the result
    // (1, 1).
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
        const float factor = -2.0f * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
    }
    // Unsigned angle in degrees, 0 for a zero-length vector.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when turning counter-clockwise from `from` to `to`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Only shortens; a vector already within maxLength comes back unchanged.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    // currentVelocity is both input and output: keep one per moving value and pass it back on the
    // next step. With deltaTime 0 neither position nor velocity changes.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // Without a speed limit.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies by component; use Dot for the scalar product.
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // A zero component in b gives infinity or NaN on that axis.
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Equal when closer than kEpsilon.
    friend bool operator==(const Vector2& a, const Vector2& b) {
        // Closeness does not chain: a may equal b and b equal c while a and c differ.
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    friend bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }
};

// The constants are defined after the struct because a constexpr object needs a complete type.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
// Infinities subtract to NaN, so == is false even between two copies of this.
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

// For test and debug output: "(x, y)".
std::ostream& operator<<(std::ostream& os, const Vector2& v);

}  // namespace engine
