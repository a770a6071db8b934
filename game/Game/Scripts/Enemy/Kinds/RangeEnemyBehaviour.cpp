/*
 * Fires single bullets from a pool that each enemy creates for itself in Awake. Attack only sets
 * the animator's trigger; the bullet leaves when the animation sends Hit, and HitFinish then
 * reports the attack as finished. The end of a reload arrives as a third callback and raises an
 * event of its own, so listeners can wait for the shot and the reload separately.
 */
#include "game/Game/Scripts/Enemy/Kinds/RangeEnemyBehaviour.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

ENGINE_COMPONENT(RangeEnemyBehaviour);

namespace {
const int ANIMATOR_SHOOT = engine::Animator::StringToHash("Shoot");
const int ANIMATOR_ATTACK = engine::Animator::StringToHash("Attack");
const int ANIMATOR_RUNNING = engine::Animator::StringToHash("Running");
}  // namespace

void RangeEnemyBehaviour::Awake() {
    BaseEnemyBehavior::Awake();
    bulletPool = EnemyBulletBehavior::CreatePool(bulletTemplate.Get());
}

void RangeEnemyBehaviour::Initialise() {
    BaseEnemyBehavior::Initialise();
    // Apart from this, only HitFinish clears the flag, so an animation cut short must not leave it
    // set for the next use.
    isHitting = false;
}

void RangeEnemyBehaviour::FixedUpdate() {
    RecoverHitOffset();
    // The hit offset recovers even while gameplay is inactive; only the healthbar waits for it.
    if (LevelController::IsGameplayActive()) FollowHealthbar();
}

void RangeEnemyBehaviour::Attack() {
    if (auto* animator = Animator()) animator->SetTrigger(ANIMATOR_SHOOT);
}

void RangeEnemyBehaviour::Shoot() {
    engine::Transform* point = shootPointTransform.Get();
    EnemyBulletBehavior* bullet = bulletPool ? bulletPool->GetPooledComponent(false) : nullptr;
    // Without a shoot point or a bullet the shot is dropped whole, with no flash or sound, but
    // HitFinish still ends the attack as usual.
    if (!point || !bullet) return;
    bullet->transform()->SetPosition(point->position());
    bullet->transform()->SetRotation(point->rotation());
    const engine::Vector3 forward = EnemyStateHelpers::FlatDirectionOrZero(transform()->forward());
    // Replaces the rotation taken from the shoot point: the point decides where the bullet starts,
    // the enemy's own facing decides where it goes. The player's position is not used, so aiming
    // means turning the body before the Hit callback comes.
    bullet->transform()->SetRotation(engine::Quaternion::LookRotation(forward));
    bullet->Initialise(static_cast<float>(GetCurrentDamage()), bulletSpeed, BULLET_TRAVEL_LIMIT);
    if (auto* particle = gunFireParticle.Get()) particle->Play();
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->enemyShot, 1.0f);
}

void RangeEnemyBehaviour::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    switch (enemyCallbackType) {
        case EnemyCallbackType::Hit:
            Shoot();
            break;
        case EnemyCallbackType::HitFinish:
            isHitting = false;
            InvokeOnAttackFinished();
            break;
        case EnemyCallbackType::ReloadFinished:
            InvokeOnReloadFinished();
            break;
        default:
            break;
    }
}

void RangeEnemyBehaviour::PerformHit() {
    if (isHitting) return;
    isHitting = true;
    if (auto* agent = NavMeshAgent(); agent && agent->enabled() && agent->isOnNavMesh()) agent->SetIsStopped(true);
    if (auto* animator = Animator()) {
        animator->SetBool(ANIMATOR_RUNNING, false);
        animator->SetTrigger(ANIMATOR_ATTACK);
    }
    Track(Tween::DelayedCall(0.2f, [this] {
        if (isDead) return;
        if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->enemyShot, 0.6f);
    }));
}

void RangeEnemyBehaviour::Unload() {
    BaseEnemyBehavior::Unload();
    // The pool is made in Awake, so there is none to clear if that has not run.
    if (bulletPool) bulletPool->Clear();
}

}  // namespace Vornay
