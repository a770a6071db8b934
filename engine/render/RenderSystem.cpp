/*
 * Keeps the lists of particle systems and trails and steps them from the engine's frame callbacks.
 * The static Add and Remove calls forward to one Stepper, which advances particles after the
 * updates and trails after the late updates. Both lists are pruned after stepping and emptied on
 * reset.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RefList.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

class Stepper final : public EngineSystem {
public:
    Stepper() { Engine::Get().RegisterSystem(this); }

    void OnPostUpdate() override {
        // Snapshot: an effect may spawn or destroy others from its callbacks.
        for (const auto& ref : particles.Snapshot()) {
            ParticleSystem* ps = ref.Get();
            // Disabled systems stay listed and are merely skipped, so enabling one again needs no
            // new Add.
            if (!ps || !ps->isActiveAndEnabled()) continue;
            ps->Simulate(ps->main().useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
        particles.Prune();
    }

    void OnPostLateUpdate() override {
        const double now = Time::timeAsDouble();
        // Trails get the absolute time rather than a frame step, and this list is walked directly,
        // without a snapshot.
        for (const auto& ref : trails) {
            TrailRenderer* t = ref.Get();
            if (t && t->isActiveAndEnabled()) t->Step(now);
        }
        trails.Prune();
    }

    void OnReset() override {
        particles.Clear();
        trails.Clear();
    }

    RefList<ParticleSystem> particles;
    RefList<TrailRenderer> trails;
};

Stepper& TheStepper() {
    static Stepper stepper;
    return stepper;
}

// Builds the stepper during static initialisation, so it is registered with the engine without
// waiting for a first Add.
[[maybe_unused]] Stepper& registered = TheStepper();

}  // namespace

void RenderSystem::Add(ParticleSystem* system) { TheStepper().particles.Add(system); }
void RenderSystem::Remove(ParticleSystem* system) { TheStepper().particles.Remove(system); }
void RenderSystem::Add(TrailRenderer* trail) { TheStepper().trails.Add(trail); }
void RenderSystem::Remove(TrailRenderer* trail) { TheStepper().trails.Remove(trail); }

}  // namespace engine
