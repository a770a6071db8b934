/*
 * Holds two corner vectors and works on them component by component. Random picks a point between
 * the corners, the operators scale or divide matching components, and the text form reuses
 * DuoFloat's number format.
 */
#pragma once
// A serialisable range of 3-vectors; random picks draw each component on its own.

#include <string>

#include "engine/math/Vector3.h"

namespace Vornay {

class DuoVector3 {
public:
    engine::Vector3 firstValue = engine::Vector3::zero;
    engine::Vector3 secondValue = engine::Vector3::zero;

    DuoVector3() = default;
    DuoVector3(const engine::Vector3& first, const engine::Vector3& second) : firstValue(first), secondValue(second) {}

    static DuoVector3 One() { return {engine::Vector3::one, engine::Vector3::one}; }
    static DuoVector3 Zero() { return {engine::Vector3::zero, engine::Vector3::zero}; }

    [[nodiscard]] engine::Vector3 Random() const;
    friend DuoVector3 operator*(const DuoVector3& a, const DuoVector3& b);
    // Throws DivideByZeroException when any component of either divisor vector is zero.
    friend DuoVector3 operator/(const DuoVector3& a, const DuoVector3& b);

    [[nodiscard]] std::string ToString() const;
    static std::string FormatValue(const engine::Vector3& value);

    template <class V>
    void Fields(V& v) {
        v("firstValue", firstValue);
        v("secondValue", secondValue);
    }
};

}  // namespace Vornay
