#pragma once
// The engine-wide generator: one shared RandomStream behind static calls. Seed it with InitState
// (the --seed option, tests); keep separate streams where draws must not disturb each other.


#include "engine/math/Mathf.h"
#include "engine/math/RandomStream.h"

namespace engine {

class Random {
public:
    using State = RandomStream::State;

    static void InitState(int seed) { Global().InitState(seed); }
    static State state() { return Global().state(); }
    static void SetState(const State& s) { Global().SetState(s); }

    static float value() { return Global().value(); }
    static int Range(int min, int max) { return Global().Range(min, max); }
    static float Range(float min, float max) { return Global().Range(min, max); }
    template <class A, class B>
        requires MixedFloat<A, B>
    static float Range(A min, B max) {
        return Global().Range(static_cast<float>(min), static_cast<float>(max));
    }
    static Vector3 insideUnitSphere() { return Global().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Global().onUnitSphere(); }
    static Vector2 insideUnitCircle() { return Global().insideUnitCircle(); }
    static Quaternion rotation() { return Global().rotation(); }
    static Quaternion rotationUniform() { return Global().rotationUniform(); }
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f) {
        return Global().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, alphaMin, alphaMax);
    }

    // The shared stream (main thread only). It starts from seed 0 until InitState is called.
    static RandomStream& Global();
};

}  // namespace engine
