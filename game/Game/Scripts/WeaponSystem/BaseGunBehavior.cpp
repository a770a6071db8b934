/*
 * Holds what the guns share: the bullet pool, the aim test, recoil, shot timing and the hand rig.
 * Initialise comes first, since it finds the upgrade and builds the pool that SpawnBullet draws
 * from. For a shot, IsFireDelayPassed and CanHitTarget are the tests, BeginShot plays the effects
 * and sets the next shot time, and SpawnBullet places the bullet. InitialiseCharacter must supply
 * the rig targets before UpdateHandRig can move the hands. OnGunUnloaded and OnDestroy both
 * release the pool.
 */
#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"
#include "game/Game/Scripts/WeaponSystem/WeaponData.h"
#include "game/Modules/PoolManager/PoolSettings.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

namespace {
// Hashed once during static initialisation instead of at every play.
const int PARTICLE_UPGRADE = ParticlesController::GetHash("Gun Upgrade");
constexpr int BULLET_POOL_SIZE = 5;
constexpr float RAY_BACK_OFFSET = 1.5f;
}  // namespace

// Can be called again after an upgrade. Without weapon data or a registered upgrade there is no
// stage and so no pool, and SpawnBullet then returns null.
void BaseGunBehavior::Initialise(CharacterBehaviour* character, WeaponData* weaponData) {
    characterBehaviour = character;
    data = weaponData;
    upgrade = weaponData ? UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weaponData->UpgradeType()) : nullptr;

    // The pool follows the stage's bullet: one kept while the template stays, the old one cleared
    // before a new template gets its own.
    const BaseWeaponUpgradeStage* stage = CurrentStage();
    engine::GameObject* bulletTemplate = stage ? stage->BulletTemplate() : nullptr;
    if (!bulletPool || poolTemplate.Get() != bulletTemplate) {
        if (bulletPool) bulletPool->Clear();
        bulletPool.reset();
        poolTemplate = bulletTemplate;
        if (bulletTemplate) {
            bulletPool = std::make_shared<Pool>(PoolSettings(bulletTemplate->name(), bulletTemplate, BULLET_POOL_SIZE, true));
            bulletPool->Initialize();
        }
    }
    // Runs last because the derived guns' calculation may read the upgrade set above.
    RecalculateDamage();
}

const BaseWeaponUpgradeStage* BaseGunBehavior::CurrentStage() const { return upgrade ? upgrade->GetCurrentStage() : nullptr; }

void BaseGunBehavior::OnLevelLoaded() { RecalculateDamage(); }

void BaseGunBehavior::Reload() {
    if (bulletPool) bulletPool->ReturnToPoolEverything();
}

void BaseGunBehavior::OnGunUnloaded() {
    if (bulletPool) bulletPool->Clear();
    bulletPool.reset();
    // Forgets the template together with its pool, so a later Initialise starts afresh.
    poolTemplate = nullptr;
}

void BaseGunBehavior::OnDestroy() {
    // Stops the recoil before the gun goes. The pool may already be empty here if OnGunUnloaded
    // ran first, hence the check.
    TweenExtensions::KillActive(shootTweenCase);
    if (bulletPool) bulletPool->Clear();
    bulletPool.reset();
}

void BaseGunBehavior::InitialiseCharacter(BaseCharacterGraphics* characterGraphics) {
    if (!characterGraphics) return;
    // Each hand is optional: a model without one of the constraints leaves that controller unset,
    // and UpdateHandRig skips it.
    if (engine::TwoBoneIKConstraint* left = characterGraphics->LeftHandRig()) leftHandRigController = left->data().target;
    if (engine::TwoBoneIKConstraint* right = characterGraphics->RightHandRig()) rightHandRigController = right->data().target;
    leftHandExtraRotation = characterGraphics->LeftHandExtraRotation();
    rightHandExtraRotation = characterGraphics->RightHandExtraRotation();
    characterGraphics->SetShootingAnimation(characterShootAnimation.Get());
}

void BaseGunBehavior::UpdateHandRig() {
    engine::Transform* leftHolder = leftHandHolder.Get();
    engine::Transform* left = leftHandRigController.Get();
    if (leftHolder && left) {
        left->SetPosition(leftHolder->position());
        // The extra rotation is added to the Euler angles axis by axis: a holder at (0, 90, 0)
        // with an extra of (0, 0, 15) gives (0, 90, 15).
        left->SetRotation(engine::Quaternion::Euler(leftHolder->eulerAngles() + leftHandExtraRotation));
    }
    engine::Transform* rightHolder = rightHandHolder.Get();
    engine::Transform* right = rightHandRigController.Get();
    if (rightHolder && right) {
        right->SetPosition(rightHolder->position());
        right->SetRotation(engine::Quaternion::Euler(rightHolder->eulerAngles() + rightHandExtraRotation));
    }
}

void BaseGunBehavior::PlayBounceAnimation() {
    // Starts at 0.6 of full size and grows to 1; the BackOut easing overshoots slightly before it
    // settles.
    transform()->SetLocalScale(engine::Vector3::one * 0.6f);
    TransformTweenCases::DOScale(this, 1.0f, 0.4f)->SetEasing(Ease::Type::BackOut);
}

void BaseGunBehavior::PlayUpgradeParticle() {
    auto particle = ParticlesController::PlayParticle(PARTICLE_UPGRADE);
    if (!particle) return;
    engine::Quaternion rotation = engine::Quaternion::identity;
    if (engine::Camera* camera = engine::Camera::main()) rotation = camera->transform()->rotation();
    // Multiplying on the right turns the effect half a circle about the camera's own up axis, so
    // it faces back towards the camera. Without a main camera the turn starts from identity.
    rotation = rotation * engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    particle->SetPosition(transform()->position() + upgradeParticleOffset);
    particle->SetScale(engine::Vector3::one * upgradeParticleSize);
    particle->SetRotation(rotation);
}

// The comparison is strict: a shot at 12.0 with a delay of 0.5 sets 12.5, and the gun is ready
// only after that moment.
bool BaseGunBehavior::IsFireDelayPassed() const { return nextShootTime < engine::Time::timeSinceLevelLoad(); }

bool BaseGunBehavior::CanHitTarget(bool fromShootPointBack, bool secondRayFromShootPoint, bool flatForward,
                                   bool markUnreachable) {
    CharacterBehaviour* character = characterBehaviour.Get();
    BaseEnemyBehavior* target = character ? character->ClosestEnemyBehaviour() : nullptr;
    engine::Transform* muzzle = shootPoint.Get();
    if (!target || !muzzle) return false;

    const engine::Vector3 muzzlePosition = muzzle->position();
    engine::Vector3 aim = target->transform()->position();
    // Levels the aim with the muzzle, so the direction is horizontal whatever the target's height.
    aim.y = muzzlePosition.y;
    // Kept in the member at full length, and updated even when a later test fails.
    shootDirection = aim - muzzlePosition;

    // A target right at the muzzle has no direction to normalise, so the ray offset becomes zero.
    engine::Vector3 normalized = shootDirection.magnitude() < 0.00001f ? engine::Vector3::zero : shootDirection.normalized();
    const engine::Vector3 origin = fromShootPointBack ? muzzlePosition - normalized * RAY_BACK_OFFSET : transform()->position();
    engine::RaycastHit hit;
    bool found = engine::Physics::Raycast(origin, shootDirection, hit, RAY_LENGTH, targetLayers);
    // The second ray is tried only when the first hit nothing; a first ray stopped by an obstacle
    // is not repeated.
    if (!found && secondRayFromShootPoint) {
        found = engine::Physics::Raycast(muzzlePosition, shootDirection, hit, RAY_LENGTH, targetLayers);
    }
    // The nearest hit must itself be on the enemy layer, so anything in targetLayers standing in
    // between blocks the shot. This failure marks the target unreachable whatever markUnreachable
    // says.
    if (!found || !hit.collider || hit.collider->gameObject()->layer() != PhysicsHelper::LAYER_ENEMY) {
        character->SetTargetUnreachable();
        return false;
    }

    engine::Vector3 forward = transform()->forward();
    if (flatForward) forward.y = 0.0f;
    // An angle needs two vectors with length, so a zero one passes without the angle test.
    if (shootDirection.magnitude() == 0.0f || forward.magnitude() == 0.0f) return true;
    // The limit itself is excluded: 39 degrees off fires, 40 does not.
    if (engine::Vector3::Angle(shootDirection, forward) < MAX_AIM_ANGLE) return true;
    if (markUnreachable) character->SetTargetUnreachable();
    return false;
}

// The local pose is reset after parenting, because it is measured from the new holder.
void BaseGunBehavior::AttachToHolder(engine::Transform* holder) {
    transform()->SetParent(holder, false);
    transform()->SetLocalPosition(engine::Vector3::zero);
    transform()->SetLocalRotation(engine::Quaternion::identity);
    transform()->SetLocalScale(engine::Vector3::one);
}

void BaseGunBehavior::BeginShot(engine::Transform* recoilTarget, float recoilDistance, float backDuration,
                                float returnDuration, float delay) {
    if (CharacterBehaviour* character = characterBehaviour.Get()) character->SetTargetActive();
    StartRecoil(recoilTarget, recoilDistance, backDuration, returnDuration);
    if (engine::ParticleSystem* particle = shootParticleSystem.Get()) particle->Play();
    // Replaces the earlier time instead of adding to it, so time spent without firing does not
    // build up extra shots.
    nextShootTime = engine::Time::timeSinceLevelLoad() + delay;
}

void BaseGunBehavior::StartRecoil(engine::Transform* target, float distance, float backDuration, float returnDuration) {
    // Ends the previous shot's recoil first, so two tweens never pull the model at once. This
    // happens even when the new target is null.
    TweenExtensions::KillActive(shootTweenCase);
    if (!target) return;
    engine::Ref<BaseGunBehavior> self = this;
    engine::Ref<engine::Transform> moved = target;
    // The distance is a local z to move to, not an offset, and the way back ends at 0. With -0.2
    // the model goes to -0.2 and returns to 0, so its rest position must be local z 0.
    shootTweenCase = TransformTweenCases::DOLocalMoveZ(target, distance, backDuration)->OnComplete([self, moved, returnDuration] {
        BaseGunBehavior* gun = self.Get();
        engine::Transform* t = moved.Get();
        // Storing the return tween in the same member lets the next shot or OnDestroy stop it too.
        // The references are looked up again because the gun or the model may be gone by then.
        if (gun && t) gun->shootTweenCase = TransformTweenCases::DOLocalMoveZ(t, 0.0f, returnDuration);
    });
}

engine::GameObject* BaseGunBehavior::SpawnBullet(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!bulletPool) return nullptr;
    engine::GameObject* bullet = bulletPool->GetPooledObject(false);
    if (!bullet) return nullptr;
    // Placed before it is activated, so the bullet never appears at the spot where it was last
    // used.
    bullet->transform()->SetPositionAndRotation(position, rotation);
    bullet->SetActive(true);
    return bullet;
}

void BaseGunBehavior::ShakeCamera() {
    if (VirtualCameraCase* camera = CharacterBehaviour::MainCameraCase()) camera->Shake(0.04f, 0.04f, 0.3f, 0.8f);
}

}  // namespace Vornay
