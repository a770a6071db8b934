/*
 * A small value type that holds four float channels and does its arithmetic channel by channel,
 * alpha included. It converts to and from Vector4, and equality is decided there. Nothing clamps
 * on construction or in the operators, so values above 1 or below 0 carry through until a caller
 * limits them. The named constants are declared in the class and defined below it.
 */
#pragma once
// A linear RGBA colour of floats, usually in [0, 1]; equality is approximate (squared
// difference under 1e-10).

#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // A default colour is transparent black, while the three-value constructor gives an opaque one
    // because alpha defaults to 1.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Implicit both ways: colours and vectors are passed for each other.
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}  // NOLINT(google-explicit-constructor)
    constexpr operator Vector4() const { return {r, g, b, a}; }           // NOLINT(google-explicit-constructor)

    // Only declared here because Color is still incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Hands each channel to the visitor under its name, as an lvalue, so a visitor that takes
    // references can write as well as read.
    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }

    // Throws std::out_of_range outside 0..3.
    float& operator[](int index);
    // Returns a copy, so a const colour cannot be changed through it.
    float operator[](int index) const;

    // Perceived brightness.
    [[nodiscard]] float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // The largest of r, g and b (alpha is not a colour component).
    [[nodiscard]] float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    // Clamping t keeps the result between a and b: t = 1.5 gives the same as t = 1. LerpUnclamped
    // extrapolates instead.
    static Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Hue, saturation and value each in [0, 1]; with hdr false the result is clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    // A grey has no hue of its own and reports h = 0 and s = 0, so a hue fed into HSVToRGB with
    // zero saturation does not survive the round trip.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Tinting multiplies alpha too: two colours of alpha 0.5 give 0.25.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scaling covers alpha as well, so halving an opaque colour also makes it half transparent.
    friend constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    // The divisor is not checked; zero yields infinities or NaN in the channels under IEEE floats.
    friend constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    Color& operator+=(const Color& o) { return *this = *this + o; }
    Color& operator-=(const Color& o) { return *this = *this - o; }
    Color& operator*=(const Color& o) { return *this = *this * o; }
    Color& operator*=(float d) { return *this = *this * d; }
    // Approximate equality is not transitive, so it does not suit hashing or ordered lookup.
    friend bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }
    friend bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

// Being inline lets every source file that includes this header share one definition of each
// constant.
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// The engine's yellow is slightly warm, not (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
// Equals a default-constructed Color; black differs from it only in alpha.
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// "RGBA(r, g, b, a)".
std::ostream& operator<<(std::ostream& os, const Color& c);

}  // namespace engine
