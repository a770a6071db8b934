#pragma once
// What a UI particle system and a trail share: the live particles, the play and switch-off flags,
// and the spawn clock that hands out every particle that came due since the last frame, each with
// the time since it was due so it can catch up.

#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Scripts/UI/Particles/UIParticle.h"

namespace Vornay {

class UIParticleEmitter : public engine::Behaviour {
public:
    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool value) { isPlaying = value; }
    // On: the object switches itself off once no particle is alive.
    [[nodiscard]] bool DisableWhenReady() const { return disableWhenReady; }
    void SetDisableWhenReady(bool value) { disableWhenReady = value; }
    [[nodiscard]] const std::vector<engine::Ref<UIParticle>>& Particles() const { return particles; }
    // Seconds per particle; infinite without emission.
    [[nodiscard]] float SpawnRate() const { return spawnRate; }

protected:
    // Below one particle a second nothing ever comes due.
    [[nodiscard]] static float SpawnRateFor(int emissionPerSecond);

    // Advances the live particles and switches the dead ones off. False when the emitter was done
    // and switched its own object off.
    bool TickParticles();

    // One call of spawn(catchUpTime) per spawn interval elapsed since the last spawn; the overshoot
    // carries over to the next frame.
    template <class Spawn>
    void SpawnDue(float now, Spawn&& spawn) {
        float overshoot = now - lastSpawnTime;
        if (overshoot < spawnRate) return;
        while (overshoot >= spawnRate) {
            overshoot -= spawnRate;
            spawn(overshoot);
        }
        lastSpawnTime = now - overshoot;
    }

    bool isPlaying = false;
    bool disableWhenReady = false;
    float spawnRate = std::numeric_limits<float>::infinity();
    float lastSpawnTime = 0.0f;
    std::vector<engine::Ref<UIParticle>> particles;
};

}  // namespace Vornay
