#pragma once
// Particles made of pooled UI images moving in the canvas space of this rect: continuous emission
// and bursts, each particle spawned late by a frame's overshoot placed where it would be by now.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/PoolManager/RuntimeGenericPool.h"
#include "game/Scripts/UI/Particles/UIParticle.h"
#include "game/Scripts/UI/Particles/UIParticleEmitter.h"
#include "game/Scripts/UI/Particles/UIParticleSettings.h"

namespace Vornay {

class UIParticleSystem : public UIParticleEmitter {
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

    [[nodiscard]] const std::vector<BurstData>& Bursts() const { return burstsData; }
    [[nodiscard]] int PoolSize() const { return poolSize; }

    template <class V>
    void Fields(V& v) {
        v("settings", settings);
    }

private:
    void Spawn(float timeSpend);
    [[nodiscard]] engine::Vector2 SpawnPosition() const;

    engine::Ref<engine::RectTransform> rectTransform;
    std::unique_ptr<RuntimeGenericPool<UIParticle>> particlesPool;
    std::vector<BurstData> burstsData;
    int poolSize = 0;
    bool isInited = false;
};

}  // namespace Vornay
