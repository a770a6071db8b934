#pragma once
// Enemies built in code for unit tests: a body with capsule, kinematic body and agent, a test kind
// that records its attacks and callbacks, and a tween scheduler.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/EnemyData.h"
#include "game/Modules/Tween/Tween.h"

namespace enemytest {

using namespace Vornay;

// A kind without an attack of its own: counts what reaches it.
class TestEnemy : public BaseEnemyBehavior {
public:
    void OnAnimatorCallback(EnemyCallbackType type) override { callbacks.push_back(type); }
    void Attack() override { ++attacks; }

    // Unit tests stand in for the player with any transform.
    void AimAt(engine::Transform* player) { target = player; }
    void SetStats(std::shared_ptr<EnemyStats> s) {
        stats = std::move(s);
        visionRange = stats->VisionRange();
    }

    int attacks = 0;
    std::vector<EnemyCallbackType> callbacks;
};

// Stats whose scaled values equal the authored ones: hp, damage and heal as given.
inline std::shared_ptr<EnemyStats> PlainStats(float hp, DuoInt damage = {10, 10}) {
    auto s = std::make_shared<EnemyStats>();
    s->hp = hp;
    s->damage = damage;
    s->healForPlayer = {10, 20};
    s->visionRange = 10.0f;
    s->attackDistance = 8.0f;
    s->fleeDistance = 3.0f;
    s->moveSpeed = 3.5f;
    s->patrollingSpeed = 2.1f;
    s->patrollingMutliplier = 0.6f;
    s->patrollingIdleDuration = 1.5f;
    s->angularSpeed = 720.0f;
    s->preferedDistanceToPlayer = 0.8f;
    s->eliteHealthMult = 2.0f;
    s->eliteDamageMult = 1.5f;
    s->calculatedHp = static_cast<int>(hp);
    s->calculatedDamage = damage;
    s->calculatedHpForPlayer = s->healForPlayer;
    return s;
}

template <class T = TestEnemy>
T* MakeEnemy(const engine::Vector3& at = engine::Vector3::zero, const char* name = "Enemy") {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::CapsuleCollider>();
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    go->AddComponent<engine::NavMeshAgent>()->SetSpeed(3.5f);
    return go->AddComponent<T>();
}

inline void AddScheduler(engine::TestWorld& world) { world.Create("Tween")->AddComponent<Tween>()->Initialise(50, 50, 50, false); }

}  // namespace enemytest
