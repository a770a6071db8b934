#pragma once
// What every enemy shares: data and scaled stats, health and bar, the navigation agent, range and
// sight tests for the state transitions, the hit reaction (knock-back, flash, damage text), stun,
// death (ragdoll, drops, kill report, the static died event) and its drops. Kinds add Attack(): it
// only starts an animation, whose clip events come back through OnAnimatorCallback.

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Game/Scripts/DropAndChests/DropData.h"
#include "game/Game/Scripts/Enemy/EliteCase.h"
#include "game/Game/Scripts/Enemy/EnemyAnimationCallback.h"
#include "game/Game/Scripts/Enemy/EnemyCallbackType.h"
#include "game/Game/Scripts/Enemy/EnemyData.h"
#include "game/Game/Scripts/Enemy/EnemyTier.h"
#include "game/Game/Scripts/Enemy/RagdollBehavior.h"
#include "game/Game/Scripts/Enemy/WeaponRigBehavior.h"
#include "game/Game/Scripts/LevelSystem/INavMeshAgent.h"
#include "game/Game/Scripts/Player/HealthbarBehaviour.h"
#include "game/Game/Scripts/Player/IHealth.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/StateSystem/IStateMachine.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class CharacterBehaviour;
class OffscreenEnemyIndicator;

class BaseEnemyBehavior : public engine::Behaviour, public IHealth, public INavMeshAgent {
public:
    using OnEnemyDiedDelegate = engine::Event<BaseEnemyBehavior*>;
    // Raised on every death, with the dying enemy.
    static inline OnEnemyDiedDelegate OnDiedEvent;

    static constexpr float HIT_ANIMATION_COOLDOWN = 0.08f;
    // The sight ray's layers: "Obstacle", "Player" and "Ground".
    static constexpr std::uint32_t SIGHT_LAYER_MASK = 0x148;

    // Authored.
    EnemyType type = EnemyType::Pistol;
    EnemyTier tier = EnemyTier::Regular;
    engine::Ref<engine::Animator> animatorRef;
    engine::Ref<HealthbarBehaviour> healthbarBehaviour;
    engine::Ref<EnemyAnimationCallback> enemyAnimationCallback;
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    engine::Ref<engine::Collider> baseHitCollider;
    EliteCase eliteCase;
    std::vector<engine::Ref<WeaponRigBehavior>> weapons;
    engine::Ref<engine::Transform> rightHandBone;
    engine::Ref<engine::Transform> leftHandBone;
    float deathExplosionForce = 7000.0f;
    float deathExplosionRadius = 100.0f;

    // The patrol path, written by the active room.
    std::vector<engine::Vector3> patrollingPoints;

    SimpleEvent OnTakenDamage;
    SimpleEvent OnReloadFinished;
    SimpleBoolEvent OnStunned;
    SimpleEvent OnAttackFinished;

    // The creation step.
    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] float CurrentHealth() const override { return currentHealth; }
    [[nodiscard]] float MaxHealth() const override;
    void OnNavMeshUpdated() override;
    virtual void Initialise();
    virtual void OnRoomDone();
    virtual void TakeDamage(float damage, const engine::Vector3& projectilePosition,
                            const engine::Vector3& projectileDirection);
    void FixedUpdate() override;
    virtual void OnDeath();
    virtual void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) = 0;
    virtual void Attack() = 0;
    // The room goes: every pending call, subscription, pool and arrow of this enemy goes with it.
    virtual void Unload();
    // True while a boss still waits hidden for its entrance, so its room is not yet clear.
    [[nodiscard]] virtual bool IsAwaitingEntrance() const { return false; }

    void SetEnemyData(const EnemyData* enemyData, bool isElite);
    virtual void Stun(float duration);
    [[nodiscard]] int GetCurrentDamage() const;
    [[nodiscard]] bool IsTargetInVisionRange() const;
    [[nodiscard]] bool IsTargetInAttackRange() const;
    [[nodiscard]] bool IsTargetInFleeRange() const;
    [[nodiscard]] bool IsTargetInSight() const;
    void MoveToPoint(const engine::Vector3& point);
    void StopMoving();
    void SetAnimMovementMultiplier(float multiplier);
    void HitAnimation();
    void HitAnimation(int index);
    void StartChasing() { visionRange = 9999.0f; }
    void ResetDrop() { dropData.clear(); }
    void AddDrop(const DropData& drop) { dropData.push_back(drop); }
    void InvokeOnAttackFinished() { OnAttackFinished.Invoke(); }
    void InvokeOnReloadFinished() { OnReloadFinished.Invoke(); }
    void SetMaskPercent(float percent);
    void EnableRagdoll(float force, const engine::Vector3& point);
    void DropResources();

    [[nodiscard]] EnemyStats* Stats() const { return stats.get(); }
    [[nodiscard]] const Vornay::EnemyData& EnemyData() const { return enemyData; }
    [[nodiscard]] EnemyType Type() const { return type; }
    [[nodiscard]] virtual EnemyTier Tier() const { return tier; }
    [[nodiscard]] virtual bool IsDead() const { return isDead; }
    [[nodiscard]] bool IsStuned() const { return isStuned; }
    [[nodiscard]] bool IsElite() const { return tier == EnemyTier::Elite; }
    [[nodiscard]] bool IsVisible() const;
    // The size of the player's target ring around this enemy.
    [[nodiscard]] virtual float TargetRingSize() const { return stats->TargetRingSize(); }
    [[nodiscard]] bool HasTakenDamage() const { return hasTakenDamage; }
    [[nodiscard]] float VisionRange() const { return visionRange; }
    [[nodiscard]] float RunningSpeed() const { return runningSpeed; }
    [[nodiscard]] float WalkingSpeed() const { return walkingSpeed; }
    bool IsWalking = false;
    [[nodiscard]] engine::NavMeshAgent* NavMeshAgent() const { return navMeshAgent.Get(); }
    [[nodiscard]] engine::Animator* Animator() const { return animatorRef.Get(); }
    [[nodiscard]] IStateMachine* StateMachine() const { return stateMachine.Get(); }
    [[nodiscard]] engine::Transform* Target() const { return target.Get(); }
    [[nodiscard]] CharacterBehaviour* Character() const { return characterBehaviour.Get(); }
    [[nodiscard]] engine::Vector3 Position() const;
    void SetPosition(const engine::Vector3& position);
    [[nodiscard]] engine::Quaternion Rotation() const;
    void SetRotation(const engine::Quaternion& rotation);
    // The player's position; the enemy's own when there is no player.
    [[nodiscard]] engine::Vector3 TargetPosition() const;
    [[nodiscard]] float HitAnimationTime() const { return hitAnimationTime; }
    [[nodiscard]] float HitOffsetMult() const { return hitOffsetMult; }
    [[nodiscard]] const std::vector<DropData>& DropList() const { return dropData; }
    [[nodiscard]] RagdollBehavior& Ragdoll() { return ragdoll; }

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("tier", tier);
        v("animatorRef", animatorRef);
        v("healthbarBehaviour", healthbarBehaviour);
        v("enemyAnimationCallback", enemyAnimationCallback);
        v("meshRenderer", meshRenderer);
        v("baseHitCollider", baseHitCollider);
        v("eliteCase", eliteCase);
        v("weapons", weapons);
        v("rightHandBone", rightHandBone);
        v("leftHandBone", leftHandBone);
        v("deathExplosionForce", deathExplosionForce);
        v("deathExplosionRadius", deathExplosionRadius);
    }

protected:
    // The knock-back recovery every kind's physics step runs first.
    void RecoverHitOffset();
    // The health bar's follow update, when there is a bar.
    void FollowHealthbar();
    // Death steps shared by the base and the boss: flags, agent, bar, collider, drops and reports.
    void StopSubscriptions();
    // Lets the ragdoll fall with the death push and freezes it again 2 s later.
    void ReleaseRagdoll();
    // Tracks a pending call of this enemy so Unload can kill it.
    void Track(const std::shared_ptr<TweenCase>& tweenCase);
    void KillTracked();
    // The machine's start and stop, remembered so an unload stops a running machine exactly once.
    void StartStateMachine();
    void FindStateMachine();
    // A dead or unloaded enemy gives its off-screen arrow back.
    void ReturnIndicator();
    void StopStateMachine();

    std::shared_ptr<EnemyStats> stats = std::make_shared<EnemyStats>();
    Vornay::EnemyData enemyData;
    float visionRange = 0.0f;
    engine::Ref<IStateMachine> stateMachine;
    float currentHealth = 0.0f;
    bool isDead = true;
    bool isStuned = false;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    float runningSpeed = 0.0f;
    float walkingSpeed = 0.0f;
    bool hasTakenDamage = false;
    engine::Ref<engine::Transform> target;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<engine::CapsuleCollider> enemyCollider;
    engine::Ref<engine::Rigidbody> enemyRigidbody;
    engine::MaterialPropertyBlock hitShinePropertyBlock;
    std::shared_ptr<TweenCase> hitShineTweenCase;
    float lastFlotingTextTime = -1000.0f;
    float lastDamagedTime = -1000.0f;
    float lastHitShineTime = -1000.0f;
    float hitAnimationTime = 0.0f;
    float hitOffsetMult = 1.0f;
    engine::Vector3 lastProjectilePosition;
    std::vector<DropData> dropData;
    RagdollBehavior ragdoll;
    std::shared_ptr<TweenCase> ragdollCase;
    std::shared_ptr<TweenCase> stunCase;
    float stunEndTime = 0.0f;
    engine::EventToken playerDiedToken = 0;
    engine::EventToken playerExitToken = 0;
    bool subscribedToLevel = false;
    bool machineRunning = false;
    engine::Ref<OffscreenEnemyIndicator> indicator;

private:
    void DropCurrency(const DropData& entry, int index);
    std::vector<std::shared_ptr<TweenCase>> trackedCases;
};

}  // namespace Vornay
