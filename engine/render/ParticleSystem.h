#pragma once
// A particle effect: emits particles over its cycle (rate and bursts) and moves them until their
// lifetime runs out. The simulation is simple and deterministic: particles leave the system's
// position along its forward axis at the start speed and fall with the gravity modifier.
// Play, Stop, Pause and Clear act on the child systems found through the hierarchy too unless
// told otherwise. Stepped once per frame after the updates.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/RandomStream.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystemCurveMode.h"
#include "engine/render/ParticleSystemGradientMode.h"
#include "engine/render/ParticleSystemSimulationSpace.h"
#include "engine/render/ParticleSystemStopBehavior.h"

namespace engine {

class ParticleSystem : public Component {
public:
    // A number: a constant, a curve over the cycle (0..1), or random between two of either.
    struct MinMaxCurve {
        ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
        float constant = 0.0f;
        float constantMin = 0.0f;
        float constantMax = 0.0f;
        float curveMultiplier = 1.0f;
        AnimationCurve curve;
        AnimationCurve curveMin;
        AnimationCurve curveMax;

        MinMaxCurve() = default;
        MinMaxCurve(float value) : constant(value) {}  // NOLINT(google-explicit-constructor)
        MinMaxCurve(float min, float max)
            : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

        // `cycle` in 0..1, `random` in 0..1 picks between the two ends.
        [[nodiscard]] float Evaluate(float cycle, float random = 0.0f) const;

        template <class V>
        void Fields(V& v) {
            v("mode", mode);
            v("constant", constant);
            v("constantMin", constantMin);
            v("constantMax", constantMax);
            v("curveMultiplier", curveMultiplier);
            v("curve", curve);
            v("curveMin", curveMin);
            v("curveMax", curveMax);
        }
    };

    // A colour: one colour, a gradient over the cycle, random between two colours or along a gradient.
    struct MinMaxGradient {
        ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
        Color color = Color::white;
        Color colorMin = Color::white;
        Color colorMax = Color::white;
        Gradient gradient;

        MinMaxGradient() = default;
        MinMaxGradient(const Color& c) : color(c) {}  // NOLINT(google-explicit-constructor)
        MinMaxGradient(const Color& min, const Color& max)
            : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}

        [[nodiscard]] Color Evaluate(float cycle, float random = 0.0f) const;

        template <class V>
        void Fields(V& v) {
            v("mode", mode);
            v("color", color);
            v("colorMin", colorMin);
            v("colorMax", colorMax);
            v("gradient", gradient);
        }
    };

    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};
        MinMaxGradient startColor;
        // Times the engine's gravity (9.81 down).
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;

        template <class V>
        void Fields(V& v) {
            v("duration", duration);
            v("loop", loop);
            v("startDelay", startDelay);
            v("startLifetime", startLifetime);
            v("startSpeed", startSpeed);
            v("startSize", startSize);
            v("startColor", startColor);
            v("gravityModifier", gravityModifier);
            v("simulationSpace", simulationSpace);
            v("simulationSpeed", simulationSpeed);
            v("useUnscaledTime", useUnscaledTime);
            v("playOnAwake", playOnAwake);
            v("maxParticles", maxParticles);
        }
    };

    // `count` particles at `time` into the cycle, repeated `cycleCount` times (0: every interval
    // for the whole cycle) every `repeatInterval` seconds.
    struct Burst {
        float time = 0.0f;
        MinMaxCurve count{30.0f};
        int cycleCount = 1;
        float repeatInterval = 0.01f;

        template <class V>
        void Fields(V& v) {
            v("time", time);
            v("count", count);
            v("cycleCount", cycleCount);
            v("repeatInterval", repeatInterval);
        }
    };

    struct EmissionModule {
        bool enabled = true;
        // Particles per second.
        MinMaxCurve rateOverTime{10.0f};
        std::vector<Burst> bursts;

        template <class V>
        void Fields(V& v) {
            v("enabled", enabled);
            v("rateOverTime", rateOverTime);
            v("bursts", bursts);
        }
    };

    struct Particle {
        // In the system's space (see simulationSpace).
        Vector3 position;
        Vector3 velocity;
        float startSize = 1.0f;
        Color startColor = Color::white;
        float startLifetime = 1.0f;
        float remainingLifetime = 1.0f;
    };

    // The modules are plain values: change them through the references.
    [[nodiscard]] MainModule& main() { return main_; }
    [[nodiscard]] const MainModule& main() const { return main_; }
    [[nodiscard]] EmissionModule& emission() { return emission_; }
    [[nodiscard]] const EmissionModule& emission() const { return emission_; }

    // Starts (or resumes after Pause); a system already playing goes on.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the particles out now.
    void Clear(bool withChildren = true);
    // Emits that many particles at once, playing or not.
    void Emit(int count);
    // Still emitting, or particles are out (in this system or, with children, any child).
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;

    [[nodiscard]] bool isPlaying() const { return playing_ && !paused_; }
    [[nodiscard]] bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] bool isStopped() const { return !playing_ && !paused_; }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    [[nodiscard]] float time() const { return time_; }
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }

    // Advances by a frame step in seconds (before the simulation speed).
    void Simulate(float deltaTime);

    template <class V>
    void Fields(V& v) {
        v("main", main_);
        v("emission", emission_);
        v("useAutoRandomSeed", useAutoRandomSeed_);
        v("randomSeed", randomSeed_);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // This system and, when asked, the systems below it.
    template <class F>
    void ForSystems(bool withChildren, F&& f);
    void PlaySelf();
    void EmitOne();

    MainModule main_;
    EmissionModule emission_;
    bool useAutoRandomSeed_ = true;
    std::uint32_t randomSeed_ = 0;

    std::vector<Particle> particles_;
    RandomStream random_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::vector<int> burstsFired_;
};

}  // namespace engine
