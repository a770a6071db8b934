/*
 * Fires volleys of bullets at the closest enemy, one bullet per stream angle in each volley.
 * GunUpdate spins the barrel, waits for the fire delay and a hittable target, then spawns the
 * bullets with the damage, speed and spread that RecalculateDamage took from the upgrade stage.
 */
#include "game/Game/Scripts/WeaponSystem/MiniGunBehavior.h"

#include "engine/assets/Registration.h"
#include "engine/math/Random.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"
#include "game/Game/Scripts/WeaponSystem/MinigunBulletBehavior.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

ENGINE_COMPONENT(MiniGunBehavior);

// Without a stage the earlier values remain. A fire rate of 10 gives a delay of 0.1.
void MiniGunBehavior::RecalculateDamage() {
    const BaseWeaponUpgradeStage* stage = CurrentStage();
    if (!stage) return;
    damage = stage->Damage();
    bulletSpeed = stage->BulletSpeed();
    attackDelay = 1.0f / stage->FireRate();
    spread = stage->Spread();
}

void MiniGunBehavior::PlaceGun(BaseCharacterGraphics* characterGraphics) {
    AttachToHolder(characterGraphics ? characterGraphics->MinigunHolderTransform() : nullptr);
}

void MiniGunBehavior::GunUpdate() {
    CharacterBehaviour* character = characterBehaviour.Get();
    if (!character || !character->IsCloseEnemyFound()) return;
    // Turned before the delay check, so the barrel keeps spinning between shots as long as a close
    // enemy is found.
    if (engine::Transform* barrel = barrelTransform.Get()) barrel->Rotate(engine::Vector3::forward, fireRotationSpeed);
    if (!IsFireDelayPassed()) return;
    if (!CanHitTarget(false, false, true, false)) return;

    BeginShot(transform(), -0.0825f, 0.3f * attackDelay, 0.6f * attackDelay, attackDelay);

    const BaseWeaponUpgradeStage* stage = CurrentStage();
    const int volleys = stage ? stage->BulletsPerShot().Random() : 1;
    // Stands in for an empty angle list, so the gun still fires one stream; being static, it can
    // be bound by reference below.
    static const std::vector<float> straight{0.0f};
    const std::vector<float>& streams = bulletStreamAngles.empty() ? straight : bulletStreamAngles;
    // Bullets take their heading from the character, not from the muzzle, which supplies only the
    // position.
    const engine::Vector3 euler = character->transform()->eulerAngles();
    const engine::Vector3 muzzle = shootPoint.Get() ? shootPoint->position() : transform()->position();
    BaseEnemyBehavior* target = character->ClosestEnemyBehaviour();
    for (int volley = 0; volley < volleys; ++volley) {
        for (float streamAngle : streams) {
            // Drawn anew for each bullet: a stream at 5 degrees with spread 3 leaves between 2 and
            // 8. Two volleys over three angles make six bullets.
            const float turn = streamAngle + engine::Random::Range(-spread, spread);
            engine::GameObject* bullet = SpawnBullet(muzzle, engine::Quaternion::Euler(euler + engine::Vector3(0.0f, turn, 0.0f)));
            auto* behaviour = bullet ? bullet->GetComponent<PlayerBulletBehavior>() : nullptr;
            if (!behaviour) continue;
            // Damage is rolled per bullet before the character's multiplier is applied, so bullets
            // of one shot can differ.
            behaviour->Initialise(static_cast<float>(damage.Random()) * character->Stats().bulletDamageMultiplier,
                                  bulletSpeed.Random(), target, bulletDisableTime, true);
        }
    }
    character->OnGunShooted();
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->shotMinigun, 1.0f, 1.0f);
}

}  // namespace Vornay
