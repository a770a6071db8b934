#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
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
        const std::vector<Ref<ParticleSystem>> systems = particles;
        for (const auto& ref : systems) {
            ParticleSystem* ps = ref.Get();
            if (!ps || !ps->isActiveAndEnabled()) continue;
            ps->Simulate(ps->main().useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
        Prune(particles);
    }

    void OnPostLateUpdate() override {
        const double now = Time::timeAsDouble();
        for (const auto& ref : trails) {
            TrailRenderer* t = ref.Get();
            if (t && t->isActiveAndEnabled()) t->Step(now);
        }
        Prune(trails);
    }

    void OnReset() override {
        particles.clear();
        trails.clear();
    }

    template <class T>
    static void Prune(std::vector<Ref<T>>& list) {
        std::erase_if(list, [](const Ref<T>& r) { return r.Get() == nullptr; });
    }

    std::vector<Ref<ParticleSystem>> particles;
    std::vector<Ref<TrailRenderer>> trails;
};

Stepper& TheStepper() {
    static Stepper stepper;
    return stepper;
}

[[maybe_unused]] Stepper& registered = TheStepper();

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    for (const auto& r : list) {
        if (r.Get() == item) return;
    }
    list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return r.Get() == item || r.Get() == nullptr; });
}

}  // namespace

void RenderSystem::Add(ParticleSystem* system) { AddOnce(TheStepper().particles, system); }
void RenderSystem::Remove(ParticleSystem* system) { RemoveItem(TheStepper().particles, system); }
void RenderSystem::Add(TrailRenderer* trail) { AddOnce(TheStepper().trails, trail); }
void RenderSystem::Remove(TrailRenderer* trail) { RemoveItem(TheStepper().trails, trail); }

}  // namespace engine
