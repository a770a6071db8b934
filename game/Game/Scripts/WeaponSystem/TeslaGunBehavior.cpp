/*
 * Drives a gun that has to charge before each shot. GunUpdate works as a small state machine over
 * isCharging, isCharged and fullChargeTime: idle, charging, then charged and waiting until
 * IsEnemyVisible holds. A shot and the loss of the close enemy both end in CancelCharge, which
 * returns the flags and effects to idle, so the next update with an enemy near starts a full new
 * charge. RecalculateDamage takes damage and bullet speed from the current upgrade stage, and each
 * bolt rolls its own values from them.
 */
#include "game/Game/Scripts/WeaponSystem/TeslaGunBehavior.h"

#include "engine/assets/Registration.h"
#include "engine/render/ParticleSystemStopBehavior.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"
#include "game/Game/Scripts/WeaponSystem/TeslaBulletBehavior.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

ENGINE_COMPONENT(TeslaGunBehavior);

namespace {
constexpr float CHARGE_PARTICLE_LEAD = 0.5f;  // seconds before full charge the muzzle glows
constexpr float BOLT_LIFE = 5.0f;
}  // namespace

// Without a current stage the earlier damage and speed stay in force.
void TeslaGunBehavior::RecalculateDamage() {
    const BaseWeaponUpgradeStage* stage = CurrentStage();
    if (!stage) return;
    damage = stage->Damage();
    bulletSpeed = stage->BulletSpeed();
}

void TeslaGunBehavior::PlaceGun(BaseCharacterGraphics* characterGraphics) {
    AttachToHolder(characterGraphics ? characterGraphics->TeslaHolderTransform() : nullptr);
}

void TeslaGunBehavior::CancelCharge() {
    // isCharging stays true after isCharged is set, so both have to be cleared to get back to
    // idle.
    isCharging = false;
    isCharged = false;
    isChargeParticleActivated = false;
    if (engine::GameObject* loop = lightningLoopParticle.Get()) loop->SetActive(false);
    if (engine::ParticleSystem* particle = shootParticleSystem.Get()) {
        particle->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    }
}

bool TeslaGunBehavior::IsEnemyVisible() { return CanHitTarget(true, true, false, true); }

void TeslaGunBehavior::GunUpdate() {
    CharacterBehaviour* character = characterBehaviour.Get();
    if (!character || !character->IsCloseEnemyFound()) {
        if (isCharging || isCharged) CancelCharge();
        return;
    }
    const float now = engine::Time::timeSinceLevelLoad();
    if (!isCharging && !isCharged) {
        isChargeParticleActivated = false;
        isCharging = true;
        // With chargeDuration 1 and an enemy found at 10 s, the charge is full at 11 s and the
        // muzzle particle starts once the clock reaches 10.5 s.
        fullChargeTime = now + chargeDuration;
    }
    if (now <= fullChargeTime) {
        // The flag makes Play run once per charge instead of on each remaining frame.
        if (!isChargeParticleActivated && fullChargeTime - now <= CHARGE_PARTICLE_LEAD) {
            isChargeParticleActivated = true;
            if (engine::ParticleSystem* particle = shootParticleSystem.Get()) particle->Play();
        }
        if (IsEnemyVisible()) character->SetTargetActive();
        return;
    }
    if (!isCharged) {
        isCharged = true;
        if (engine::GameObject* loop = lightningLoopParticle.Get()) loop->SetActive(true);
    }
    if (!IsEnemyVisible()) return;  // stays charged; the ring shows the target unreachable

    BeginShot(transform(), -0.15f, 0.3f * chargeDuration, 0.6f * chargeDuration, attackDelay);

    const BaseWeaponUpgradeStage* stage = CurrentStage();
    // The upgrade stage sets the number of bolts; without one a single bolt is fired.
    const int bolts = stage ? stage->BulletsPerShot().Random() : 1;
    const engine::Quaternion rotation = engine::Quaternion::Euler(character->transform()->eulerAngles());
    const engine::Vector3 muzzle = shootPoint.Get() ? shootPoint->position() : transform()->position();
    BaseEnemyBehavior* target = character->ClosestEnemyBehaviour();
    for (int i = 0; i < bolts; ++i) {
        engine::GameObject* bullet = SpawnBullet(muzzle, rotation);
        auto* behaviour = bullet ? bullet->GetComponent<TeslaBulletBehavior>() : nullptr;
        // A bolt that cannot be set up is skipped, yet the shot still counts and uses up the
        // charge.
        if (!behaviour) continue;
        behaviour->Initialise(static_cast<float>(damage.Random()) * character->Stats().bulletDamageMultiplier,
                              bulletSpeed.Random(), target, BOLT_LIFE, false, stunDuration);
        behaviour->SetTargetsHitGoal(targetsHitGoal.Random());
    }
    character->OnGunShooted();
    ShakeCamera();
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->shotTesla, 0.8f, 1.0f);
    CancelCharge();
}

}  // namespace Vornay
