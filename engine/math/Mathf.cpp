/*
 * Holds the longer scalar routines: list minimum and maximum, angle and smoothing steps, powers of
 * two, rounding and gradient noise. The angle functions first reduce the difference to the shorter
 * way round, then work on plain numbers, so their results may lie outside 0 to 360. SmoothDamp
 * keeps its state in the caller's velocity variable, which must be passed back on each step. The
 * noise reads a permutation table built on first use.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace engine {

float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    // Starting from the first element rather than 0 keeps a list of positive values from giving 0.
    float m = *values.begin();
    for (const float v : values) m = v < m ? v : m;
    return m;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (const float v : values) m = v > m ? v : m;
    return m;
}

int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (const int v : values) m = v < m ? v : m;
    return m;
}

int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (const int v : values) m = v > m ? v : m;
    return m;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference -340 repeats to 20, so t = 0.5 gives 360, not 180.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself ends the motion exactly on it. A negative maxDelta fails this
    // test and moves away from the target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The goal is rebuilt from the short difference: 350 towards 10 with a step of 5 heads for 370
    // and gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic has zero slope at both ends, so motion starts and stops gently; t = 0.25 becomes
    // 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The lower limit keeps the division for omega away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of e^-x, the decay of the spring over this step.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Capping the distance limits the speed; the target is then shifted to match, so originalTo
    // keeps the real one for the overshoot test. An infinite maxSpeed leaves the distance
    // uncapped.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // Subtracting 1 first lets exact powers map to themselves: 8 becomes 7, whose bits are already
    // filled, and returns 8. For 5, binary 100 fills to 111 and also gives 8.
    std::uint32_t v = static_cast<std::uint32_t>(value) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    const int next = NextPowerOfTwo(value);
    const int previous = next >> 1;
    // Only value 1 gets here, as its next power is 1 and halving that gives 0.
    if (previous == 0) return next;
    // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8.
    return (value - previous) < (next - value) ? previous : next;
}

double Mathf::RoundHalfEven(float f) {
    const double d = static_cast<double>(f);
    const double floor = std::floor(d);
    const double diff = d - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    // Exact halves only: 2.5 has floor 2, which is even and stays, while -2.5 has floor -3 and
    // goes to -2. NaN fails both tests above and comes out as NaN.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

namespace {

// A fixed permutation made once by a small shuffle, so the noise is the same on every run.
struct PerlinTable {
    std::array<std::uint8_t, 512> p{};
    PerlinTable() {
        std::array<std::uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i) base[i] = static_cast<std::uint8_t>(i);
        // The seed must not be zero, since the shift and xor steps would then yield zero forever.
        std::uint32_t state = 0x9E3779B9u;
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // j falls in 0..i, and swapping keeps each byte value in the table exactly once.
            const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
            std::swap(base[i], base[j]);
        }
        // The second copy spares a wrap on lookup: the largest index used is 255 + 255 + 1 = 511.
        for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
    }
};

const PerlinTable& Perlin() {
    static const PerlinTable table;
    return table;
}

int Wrap256(float f) {
    const double d = static_cast<double>(f);
    // Floor-based wrapping keeps negative cells continuous: -1 gives 255.
    return static_cast<int>(d - 256.0 * std::floor(d / 256.0)) & 255;
}

// The slope is zero at 0 and 1, so neighbouring cells join without a visible crease.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Eight gradient directions scaled so that the result stays within [-1, 1].
float Gradient(std::uint8_t hash, float x, float y) {
    constexpr float d = 0.70710678f;
    switch (hash & 7) {
        case 0: return x;
        case 1: return -x;
        case 2: return y;
        case 3: return -y;
        case 4: return (x + y) * d;
        case 5: return (x - y) * d;
        case 6: return (-x + y) * d;
        default: return (-x - y) * d;
    }
}

}  // namespace

// Finds the grid cell, takes a gradient at each of its four corners and blends them by the faded
// position. At whole-number coordinates the gradient term is 0, so the result is 0.5, and the
// pattern repeats every 256 units on each axis.
float Mathf::PerlinNoise(float x, float y) {
    const auto& p = Perlin().p;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int xi = Wrap256(fx);
    const int yi = Wrap256(fy);
    const float xf = x - fx;
    const float yf = y - fy;
    const float u = Fade(xf);
    const float v = Fade(yf);
    // In these names the first letter is the x side and the second the y side, a being the lower
    // and b the upper.
    const std::uint8_t aa = p[p[xi] + yi];
    const std::uint8_t ab = p[p[xi] + yi + 1];
    const std::uint8_t ba = p[p[xi + 1] + yi];
    const std::uint8_t bb = p[p[xi + 1] + yi + 1];
    // Each corner's gradient is applied to the offset from that corner, hence the -1 on the upper
    // sides.
    const float x1 = LerpUnclamped(Gradient(aa, xf, yf), Gradient(ba, xf - 1.0f, yf), u);
    const float x2 = LerpUnclamped(Gradient(ab, xf, yf - 1.0f), Gradient(bb, xf - 1.0f, yf - 1.0f), u);
    // Two-dimensional gradient noise peaks near +-0.71 with these gradients; stretch to [0, 1].
    return Clamp01(0.5f + 0.70710678f * LerpUnclamped(x1, x2, v));
}

}  // namespace engine
