/*
 * Runs a particle effect as a small state machine. Play arms a run by resetting the cycle clock,
 * delay, burst counters and random stream. Simulate then ages and moves the particles already out
 * before it advances the clock and emits new ones through Emit and EmitOne. The playing_ flag
 * marks a run under way, emitting_ a cycle still producing, and paused_ a freeze on both, so
 * particles can keep moving after emission has stopped. Awake lists the system with RenderSystem,
 * whose stepper drives Simulate, and OnDestroy takes it off.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ENGINE_COMPONENT(ParticleSystem);

namespace {

constexpr float kGravity = 9.81f;

// Seeds for systems with automatic seeds: their own stream, so effects never shift the game's draws.
RandomStream& SeedStream() {
    static RandomStream seeds(0x5eed);
    return seeds;
}

// Exists for its initialiser, which hooks the engine's reset at start-up. Restoring the first seed
// makes systems played after a reset receive the same sequence of automatic seeds again.
[[maybe_unused]] const bool resetHooked = [] {
    Engine::onReset().Add([] { SeedStream().InitState(0x5eed); });
    return true;
}();

}  // namespace

// The multiplier scales the two curve modes but not the constants. With constantMin 2, constantMax
// 6 and random 0.25, TwoConstants gives 3.
float ParticleSystem::MinMaxCurve::Evaluate(float cycle, float random) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constant;
        case ParticleSystemCurveMode::TwoConstants:
            return Mathf::LerpUnclamped(constantMin, constantMax, random);
        case ParticleSystemCurveMode::Curve:
            return curve.Evaluate(cycle) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves:
            return Mathf::LerpUnclamped(curveMin.Evaluate(cycle), curveMax.Evaluate(cycle), random) * curveMultiplier;
    }
    // Reached when mode holds a value outside the four cases.
    return constant;
}

Color ParticleSystem::MinMaxGradient::Evaluate(float cycle, float random) const {
    switch (mode) {
        case ParticleSystemGradientMode::Color:
            return color;
        case ParticleSystemGradientMode::TwoColors:
            return Color::LerpUnclamped(colorMin, colorMax, random);
        case ParticleSystemGradientMode::Gradient:
            return gradient.Evaluate(cycle);
        // Here the random number is the position along the gradient, so the cycle plays no part.
        case ParticleSystemGradientMode::RandomColor:
            return gradient.Evaluate(random);
    }
    return color;
}

void ParticleSystem::Awake() { RenderSystem::Add(this); }

// Starts this system alone, since a child system has its own playOnAwake to decide by.
void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) Play(false);
}

// Particles do not outlive their object being switched off.
void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::OnDestroy() { RenderSystem::Remove(this); }

// With children, f is not called on this system directly: it is reached through the list that
// GetComponentsInChildren returns.
template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>()) f(*ps);
}

// A paused system resumes with its clock, carry and counters untouched, and a playing one is left
// alone. A one-shot whose last particles are still out also counts as playing, so it does not
// restart until they are gone.
void ParticleSystem::PlaySelf() {
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    delayLeft_ = std::max(0.0f, main_.startDelay);
    emitCarry_ = 0.0f;
    // One counter per burst, matched by index with emission_.bursts in Simulate.
    burstsFired_.assign(emission_.bursts.size(), 0);
    // A fixed seed repeats the same random draws on each new run; an automatic one takes the next
    // number of the shared stream.
    random_.InitState(static_cast<int>(useAutoRandomSeed_ ? SeedStream().NextUInt() : randomSeed_));
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

// With StopEmitting the particles stay, and because paused_ is cleared too, Simulate goes on
// ageing them. The clock is left as it is; PlaySelf resets it.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForSystems(withChildren, [stopBehavior](ParticleSystem& ps) {
        ps.playing_ = false;
        ps.paused_ = false;
        ps.emitting_ = false;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) {
        // A system with nothing to freeze is not marked paused, so a later Play starts it rather
        // than just lifting the pause.
        if (ps.playing_ || !ps.particles_.empty()) ps.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A system waiting out its start delay counts as alive, because PlaySelf sets emitting_ before
    // the delay runs.
    const auto alive = [](const ParticleSystem& ps) { return (ps.playing_ && ps.emitting_) || !ps.particles_.empty(); };
    if (!withChildren) return alive(*this);
    for (const ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>()) {
        if (alive(*ps)) return true;
    }
    return false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // A full system drops the request before drawing random numbers.
    if (static_cast<int>(particles_.size()) >= main_.maxParticles) return;
    const float cycle = main_.duration > 0.0f ? Mathf::Clamp01(time_ / main_.duration) : 0.0f;
    Particle p;
    // World particles start at the transform's present position and heading. Local ones start at
    // the origin along the plain forward axis, and the transform is left to whoever reads them.
    const bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform* t = transform();
    const Vector3 direction = world ? t->forward() : Vector3::forward;
    p.position = world ? t->position() : Vector3::zero;
    // Speed, size, colour and lifetime each draw a number in this order, even when their mode
    // ignores it. Reordering these lines would change the look of effects with a fixed seed.
    p.velocity = direction * main_.startSpeed.Evaluate(cycle, random_.value());
    p.startSize = main_.startSize.Evaluate(cycle, random_.value());
    p.startColor = main_.startColor.Evaluate(cycle, random_.value());
    p.startLifetime = main_.startLifetime.Evaluate(cycle, random_.value());
    p.remainingLifetime = p.startLifetime;
    if (p.startLifetime > 0.0f) particles_.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (paused_) return;
    float dt = deltaTime * main_.simulationSpeed;
    if (dt <= 0.0f) return;

    // The velocity change for this step, the same for all particles: modifier 1 and dt 0.1 add
    // 0.981 downwards. It is applied before the move, so the position uses the new velocity.
    const Vector3 fall = Vector3::down * (kGravity * main_.gravityModifier * dt);
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, which frees their places under maxParticles for the
    // new ones.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    if (playing_ && emitting_) {
        if (delayLeft_ > 0.0f) {
            delayLeft_ -= dt;
            // Time left over from the delay goes into the cycle: 0.05 of delay and a step of 0.08
            // leave 0.03 to emit with.
            dt = delayLeft_ < 0.0f ? -delayLeft_ : 0.0f;
            if (delayLeft_ > 0.0f) return;
            delayLeft_ = 0.0f;
        }
        // The lower limit avoids dividing by zero and lets each pass of the loop below use up some
        // time.
        const float duration = std::max(main_.duration, 0.0001f);
        float left = dt;
        // One pass per cycle crossed, so a long step still fires each cycle's bursts.
        while (emitting_) {
            const float step = std::min(left, duration - time_);
            time_ += step;
            left -= step;
            if (emission_.enabled) {
                const float rate = emission_.rateOverTime.Evaluate(time_ / duration, random_.value());
                emitCarry_ += std::max(0.0f, rate) * step;
                // Whole particles are emitted and the fraction is carried over. At rate 10 and
                // steps of 0.016 the carry grows by 0.16, so the seventh step reaches 1.12, emits
                // one and keeps 0.12.
                const int n = static_cast<int>(std::floor(emitCarry_));
                emitCarry_ -= static_cast<float>(n);
                Emit(n);
                for (std::size_t b = 0; b < emission_.bursts.size(); ++b) {
                    const Burst& burst = emission_.bursts[b];
                    int& fired = burstsFired_[b];
                    // Without a lower limit, an interval of 0 with cycleCount 0 would never leave
                    // the loop below.
                    const float interval = std::max(burst.repeatInterval, 0.0001f);
                    // Fires all repeats that are due, so a long step catches up. Time 1, interval
                    // 0.5 and cycleCount 3 fire at 1, 1.5 and 2; cycleCount 0 in a 5 second cycle
                    // goes on to 4.5, as a repeat at 5 lies outside it.
                    while ((burst.cycleCount <= 0 || fired < burst.cycleCount) &&
                           burst.time + static_cast<float>(fired) * interval <= time_ &&
                           burst.time + static_cast<float>(fired) * interval < duration) {
                        Emit(static_cast<int>(std::lround(burst.count.Evaluate(time_ / duration, random_.value()))));
                        ++fired;
                    }
                }
            }
            if (time_ < duration) break;
            if (!main_.loop) {
                emitting_ = false;
                break;
            }
            // The next cycle starts from zero with fresh burst counters, and the loop spends what
            // is left of the step in it: from 4.9 of 5 seconds, a step of 0.3 leaves 0.2.
            time_ = 0.0f;
            std::fill(burstsFired_.begin(), burstsFired_.end(), 0);
            if (left <= 0.0f) break;
        }
    }
    // A finished cycle ends the play once its particles are gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
