#pragma once
// A seedable pseudo-random generator (xorshift128). Copying it copies its state, so a copy
// replays the same draws.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RandomStream {
public:
    // The whole generator state; can be saved and restored.
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;

        template <class V>
        void Fields(V& v) {
            v("s0", s0);
            v("s1", s1);
            v("s2", s2);
            v("s3", s3);
        }
        friend constexpr bool operator==(const State&, const State&) = default;
    };

    RandomStream() : RandomStream(0) {}
    explicit RandomStream(int seed) { InitState(seed); }

    void InitState(int seed);
    [[nodiscard]] const State& state() const { return state_; }
    // A state of all zeros would only ever yield zeros; it is replaced by the state of seed 0.
    void SetState(const State& state);

    // The next raw 32-bit value.
    std::uint32_t NextUInt();

    // Uniform in [0, 1], both ends included.
    float value();
    // [min, max); min when max == min; when max < min the result lies in (max, min].
    int Range(int min, int max);
    // [min, max], both ends included.
    float Range(float min, float max);
    // Mixed argument types with a floating-point side take the float form, as a literal 0.5 would.
    template <class A, class B>
        requires MixedFloat<A, B>
    float Range(A min, B max) {
        return Range(static_cast<float>(min), static_cast<float>(max));
    }

    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();
    // A random rotation (not evenly spread over all rotations).
    Quaternion rotation();
    // A random rotation spread evenly over all rotations.
    Quaternion rotationUniform();
    // A colour from hue, saturation, value and alpha ranges (each in [0, 1]).
    Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f, float saturationMax = 1.0f,
                   float valueMin = 0.0f, float valueMax = 1.0f, float alphaMin = 1.0f, float alphaMax = 1.0f);

    // Instance draws shaped like the base library's generator:
    // [0, 2147483647).
    int Next();
    // [0, maxValue); 0 when maxValue is 0. Throws std::out_of_range when maxValue < 0.
    int Next(int maxValue);
    // [minValue, maxValue); minValue when they are equal. Throws std::out_of_range when
    // minValue > maxValue.
    int Next(int minValue, int maxValue);
    // [0, 1).
    double NextDouble();

private:
    // [0, 1) with 24 bits.
    float NextFloat01();

    State state_;
};

}  // namespace engine
