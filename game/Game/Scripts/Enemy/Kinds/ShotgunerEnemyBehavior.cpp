/*
 * Fires a volley of pooled bullets when the animation sends Hit. Attack only sets the animator's
 * trigger, and HitFinish reports the attack as finished. The first bullet flies straight along the
 * line to the target and the others are turned off it to either side.
 */
#include "game/Game/Scripts/Enemy/Kinds/ShotgunerEnemyBehavior.h"

#include "engine/assets/Registration.h"
#include "engine/math/Random.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

ENGINE_COMPONENT(ShotgunerEnemyBehavior);

namespace {
const int ANIMATOR_SHOOT = engine::Animator::StringToHash("Shoot");
constexpr float EXTRA_TRAVEL = 10.0f;
}  // namespace

void ShotgunerEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    bulletPool = EnemyBulletBehavior::CreatePool(bulletTemplate.Get());
}

void ShotgunerEnemyBehavior::Attack() {
    if (auto* animator = Animator()) animator->SetTrigger(ANIMATOR_SHOOT);
}

void ShotgunerEnemyBehavior::FireVolley() {
    engine::Transform* point = shootPoint.Get();
    if (!point || !bulletPool) return;
    const int n = bulletsCount.Random();
    engine::Vector3 aim = TargetPosition();
    // Aiming at the muzzle's own height keeps the volley level, whatever the height of the target.
    aim.y = point->position().y;
    const engine::Quaternion toPlayer =
        engine::Quaternion::LookRotation(EnemyStateHelpers::DirectionOrZero(aim - point->position()));
    for (int i = 0; i < n; ++i) {
        EnemyBulletBehavior* bullet = bulletPool->GetPooledComponent(false);
        // If the pool yields nothing, the volley ends with the bullets already fired.
        if (!bullet) return;
        bullet->transform()->SetPosition(point->position());
        bullet->transform()->SetRotation(toPlayer);
        // Each bullet carries the full damage, not a share of it. Its travel limit goes 10 beyond
        // the attack distance, so a distance of 8 gives 18.
        bullet->Initialise(static_cast<float>(GetCurrentDamage()), bulletSpeed, stats->AttackDistance() + EXTRA_TRAVEL);
        if (i == 0) continue;
        // At the default spread of 40 the turn is between 10 and 20 degrees, so no side bullet
        // flies closer than 10 degrees to the centre line.
        float turn = engine::Random::Range(spreadAngle * 0.25f, spreadAngle * 0.5f);
        if (engine::Random::Range(0, 2) == 0) turn = -turn;
        // Multiplied from the left, the turn is about the world's vertical axis, which keeps the
        // fan flat.
        bullet->transform()->SetRotation(engine::Quaternion::AngleAxis(turn, engine::Vector3::up) *
                                         bullet->transform()->rotation());
    }
}

void ShotgunerEnemyBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    switch (enemyCallbackType) {
        case EnemyCallbackType::Hit:
            FireVolley();
            if (auto* particle = shootParticle.Get()) particle->Play();
            if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->shotShotgun, 1.0f);
            break;
        case EnemyCallbackType::HitFinish:
            InvokeOnAttackFinished();
            break;
        case EnemyCallbackType::ReloadFinished:
            // Only an effect: unlike HitFinish, the end of the reload raises no event here.
            if (auto* particle = reloadParticle.Get()) particle->Play();
            break;
        default:
            break;
    }
}

void ShotgunerEnemyBehavior::Unload() {
    BaseEnemyBehavior::Unload();
    if (bulletPool) bulletPool->Clear();
}

}  // namespace Vornay
