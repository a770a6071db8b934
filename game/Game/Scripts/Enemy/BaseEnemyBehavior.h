#pragma once
// An enemy in the room (declared here until the enemies land: only what the player's code calls).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/Enemy/EnemyTier.h"
#include "game/Game/Scripts/Player/IHealth.h"

namespace Vornay {

class BaseEnemyBehavior : public engine::Behaviour, public IHealth {
public:
    [[nodiscard]] float CurrentHealth() const override { return 0.0f; }
    [[nodiscard]] float MaxHealth() const override { return 0.0f; }
    virtual void TakeDamage(float damage, const engine::Vector3& projectilePosition,
                            const engine::Vector3& projectileDirection) {}
    virtual void Stun(float duration) {}
    [[nodiscard]] virtual bool IsDead() const { return false; }
    [[nodiscard]] virtual EnemyTier Tier() const { return EnemyTier::Regular; }
    [[nodiscard]] virtual float TargetRingSize() const { return 1.0f; }

    static inline engine::Event<BaseEnemyBehavior*> OnDiedEvent;
};

}  // namespace Vornay
