/*
 * Fires bullets from two hands in step with the animation. Attack only sets the Shoot trigger; the
 * bullets leave when the clip sends LeftHit or RightHit, and HitFinish raises OnAttackFinished.
 * Both hands draw on one pool, built in Awake and cleared in Unload.
 */
#include "game/Game/Scripts/Enemy/Kinds/CowboyEnemyBehavior.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

ENGINE_COMPONENT(CowboyEnemyBehavior);

namespace {
const int ANIMATOR_SHOOT = engine::Animator::StringToHash("Shoot");
}

void CowboyEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    bulletPool = EnemyBulletBehavior::CreatePool(bulletTemplate.Get());
}

void CowboyEnemyBehavior::Attack() {
    if (auto* animator = Animator()) animator->SetTrigger(ANIMATOR_SHOOT);
}

void CowboyEnemyBehavior::ShootFrom(engine::Transform* point, engine::ParticleSystem* particle) {
    EnemyBulletBehavior* bullet = bulletPool ? bulletPool->GetPooledComponent(false) : nullptr;
    if (!point || !bullet) return;
    engine::Vector3 aim = TargetPosition();
    // Levelling the target to the muzzle's height keeps the shot horizontal, whatever the height
    // of the target position.
    aim.y = point->position().y;
    bullet->transform()->SetPosition(point->position());
    const engine::Vector3 direction = EnemyStateHelpers::DirectionOrZero(aim - point->position());
    bullet->transform()->SetRotation(engine::Quaternion::LookRotation(direction));
    // The bullet is placed and turned before it is initialised. Damage is fetched for each bullet,
    // so the two hands can deal different amounts.
    bullet->Initialise(static_cast<float>(GetCurrentDamage()), bulletSpeed, BULLET_TRAVEL_LIMIT);
    if (particle) particle->Play();
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->enemyShot, 1.0f);
}

void CowboyEnemyBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    switch (enemyCallbackType) {
        case EnemyCallbackType::LeftHit:
            ShootFrom(leftShootPoint.Get(), leftGunFireParticle.Get());
            break;
        case EnemyCallbackType::RightHit:
            ShootFrom(rightShootPoint.Get(), rightGunFireParticle.Get());
            break;
        case EnemyCallbackType::HitFinish:
            // The end of the attack depends on the clip: if it never sends HitFinish, this class
            // does not raise the event.
            OnAttackFinished.Invoke();
            break;
        default:
            break;
    }
}

void CowboyEnemyBehavior::Unload() {
    BaseEnemyBehavior::Unload();
    if (bulletPool) bulletPool->Clear();
}

}  // namespace Vornay
