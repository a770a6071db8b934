/*
 * Holds two floats that serve both as a range and as a plain 2D pair. Random, Lerp and Clamp read
 * them as ends and Remap carries a value from one range to another, while the swizzles and the
 * Vector2 conversions read them as components. The ends are stored as given, never sorted, so a
 * caller that needs an ordered range must supply one. Nothing here changes the pair: the
 * operations return new values.
 */
#pragma once
// A serialisable float range with random picks, interpolation, clamping and remapping.

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Vornay {

class DuoFloat {
public:
    float firstValue = 0.0f;
    float secondValue = 0.0f;

    constexpr DuoFloat() = default;
    constexpr DuoFloat(float first, float second) : firstValue(first), secondValue(second) {}
    // A single number gives both ends.
    constexpr DuoFloat(float both) : firstValue(both), secondValue(both) {}
    // Not explicit, so a bare whole number can be passed where a pair is expected: 3 becomes (3,
    // 3).
    constexpr DuoFloat(int both) : firstValue(static_cast<float>(both)), secondValue(static_cast<float>(both)) {}
    constexpr DuoFloat(const engine::Vector2& v) : firstValue(v.x), secondValue(v.y) {}

    static DuoFloat One() { return {1.0f, 1.0f}; }
    static DuoFloat Zero() { return {0.0f, 0.0f}; }
    static DuoFloat ZeroOne() { return {0.0f, 1.0f}; }
    static DuoFloat OneZero() { return {1.0f, 0.0f}; }
    static DuoFloat MinusOneOne() { return {-1.0f, 1.0f}; }

    // Uniform from first to second, both included.
    [[nodiscard]] float Random() const;
    [[nodiscard]] float Lerp(float t) const;
    // Needs first <= second to act as a range; OneZero, for instance, is not ordered for it.
    [[nodiscard]] float Clamp(float value) const;
    // Takes two whole ranges, while the overload below takes separate minimum and maximum pairs so
    // that each component can have its own range.
    static float Remap(float value, const DuoFloat& inMinMax, const DuoFloat& outMinMax);
    static DuoFloat Remap(const DuoFloat& value, const DuoFloat& inMin, const DuoFloat& inMax, const DuoFloat& outMin,
                          const DuoFloat& outMax);

    // Compares the two ends rather than trusting their order, so a reversed pair such as (1, 0)
    // still gives 1 here and 0 from Min.
    [[nodiscard]] float Max() const { return firstValue > secondValue ? firstValue : secondValue; }
    [[nodiscard]] float Min() const { return firstValue < secondValue ? firstValue : secondValue; }
    // 0 gives first, any other index second.
    float operator[](int index) const { return index == 0 ? firstValue : secondValue; }

    [[nodiscard]] float x() const { return firstValue; }
    [[nodiscard]] float y() const { return secondValue; }
    [[nodiscard]] engine::Vector2 xy() const { return {firstValue, secondValue}; }
    [[nodiscard]] engine::Vector2 yx() const { return {secondValue, firstValue}; }
    // Lays the pair on the horizontal plane, second going to z: (3, 4) becomes (3, 0, 4). XZ takes
    // it back and drops whatever y held.
    [[nodiscard]] engine::Vector3 x0y() const { return {firstValue, 0.0f, secondValue}; }
    [[nodiscard]] engine::Vector3 y0x() const { return {secondValue, 0.0f, firstValue}; }
    // Random swizzles: every component is a draw of its own.
    [[nodiscard]] float r() const { return Random(); }
    [[nodiscard]] engine::Vector2 rr() const;
    [[nodiscard]] engine::Vector3 rrr() const;
    [[nodiscard]] engine::Vector3 r0r() const;
    static DuoFloat XZ(const engine::Vector3& v) { return {v.x, v.z}; }

    // Together with the Vector2 constructor this lets the two types stand in for each other
    // without a cast.
    operator engine::Vector2() const { return xy(); }
    // Negating an ordered range reverses it: (1, 3) becomes (-1, -3), whose first end is now the
    // larger.
    DuoFloat operator-() const { return {-firstValue, -secondValue}; }
    friend DuoFloat operator*(const DuoFloat& a, const DuoFloat& b);
    friend DuoFloat operator/(const DuoFloat& a, const DuoFloat& b);
    friend DuoFloat operator*(const DuoFloat& a, float f);
    friend DuoFloat operator/(const DuoFloat& a, float f);
    friend bool operator==(const DuoFloat&, const DuoFloat&) = default;

    // "(1.3, 3.0)" in every locale.
    [[nodiscard]] std::string ToString() const;
    static std::string FormatValue(float value);

    template <class V>
    void Fields(V& v) {
        v("firstValue", firstValue);
        v("secondValue", secondValue);
    }
};

}  // namespace Vornay
