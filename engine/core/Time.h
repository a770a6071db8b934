#pragma once
// The frame's time values, read by game code.

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled time since start-up; inside FixedUpdate and physics callbacks the fixed-step time.
    [[nodiscard]] static float time();
    [[nodiscard]] static double timeAsDouble();
    // Scaled frame step (capped at maximumDeltaTime before scaling); the fixed step inside
    // FixedUpdate and physics callbacks.
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledTime();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float fixedTime();
    [[nodiscard]] static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // The real interval between physics steps (the fixed step divided by the time scale).
    [[nodiscard]] static float fixedUnscaledDeltaTime();
    [[nodiscard]] static float timeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static float maximumDeltaTime();
    [[nodiscard]] static float realtimeSinceStartup();
    [[nodiscard]] static double realtimeSinceStartupAsDouble();
    [[nodiscard]] static float timeSinceLevelLoad();
    [[nodiscard]] static int frameCount();
    [[nodiscard]] static bool inFixedTimeStep();
};

}  // namespace engine
