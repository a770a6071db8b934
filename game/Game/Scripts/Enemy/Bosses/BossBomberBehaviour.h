/*
 * Public actions such as Enter, ChasePlayer, PerformHit and PerformKick start a move or a clip for
 * whoever drives the boss. ThrowBomb, Kick and OnEnterFall are private because they belong to
 * moments inside those clips and are reached through OnAnimatorCallback. The authored values sit
 * in public fields listed by Fields, while the state of the running fight is private and partly
 * readable through getters.
 */
#pragma once
// The boss bomber: waits hidden (and untouchable) until the player comes near, drops in, then
// chases, kicks at close range and throws volleys of bombs at middle range.

#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/Projectiles/BossBombBehaviour.h"
#include "game/Modules/PoolManager/PoolGeneric.h"

namespace Vornay {

// Only a pointer is held here, so the full type is not needed in this header.
class VirtualCameraCase;

class BossBomberBehaviour : public BaseEnemyBehavior {
public:
    // The player this close wakes the hidden boss, whatever its vision range.
    static constexpr float ENTER_DISTANCE = 8.0f;
    // Seconds, used by both the flat and the height tween, so the two end together.
    static constexpr float BOMB_FLIGHT_TIME = 1.0f;

    engine::Ref<engine::GameObject> graphicsObject;
    engine::Ref<engine::GameObject> bulletTemplate;
    // Copied into shotsAmount at each PerformHit, so a change counts from the next volley.
    int shotsPerAttempt = 3;
    // The boss's own methods do not apply the two attack distances or hitCooldown; they only hand
    // them out through getters.
    float attackDistanceMin = 5.0f;
    float attackDistanceMax = 12.0f;
    // Handed out like the attack distances, but also enforced by Kick at contact.
    float kickDistance = 2.0f;
    float hitCooldown = 1.5f;
    // Shapes only the height of the flight; X and Z do not use it.
    engine::AnimationCurve yBombMovementCurve;
    // Each bomb draws its own damage between these two.
    float bombDamageMin = 20.0f;
    float bombDamageMax = 30.0f;
    float bombExplosionDuration = 1.2f;
    float bombExplosionRadius = 2.5f;
    // A direct hit gives the maximum, a near miss shrinks towards the minimum with distance, and
    // from bombShakeDistance on there is no shake.
    float bombShakeDurationMin = 0.2f;
    float bombShakeDurationMax = 0.6f;
    float bombShakeDistance = 10.0f;
    engine::Ref<engine::Transform> weaponHolderTransform;
    engine::Ref<engine::Transform> weaponTransform;
    engine::Ref<engine::Transform> shootPointTransform;
    engine::Ref<engine::ParticleSystem> shootParticleSystem;
    engine::Ref<engine::Transform> leftFootTransform;
    engine::Ref<engine::Transform> rightFootTransform;
    engine::Ref<engine::Transform> backTransform;
    engine::Ref<engine::Collider> bossCollider;
    engine::Ref<WeaponRigBehavior> weaponRigBehavior;

    // Raised on BossEnterFallFinished, not on the landing event that clears isDead.
    SimpleEvent OnEntered;

    void Awake() override;
    void Initialise() override;
    void FixedUpdate() override;
    void TakeDamage(float damage, const engine::Vector3& projectilePosition,
                    const engine::Vector3& projectileDirection) override;
    void OnDeath() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    // Empty because the base demands an override, while this boss has two attacks, each with its
    // own method.
    void Attack() override {}
    void Unload() override;
    [[nodiscard]] bool IsAwaitingEntrance() const override { return awaitingEntrance; }

    void Enter();
    void ChasePlayer();
    void Idle();
    void PerformHit();
    void PerformKick();
    // The bomb passes itself so that its position can be measured against the player; null is
    // ignored.
    void OnBombExploded(BossBombBehaviour* bomb, bool playerHitted);
    // The shake length of a bomb blast; 0 for none.
    [[nodiscard]] float BombShakeDuration(float distanceToPlayer, bool playerHitted) const;

    [[nodiscard]] float KickDistance() const { return kickDistance; }
    [[nodiscard]] float AttackDistanceMin() const { return attackDistanceMin; }
    [[nodiscard]] float AttackDistanceMax() const { return attackDistanceMax; }
    [[nodiscard]] float HitCooldown() const { return hitCooldown; }
    // Reaches 0 once the volley is spent.
    [[nodiscard]] int ShotsAmount() const { return shotsAmount; }
    [[nodiscard]] engine::Vector3 BombPoint() const { return bombPoint; }
    [[nodiscard]] PoolGeneric<BossBombBehaviour>* BulletPool() const { return bulletPool.get(); }

    template <class V>
    void Fields(V& v) {
        // Visits the shared enemy fields first. Fight state such as shotsAmount and bombPoint is
        // left out, since PerformHit sets it afresh.
        BaseEnemyBehavior::Fields(v);
        v("graphicsObject", graphicsObject);
        v("bulletTemplate", bulletTemplate);
        v("shotsPerAttempt", shotsPerAttempt);
        v("attackDistanceMin", attackDistanceMin);
        v("attackDistanceMax", attackDistanceMax);
        v("kickDistance", kickDistance);
        v("hitCooldown", hitCooldown);
        v("yBombMovementCurve", yBombMovementCurve);
        v("bombDamageMin", bombDamageMin);
        v("bombDamageMax", bombDamageMax);
        v("bombExplosionDuration", bombExplosionDuration);
        v("bombExplosionRadius", bombExplosionRadius);
        v("bombShakeDurationMin", bombShakeDurationMin);
        v("bombShakeDurationMax", bombShakeDurationMax);
        v("bombShakeDistance", bombShakeDistance);
        v("weaponHolderTransform", weaponHolderTransform);
        v("weaponTransform", weaponTransform);
        v("shootPointTransform", shootPointTransform);
        v("shootParticleSystem", shootParticleSystem);
        v("leftFootTransform", leftFootTransform);
        v("rightFootTransform", rightFootTransform);
        v("backTransform", backTransform);
        v("bossCollider", bossCollider);
        v("weaponRigBehavior", weaponRigBehavior);
    }

private:
    void ThrowBomb();
    void Kick();
    void OnEnterFall();
    void PlayAt(int particleHash, engine::Transform* at);
    void LookAtPlayer();
    void Shake(float duration, float gain);

    float sqrSpeed = 0.0f;
    // Owned by the boss; null when no bulletTemplate is assigned.
    std::unique_ptr<PoolGeneric<BossBombBehaviour>> bulletPool;
    // Where the next bomb will go, not the target of one already in the air.
    engine::Vector3 bombPoint;
    int shotsAmount = 0;
    // Not owned. Null until Initialise fetches it, so Shake checks it first.
    VirtualCameraCase* mainCameraCase = nullptr;
    // True from Initialise until the landing or death; isDead alone cannot show that the boss is
    // still to come.
    bool awaitingEntrance = false;
};

}  // namespace Vornay
