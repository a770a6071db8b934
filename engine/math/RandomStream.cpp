/*
 * Turns four 32-bit words of state into uniform numbers, points, rotations and colours. The
 * randomness comes from NextUInt, which advances the state, so a result depends on the seed and on
 * how many draws came before it. Integer ranges scale a raw draw with Below. The shapes build on
 * value, which can return 1, or on NextFloat01, which cannot.
 */
#include "engine/math/RandomStream.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

void RandomStream::InitState(int seed) {
    // Each word is derived from the one before, so nearby seeds give unrelated streams and no
    // seed gives the all-zero state.
    constexpr std::uint32_t kMul = 1812433253u;
    state_.s0 = static_cast<std::uint32_t>(seed);
    state_.s1 = state_.s0 * kMul + 1u;
    state_.s2 = state_.s1 * kMul + 1u;
    state_.s3 = state_.s2 * kMul + 1u;
}

void RandomStream::SetState(const State& state) {
    if (state == State{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

// The words move down one place, and a mix of the oldest and newest enters as s3 and is returned.
// t has to be computed before s0 is overwritten.
std::uint32_t RandomStream::NextUInt() {
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

// Dropping 8 bits leaves 24, which a float holds exactly, so the largest result is
// 16777215/16777216 and never rounds up to 1.
float RandomStream::NextFloat01() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }

float RandomStream::value() {
    // 2^23 evenly spaced steps from 0 to 1 inclusive.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

namespace {

// Uniform in [0, range) for range <= 2^32, by multiply and shift.
std::uint64_t Below(std::uint32_t draw, std::uint64_t range) { return (static_cast<std::uint64_t>(draw) * range) >> 32; }

}  // namespace

int RandomStream::Range(int min, int max) {
    // The 64-bit difference cannot overflow, even from the lowest int to the highest. For Range(0,
    // 10) a raw draw of 2^31 gives 5.
    if (min < max) {
        const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Below(NextUInt(), range)));
    }
    // Reversed bounds count down from min, so Range(5, 2) gives 5, 4 or 3.
    if (min > max) {
        const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
        return static_cast<int>(min - static_cast<std::int64_t>(Below(NextUInt(), range)));
    }
    // Equal bounds take no draw, so the stream does not advance.
    return min;
}

float RandomStream::Range(float min, float max) {
    const float t = value();
    // This form hits both ends exactly; the clamp keeps rounding from stepping past them.
    const float v = min * (1.0f - t) + max * t;
    return Mathf::Clamp(v, Mathf::Min(min, max), Mathf::Max(min, max));
}

// Slices of equal height on a sphere have equal area, so a uniform z with a uniform angle spreads
// the points evenly.
Vector3 RandomStream::onUnitSphere() {
    const float z = NextFloat01() * 2.0f - 1.0f;
    const float angle = NextFloat01() * 2.0f * Mathf::PI;
    const float r = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * Mathf::Cos(angle), r * Mathf::Sin(angle), z};
}

Vector3 RandomStream::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, so the cube root evens out the density: a draw of
    // 0.125 gives radius 0.5.
    return direction * std::cbrt(value());
}

Vector2 RandomStream::insideUnitCircle() {
    const float angle = NextFloat01() * 2.0f * Mathf::PI;
    // Area grows with the square of the radius, hence the root: a draw of 0.25 gives radius 0.5.
    const float r = Mathf::Sqrt(value());
    return {r * Mathf::Cos(angle), r * Mathf::Sin(angle)};
}

Quaternion RandomStream::rotation() {
    // Braces fix the draw order from left to right, which keeps a seed repeatable.
    const Quaternion q{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    return q.normalized();
}

Quaternion RandomStream::rotationUniform() {
    const float u1 = NextFloat01();
    const float u2 = NextFloat01() * 2.0f * Mathf::PI;
    const float u3 = NextFloat01() * 2.0f * Mathf::PI;
    // The squares of a and b add up to 1, so the four components already have unit length up to
    // rounding.
    const float a = Mathf::Sqrt(1.0f - u1);
    const float b = Mathf::Sqrt(u1);
    return Quaternion{a * Mathf::Sin(u2), a * Mathf::Cos(u2), b * Mathf::Sin(u3), b * Mathf::Cos(u3)}.normalized();
}

Color RandomStream::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                             float valueMax, float alphaMin, float alphaMax) {
    // Separate statements fix the draw order. Four draws are taken even when a range is a single
    // value, as alpha is by default.
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

// The highest raw draw gives 2147483646.
int RandomStream::Next() { return static_cast<int>(Below(NextUInt(), 2147483647u)); }

int RandomStream::Next(int maxValue) {
    if (maxValue < 0) throw std::out_of_range("'maxValue' must be greater than zero.");
    return static_cast<int>(Below(NextUInt(), static_cast<std::uint64_t>(maxValue)));
}

int RandomStream::Next(int minValue, int maxValue) {
    if (minValue > maxValue) throw std::out_of_range("'minValue' cannot be greater than maxValue.");
    // An empty range still takes a draw here, unlike in Range.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxValue) - minValue);
    return static_cast<int>(minValue + static_cast<std::int64_t>(Below(NextUInt(), range)));
}

double RandomStream::NextDouble() {
    const std::uint64_t high = NextUInt() >> 5;  // 27 bits
    const std::uint64_t low = NextUInt() >> 6;   // 26 bits
    // Joins 27 and 26 bits into a 53-bit integer, the most a double holds exactly, and divides it
    // by 2^53.
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

}  // namespace engine
