/*
 * Supplies indexed channel access, interpolation and text output for the byte colour.
 * Interpolation runs per channel in float and returns to bytes at the end.
 */
#include "engine/math/Color32.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace engine {

std::uint8_t& Color32::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color32 index(" + std::to_string(index) + ")!");
    }
}

std::uint8_t Color32::operator[](int index) const { return const_cast<Color32&>(*this)[index]; }

namespace {

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // The bytes promote to int before subtracting, so 200 to 100 is -100 rather than a wrapped
    // byte. The final cast drops the fraction: 0 to 255 at 0.5 is 127.5, stored as 127.
    const float v = static_cast<float>(a) + static_cast<float>(b - a) * t;
    // Out-of-range results of an unclamped t saturate rather than wrap.
    return static_cast<std::uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
}

}  // namespace

Color32 Color32::LerpUnclamped(const Color32& a, const Color32& b, float t) {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

std::ostream& operator<<(std::ostream& os, const Color32& c) {
    // Streaming a uint8_t directly would print a character, hence the int conversions.
    return os << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

}  // namespace engine
