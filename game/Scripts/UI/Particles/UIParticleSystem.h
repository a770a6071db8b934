#pragma once
// Particles made of pooled UI images moving in the canvas space of this rect: continuous emission
// and bursts, each particle spawned late by a frame's overshoot placed where it would be by now.

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/PoolManager/RuntimeGenericPool.h"
#include "game/Scripts/UI/Particles/UIParticle.h"
#include "game/Scripts/UI/Particles/UIParticleSettings.h"

namespace Vornay {

class UIParticleSystem : public engine::Behaviour {
public:
    struct BurstData {
        bool isActive = true;
        UIParticleSettings::BurstSettings burstSettings;
        // Shots fired so far.
        int counter = 0;
        // Time of the next shot.
        float timeToSpawn = 0.0f;
    };

    UIParticleSettings* settings = nullptr;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    // Sizes the pool from emission and bursts and builds it under this rect.
    void Init();

    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool value) { isPlaying = value; }
    // On: the object switches itself off once no particle is alive.
    [[nodiscard]] bool DisableWhenReady() const { return disableWhenReady; }
    void SetDisableWhenReady(bool value) { disableWhenReady = value; }

    [[nodiscard]] const std::vector<engine::Ref<UIParticle>>& Particles() const { return particles; }
    [[nodiscard]] const std::vector<BurstData>& Bursts() const { return burstsData; }
    [[nodiscard]] int PoolSize() const { return poolSize; }
    [[nodiscard]] float SpawnRate() const { return spawnRate; }

    template <class V>
    void Fields(V& v) {
        v("settings", settings);
    }

private:
    void Spawn(float timeSpend);
    [[nodiscard]] engine::Vector2 SpawnPosition() const;

    engine::Ref<engine::RectTransform> rectTransform;
    std::unique_ptr<RuntimeGenericPool<UIParticle>> particlesPool;
    bool isPlaying = false;
    bool disableWhenReady = false;
    std::vector<engine::Ref<UIParticle>> particles;
    float spawnRate = std::numeric_limits<float>::infinity();
    float lastSpawnTime = 0.0f;
    std::vector<BurstData> burstsData;
    int poolSize = 0;
    bool isInited = false;
};

}  // namespace Vornay
