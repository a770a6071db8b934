#pragma once
// Stand-in until the enemies land: what the level system calls on an enemy.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/DropAndChests/DropData.h"
#include "game/Game/Scripts/Enemy/EnemyData.h"
#include "game/Game/Scripts/Enemy/EnemyTier.h"
#include "game/Game/Scripts/LevelSystem/INavMeshAgent.h"
#include "game/Game/Scripts/Player/IHealth.h"

namespace Vornay {

class BaseEnemyBehavior : public engine::Behaviour, public IHealth, public INavMeshAgent {
public:
    using OnEnemyDiedDelegate = engine::Event<BaseEnemyBehavior*>;

    std::vector<engine::Vector3> patrollingPoints;

    void SetEnemyData(const EnemyData* data, bool isElite) {}
    virtual void Initialise() {}
    virtual void Unload() {}
    void OnNavMeshUpdated() override {}
    void ResetDrop() {}
    void AddDrop(const DropData& drop) {}

    // What the player's code calls (health bar, target ring, bullets).
    [[nodiscard]] float CurrentHealth() const override { return 0.0f; }
    [[nodiscard]] float MaxHealth() const override { return 0.0f; }
    virtual void TakeDamage(float damage, const engine::Vector3& projectilePosition,
                            const engine::Vector3& projectileDirection) {}
    virtual void Stun(float duration) {}
    [[nodiscard]] virtual float TargetRingSize() const { return 1.0f; }

    [[nodiscard]] virtual bool IsDead() const { return false; }
    [[nodiscard]] virtual EnemyTier Tier() const { return EnemyTier::Regular; }
    [[nodiscard]] bool IsAwaitingEntrance() const { return false; }

    static OnEnemyDiedDelegate& OnDiedEvent() {
        static OnEnemyDiedDelegate event;
        return event;
    }
};

}  // namespace Vornay
