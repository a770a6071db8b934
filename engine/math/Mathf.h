#pragma once
// Scalar maths with the game's conventions: degrees at the API, halves rounded to
// even, Sign(0) = 1, and the usual smoothing and wrapping formulas.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

// True for two numbers of which one is floating-point, other than a plain (float, float) pair.
template <class A, class B>
concept MixedFloat = std::is_arithmetic_v<A> && std::is_arithmetic_v<B> &&
                     (std::is_floating_point_v<A> || std::is_floating_point_v<B>) &&
                     !(std::is_same_v<A, float> && std::is_same_v<B, float>);

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), as the desktop engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // Of a list; an empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static int Max(std::initializer_list<int> values);

    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    // Mixed int and float arguments take the float forms, as the engine's language promotes them.
    template <class A, class B>
        requires MixedFloat<A, B>
    static float Min(A a, B b) {
        return Min(static_cast<float>(a), static_cast<float>(b));
    }
    template <class A, class B>
        requires MixedFloat<A, B>
    static float Max(A a, B b) {
        return Max(static_cast<float>(a), static_cast<float>(b));
    }
    template <class A, class B, class C>
        requires MixedFloat<A, B> || MixedFloat<B, C> || MixedFloat<A, C>
    static float Clamp(A value, B min, C max) {
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b (no division by zero).
    static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
    // Interpolates along the shorter way round the circle.
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);

    // Critically damped smoothing. deltaTime is always the last argument (the frame's step).
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float deltaTime) {
        return SmoothDampAngle(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }

    // t wrapped into [0, length].
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // The shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f) { return static_cast<float>(RoundHalfEven(f)); }
    static int RoundToInt(float f) { return ToInt(RoundHalfEven(f)); }
    static float Floor(float f) { return std::floor(f); }
    static int FloorToInt(float f) { return ToInt(std::floor(static_cast<double>(f))); }
    static float Ceil(float f) { return std::ceil(f); }
    static int CeilToInt(float f) { return ToInt(std::ceil(static_cast<double>(f))); }
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);

    // Smooth 2D gradient noise, repeatable for the same inputs, in about [0, 1].
    static float PerlinNoise(float x, float y);

private:
    static double RoundHalfEven(float f);
    // NaN, infinities and values beyond the int range give int's minimum, as the base library's
    // unchecked conversion does on desktop processors (1 / 0 frame time stays defined).
    static int ToInt(double d) {
        if (!(d >= -2147483648.0 && d <= 2147483647.0)) return std::numeric_limits<int>::min();
        return static_cast<int>(d);
    }
};

}  // namespace engine
