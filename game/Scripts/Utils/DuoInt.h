#pragma once
// A serialisable integer range (first is the lower end, second the upper; nothing enforces it).

#include <string>

#include "engine/math/Vector2Int.h"

namespace Vornay {

class DuoFloat;

class DuoInt {
public:
    int firstValue = 0;
    int secondValue = 0;

    constexpr DuoInt() = default;
    constexpr DuoInt(int first, int second) : firstValue(first), secondValue(second) {}
    constexpr explicit DuoInt(int both) : firstValue(both), secondValue(both) {}
    constexpr DuoInt(const engine::Vector2Int& v) : firstValue(v.x), secondValue(v.y) {}

    static DuoInt One() { return {1, 1}; }
    static DuoInt Zero() { return {0, 0}; }

    // Uniform from first to second, both included.
    [[nodiscard]] int Random() const;
    [[nodiscard]] int Clamp(int value) const;
    // Rounds halves to the even neighbour, then clamps to the pair.
    [[nodiscard]] int Lerp(float t) const;

    [[nodiscard]] engine::Vector2Int ToVector2Int() const { return {firstValue, secondValue}; }
    operator engine::Vector2Int() const { return ToVector2Int(); }
    [[nodiscard]] DuoFloat ToDuoFloat() const;
    [[nodiscard]] std::string ToString() const;

    friend DuoInt operator*(const DuoInt& a, const DuoInt& b);
    // Integer division; a zero component of b throws DivideByZeroException.
    friend DuoInt operator/(const DuoInt& a, const DuoInt& b);
    // Components scaled as floats and truncated toward zero.
    friend DuoInt operator*(const DuoInt& a, float f);
    friend DuoInt operator/(const DuoInt& a, float f);
    friend bool operator==(const DuoInt&, const DuoInt&) = default;

    template <class V>
    void Fields(V& v) {
        v("firstValue", firstValue);
        v("secondValue", secondValue);
    }
};

}  // namespace Vornay
