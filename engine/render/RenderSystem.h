#pragma once
// Steps what renders over time: particle systems after the updates, trails after the late updates.

namespace engine {

class ParticleSystem;
class TrailRenderer;

class RenderSystem {
public:
    static void Add(ParticleSystem* system);
    static void Remove(ParticleSystem* system);
    static void Add(TrailRenderer* trail);
    static void Remove(TrailRenderer* trail);
};

}  // namespace engine
