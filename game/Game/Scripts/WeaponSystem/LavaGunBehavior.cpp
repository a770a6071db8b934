/*
 * Fires salvos of lava bombs at the closest enemy. RecalculateDamage copies the current upgrade
 * stage into the gun, and GunUpdate, once its checks pass, spawns the bombs and hands each one the
 * damage pair, arc heights and radii. The gun deals no damage itself; the bomb works that out when
 * it splashes.
 */
#include "game/Game/Scripts/WeaponSystem/LavaGunBehavior.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"
#include "game/Game/Scripts/WeaponSystem/LavaBulletBehavior.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

ENGINE_COMPONENT(LavaGunBehavior);

void LavaGunBehavior::Initialise(CharacterBehaviour* character, WeaponData* weaponData) {
    BaseGunBehavior::Initialise(character, weaponData);
    // The detector's radius is read once here and later scales the arc height; with no detector it
    // stays 0, which gives the lowest arc.
    Vornay::EnemyDetector* detector = character ? character->EnemyDetector() : nullptr;
    shootingRadius = detector ? detector->DetectorRadius() : 0.0f;
}

// Without a stage the previous values stay in force. The delay is the reciprocal of the fire rate:
// a rate of 2 gives 0.5.
void LavaGunBehavior::RecalculateDamage() {
    const BaseWeaponUpgradeStage* stage = CurrentStage();
    if (!stage) return;
    damage = stage->Damage();
    bulletSpeed = stage->BulletSpeed();
    attackDelay = 1.0f / stage->FireRate();
}

void LavaGunBehavior::PlaceGun(BaseCharacterGraphics* characterGraphics) {
    AttachToHolder(characterGraphics ? characterGraphics->RocketHolderTransform() : nullptr);
}

void LavaGunBehavior::GunUpdate() {
    CharacterBehaviour* character = characterBehaviour.Get();
    if (!character || !character->IsCloseEnemyFound() || !IsFireDelayPassed()) return;
    if (!CanHitTarget(true, false, false, false)) return;

    // Two arguments are shares of the delay, so they shrink as the gun fires faster: 0.05 and
    // 0.075 at a delay of 0.5.
    BeginShot(graphicsTransform.Get(), -0.15f, 0.1f * attackDelay, 0.15f * attackDelay, attackDelay);

    const BaseWeaponUpgradeStage* stage = CurrentStage();
    const int bombs = stage ? stage->BulletsPerShot().Random() : 1;
    engine::Transform* muzzle = shootPoint.Get() ? shootPoint.Get() : transform();
    BaseEnemyBehavior* target = character->ClosestEnemyBehaviour();
    for (int i = 0; i < bombs; ++i) {
        engine::GameObject* bullet = SpawnBullet(muzzle->position(), engine::Quaternion::Euler(muzzle->eulerAngles()));
        auto* behaviour = bullet ? bullet->GetComponent<LavaBulletBehavior>() : nullptr;
        if (!behaviour) continue;
        // Speed is rolled per bomb, so one salvo can land at different moments. The 0 starts no
        // disable timer, and false keeps the bomb active on contact until its own splash ends it.
        behaviour->Initialise(damage, bulletSpeed.Random(), target, 0.0f, false, shootingRadius, character, bulletHeight,
                              explosionRadius);
    }
    character->OnGunShooted();
    ShakeCamera();
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->shotLavagun, 0.8f, 1.0f);
}

}  // namespace Vornay
