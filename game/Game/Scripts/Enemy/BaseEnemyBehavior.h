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

namespace Vornay {

class BaseEnemyBehavior : public engine::Behaviour, public INavMeshAgent {
public:
    using OnEnemyDiedDelegate = engine::Event<BaseEnemyBehavior*>;

    std::vector<engine::Vector3> patrollingPoints;

    void SetEnemyData(const EnemyData* data, bool isElite) {}
    virtual void Initialise() {}
    virtual void Unload() {}
    void OnNavMeshUpdated() override {}
    void ResetDrop() {}
    void AddDrop(const DropData& drop) {}

    [[nodiscard]] bool IsDead() const { return false; }
    [[nodiscard]] EnemyTier Tier() const { return EnemyTier::Regular; }
    [[nodiscard]] bool IsAwaitingEntrance() const { return false; }

    static inline OnEnemyDiedDelegate OnDiedEvent;
};

}  // namespace Vornay
