// Value pairs: random picks, interpolation, arithmetic and text.

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/RandomStream.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/StringUtil.h"
#include "game/Scripts/Utils/DivideByZeroException.h"
#include "game/Scripts/Utils/DuoColor.h"
#include "game/Scripts/Utils/DuoDouble.h"
#include "game/Scripts/Utils/DuoFloat.h"
#include "game/Scripts/Utils/DuoInt.h"
#include "game/Scripts/Utils/DuoVector3.h"

namespace Vornay {

using engine::Mathf;

// ---- DuoInt

int DuoInt::Random() const { return engine::Random::Range(firstValue, secondValue + 1); }

// Tests the upper end first, which matters only for a reversed pair: on (5, 1) the value 3 gives
// 1, where DuoFloat::Clamp would give 5.
int DuoInt::Clamp(int value) const {
    if (value > secondValue) return secondValue;
    if (value < firstValue) return firstValue;
    return value;
}

// Example: (1, 4) at t = 0.5 gives 2.5, which rounds to the even 2. The final Clamp matters for
// ends beyond 2^24, which a float cannot hold exactly and which could otherwise come back just
// outside the pair.
int DuoInt::Lerp(float t) const {
    t = Mathf::Clamp01(t);
    const float v = static_cast<float>(firstValue) + t * static_cast<float>(secondValue - firstValue);
    return Clamp(Mathf::RoundToInt(v));
}

// Lives here because DuoInt.h only forward-declares DuoFloat, and building one needs the full
// type.
DuoFloat DuoInt::ToDuoFloat() const { return {static_cast<float>(firstValue), static_cast<float>(secondValue)}; }

std::string DuoInt::ToString() const {
    return "(" + std::to_string(firstValue) + ", " + std::to_string(secondValue) + ")";
}

DuoInt operator*(const DuoInt& a, const DuoInt& b) {
    return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
}

// Both divisors are checked before either division, because dividing an int by zero is undefined
// behaviour. Quotients truncate toward zero: (7, -7) / (2, 2) gives (3, -3).
DuoInt operator/(const DuoInt& a, const DuoInt& b) {
    if (b.firstValue == 0 || b.secondValue == 0) throw DivideByZeroException();
    return {a.firstValue / b.firstValue, a.secondValue / b.secondValue};
}

DuoInt operator*(const DuoInt& a, float f) {
    return {static_cast<int>(static_cast<float>(a.firstValue) * f), static_cast<int>(static_cast<float>(a.secondValue) * f)};
}

// The check comes first because a zero divisor would give an infinity or NaN, and casting either
// to int is undefined. Negative zero compares equal to 0.0f, so it throws too.
DuoInt operator/(const DuoInt& a, float f) {
    if (f == 0.0f) throw DivideByZeroException();
    return {static_cast<int>(static_cast<float>(a.firstValue) / f), static_cast<int>(static_cast<float>(a.secondValue) / f)};
}

// ---- DuoFloat

float DuoFloat::Random() const { return engine::Random::Range(firstValue, secondValue); }

// Clamping t rules out extrapolation. A reversed pair simply runs downward: (10, 0) at 0.25 gives
// 7.5.
float DuoFloat::Lerp(float t) const {
    t = Mathf::Clamp01(t);
    return firstValue + t * (secondValue - firstValue);
}

// Expects first <= second. With the ends reversed, the lower-end test answers first: on (5, 1) the
// value 3 gives 5.
float DuoFloat::Clamp(float value) const {
    if (value < firstValue) return firstValue;
    if (value > secondValue) return secondValue;
    return value;
}

// Linear and unclamped, so a value outside `in` lands outside `out`: 15 from (0, 10) to (0, 100)
// gives 150. The ends of `in` must differ, since their distance is the divisor.
float DuoFloat::Remap(float value, const DuoFloat& in, const DuoFloat& out) {
    return out.firstValue + (value - in.firstValue) * (out.secondValue - out.firstValue) / (in.secondValue - in.firstValue);
}

// The bounds are grouped by end, not by range: the first components of the four bounds map the
// first value, the second components the second. With inMin (0, 0), inMax (10, 20), outMin (0, 0)
// and outMax (1, 1), the value (5, 5) becomes (0.5, 0.25).
DuoFloat DuoFloat::Remap(const DuoFloat& value, const DuoFloat& inMin, const DuoFloat& inMax, const DuoFloat& outMin,
                         const DuoFloat& outMax) {
    auto remap = [](float v, float i0, float i1, float o0, float o1) { return o0 + (v - i0) * (o1 - o0) / (i1 - i0); };
    return {remap(value.firstValue, inMin.firstValue, inMax.firstValue, outMin.firstValue, outMax.firstValue),
            remap(value.secondValue, inMin.secondValue, inMax.secondValue, outMin.secondValue, outMax.secondValue)};
}

engine::Vector2 DuoFloat::rr() const {
    const float a = Random();
    const float b = Random();
    return {a, b};
}

engine::Vector3 DuoFloat::rrr() const {
    const float a = Random();
    const float b = Random();
    const float c = Random();
    return {a, b, c};
}

// Takes two draws, not three, and puts them in x and z, leaving y at zero.
engine::Vector3 DuoFloat::r0r() const {
    const float a = Random();
    const float b = Random();
    return {a, 0.0f, b};
}

DuoFloat operator*(const DuoFloat& a, const DuoFloat& b) {
    return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
}

// Float division by zero would not stop the program but yield an infinity or NaN; throwing keeps
// those out of later arithmetic. One zero component is enough to throw.
DuoFloat operator/(const DuoFloat& a, const DuoFloat& b) {
    if (b.firstValue == 0.0f || b.secondValue == 0.0f) throw DivideByZeroException();
    return {a.firstValue / b.firstValue, a.secondValue / b.secondValue};
}

DuoFloat operator*(const DuoFloat& a, float f) { return {a.firstValue * f, a.secondValue * f}; }

DuoFloat operator/(const DuoFloat& a, float f) {
    if (f == 0.0f) throw DivideByZeroException();
    return {a.firstValue / f, a.secondValue / f};
}

// Writes one decimal place and turns a comma used as the decimal mark into a dot, so it cannot be
// confused with the comma between the two values.
std::string DuoFloat::FormatValue(float value) {
    return engine::Replace(engine::FormatNumber(value, "0.0"), ",", ".");
}

std::string DuoFloat::ToString() const { return "(" + FormatValue(firstValue) + ", " + FormatValue(secondValue) + ")"; }

// ---- DuoDouble

namespace {
// Separate from the engine-wide generator, so drawing here never shifts the game's other draws.
engine::RandomStream& DoubleGenerator() {
    // Built on the first draw and then shared by all DuoDouble picks, so each pick moves the
    // sequence on for the next. The constant seed gives the stream the same start in each run.
    static engine::RandomStream generator(0x5EED);
    return generator;
}
}  // namespace

double DuoDouble::Random() const { return firstValue + DoubleGenerator().NextDouble() * (secondValue - firstValue); }

double DuoDouble::Clamp(double value) const {
    if (value < firstValue) return firstValue;
    if (value > secondValue) return secondValue;
    return value;
}

DuoDouble operator*(const DuoDouble& a, const DuoDouble& b) {
    return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
}

DuoDouble operator/(const DuoDouble& a, const DuoDouble& b) {
    if (b.firstValue == 0.0 || b.secondValue == 0.0) throw DivideByZeroException();
    return {a.firstValue / b.firstValue, a.secondValue / b.secondValue};
}

std::string DuoDouble::FormatValue(double value) {
    return engine::Replace(engine::FormatNumber(value, "0.0"), ",", ".");
}

std::string DuoDouble::ToString() const { return "(" + FormatValue(firstValue) + ", " + FormatValue(secondValue) + ")"; }

// ---- DuoVector3

engine::Vector3 DuoVector3::Random() const {
    // Each axis has its own draw, so the point can fall anywhere in the box spanned by the two
    // corners, not just on the line between them.
    const float x = engine::Random::Range(firstValue.x, secondValue.x);
    const float y = engine::Random::Range(firstValue.y, secondValue.y);
    const float z = engine::Random::Range(firstValue.z, secondValue.z);
    return {x, y, z};
}

DuoVector3 operator*(const DuoVector3& a, const DuoVector3& b) {
    return {engine::Vector3::Scale(a.firstValue, b.firstValue), engine::Vector3::Scale(a.secondValue, b.secondValue)};
}

DuoVector3 operator/(const DuoVector3& a, const DuoVector3& b) {
    // A zero in any of the three divisor components throws, so all six components of b must be
    // non-zero for the division to succeed.
    auto div = [](const engine::Vector3& x, const engine::Vector3& y) {
        if (y.x == 0.0f || y.y == 0.0f || y.z == 0.0f) throw DivideByZeroException();
        return engine::Vector3(x.x / y.x, x.y / y.y, x.z / y.z);
    };
    return {div(a.firstValue, b.firstValue), div(a.secondValue, b.secondValue)};
}

std::string DuoVector3::FormatValue(const engine::Vector3& v) {
    return "(" + DuoFloat::FormatValue(v.x) + ", " + DuoFloat::FormatValue(v.y) + ", " + DuoFloat::FormatValue(v.z) + ")";
}

std::string DuoVector3::ToString() const { return "(" + FormatValue(firstValue) + ", " + FormatValue(secondValue) + ")"; }

// ---- DuoColor

engine::Color32 DuoColor::RandomBetween() const {
    // One t serves all four channels, which keeps the result on the straight blend between the two
    // colours. Separate draws would mix in hues that lie on neither side.
    const float t = engine::Random::value();
    // The cast back to a byte drops the fraction: 0 to 255 at t = 0.5 gives 127.5, stored as 127.
    // A falling channel works the same way: 200 to 100 at 0.25 gives 175.
    auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
    };
    return {channel(firstValue.r, secondValue.r), channel(firstValue.g, secondValue.g), channel(firstValue.b, secondValue.b),
            channel(firstValue.a, secondValue.a)};
}

}  // namespace Vornay
