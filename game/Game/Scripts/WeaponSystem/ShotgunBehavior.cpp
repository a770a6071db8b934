/*
 * Fires a burst of pellets at the closest enemy. GunUpdate returns early without an enemy, before
 * the fire delay has passed or when the target can't be hit; otherwise it spawns the pellets,
 * starts each one and then turns it within the spread. Damage, speed, delay and spread come from
 * RecalculateDamage.
 */
#include "game/Game/Scripts/WeaponSystem/ShotgunBehavior.h"

#include "engine/assets/Registration.h"
#include "engine/math/Random.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"
#include "game/Game/Scripts/WeaponSystem/PlayerBulletBehavior.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

ENGINE_COMPONENT(ShotgunBehavior);

// With no stage the gun keeps what it had. A fire rate of 2 becomes a delay of 0.5.
void ShotgunBehavior::RecalculateDamage() {
    const BaseWeaponUpgradeStage* stage = CurrentStage();
    if (!stage) return;
    damage = stage->Damage();
    bulletSpeed = stage->BulletSpeed();
    attackDelay = 1.0f / stage->FireRate();
    bulletSpreadAngle = stage->Spread();
}

// Does nothing while there is no bullet pool to reload.
void ShotgunBehavior::Reload() {
    if (bulletPool) BaseGunBehavior::Reload();
}

void ShotgunBehavior::PlaceGun(BaseCharacterGraphics* characterGraphics) {
    AttachToHolder(characterGraphics ? characterGraphics->ShootGunHolderTransform() : nullptr);
}

void ShotgunBehavior::GunUpdate() {
    CharacterBehaviour* character = characterBehaviour.Get();
    if (!character || !character->IsCloseEnemyFound() || !IsFireDelayPassed()) return;
    if (!CanHitTarget(false, false, false, false)) return;

    // The two middle values are fixed here and don't scale with the delay.
    BeginShot(transform(), -0.15f, 0.1f, 0.15f, attackDelay);

    const BaseWeaponUpgradeStage* stage = CurrentStage();
    // The count is drawn per shot from the stage's range; without a stage one pellet is fired.
    const int pellets = stage ? stage->BulletsPerShot().Random() : 1;
    const engine::Quaternion rotation = engine::Quaternion::Euler(character->transform()->eulerAngles());
    const engine::Vector3 muzzle = shootPoint.Get() ? shootPoint->position() : transform()->position();
    BaseEnemyBehavior* target = character->ClosestEnemyBehaviour();
    for (int i = 0; i < pellets; ++i) {
        engine::GameObject* bullet = SpawnBullet(muzzle, rotation);
        auto* behaviour = bullet ? bullet->GetComponent<PlayerBulletBehavior>() : nullptr;
        if (!behaviour) continue;
        // Each pellet rolls its own damage and speed, so a burst spreads out along its path as
        // well.
        behaviour->Initialise(static_cast<float>(damage.Random()) * character->Stats().bulletDamageMultiplier,
                              bulletSpeed.Random(), target, bulletDisableTime, true);
        // The first pellet flies straight.
        if (i > 0) {
            // The spread is the full width of the cone: 30 turns a pellet by at most 15 degrees to
            // either side. Turning after Initialise still works because flight reads the forward
            // direction on each step.
            const float half = bulletSpreadAngle * 0.5f;
            bullet->transform()->Rotate(engine::Vector3::up, engine::Random::Range(-half, half));
        }
    }
    character->OnGunShooted();
    ShakeCamera();
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->shotShotgun, 1.0f, 1.0f);
}

}  // namespace Vornay
