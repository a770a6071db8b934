#pragma once
// A gun on the weapon model the character holds. It fires by itself every physics step once the
// character has a target, the fire delay has passed and a ray reaches an enemy; its numbers come
// from the weapon's current stage, cached at Initialise and at each level start.

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "game/Modules/PoolManager/Pool.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/DuoFloat.h"
#include "game/Scripts/Utils/DuoInt.h"

namespace Vornay {

class BaseCharacterGraphics;
class BaseWeaponUpgrade;
class BaseWeaponUpgradeStage;
class CharacterBehaviour;
class WeaponData;

class BaseGunBehavior : public engine::Behaviour {
public:
    static constexpr float MAX_AIM_ANGLE = 40.0f;  // degrees off the gun's forward it still fires at
    static constexpr float RAY_LENGTH = 300.0f;

    engine::Ref<engine::AnimationClip> characterShootAnimation;
    engine::Ref<engine::Transform> leftHandHolder;
    engine::Ref<engine::Transform> rightHandHolder;
    engine::Ref<engine::Transform> shootPoint;
    engine::Vector3 upgradeParticleOffset;
    float upgradeParticleSize = 1.0f;
    engine::Ref<engine::ParticleSystem> shootParticleSystem;
    engine::LayerMask targetLayers;

    virtual void Initialise(CharacterBehaviour* characterBehaviour, WeaponData* data);
    virtual void OnLevelLoaded();
    virtual void GunUpdate() {}
    // Returns every bullet to the pool.
    virtual void Reload();
    // Clears the pool; the gun is about to be destroyed.
    virtual void OnGunUnloaded();
    virtual void PlaceGun(BaseCharacterGraphics* characterGraphics) = 0;
    virtual void RecalculateDamage() = 0;
    virtual void PlayBounceAnimation();

    void InitialiseCharacter(BaseCharacterGraphics* characterGraphics);
    void UpdateHandRig();
    void PlayUpgradeParticle();
    [[nodiscard]] engine::AnimationClip* GetShootAnimationClip() const { return characterShootAnimation.Get(); }
    [[nodiscard]] const DuoInt& Damage() const { return damage; }
    void SetDamage(const DuoInt& newDamage) { damage = newDamage; }
    void SetDamage(int minDamage, int maxDamage) { damage = DuoInt(minDamage, maxDamage); }
    [[nodiscard]] Pool* BulletPool() const { return bulletPool.get(); }
    [[nodiscard]] WeaponData* Data() const { return data; }

    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("characterShootAnimation", characterShootAnimation);
        v("leftHandHolder", leftHandHolder);
        v("rightHandHolder", rightHandHolder);
        v("shootPoint", shootPoint);
        v("upgradeParticleOffset", upgradeParticleOffset);
        v("upgradeParticleSize", upgradeParticleSize);
        v("shootParticleSystem", shootParticleSystem);
        v("targetLayers", targetLayers);
    }

protected:
    // The weapon's current stage, or null without a registered upgrade.
    [[nodiscard]] const BaseWeaponUpgradeStage* CurrentStage() const;
    // The shared aim rule (ray and angle); false when the target cannot be hit this step. The ray
    // starts at the gun, or 1.5 behind the muzzle; `flatForward` drops the forward's height;
    // `markUnreachable` also marks the ring when only the angle fails.
    bool CanHitTarget(bool fromShootPointBack, bool secondRayFromShootPoint, bool flatForward, bool markUnreachable);
    [[nodiscard]] bool IsFireDelayPassed() const;
    // Moves the target back along its local z by `distance`, then home again.
    void StartRecoil(engine::Transform* target, float distance, float backDuration, float returnDuration);
    // The start of every shot: the ring shows the target hit, the recoil and muzzle flash play and
    // the next shot waits `delay` seconds.
    void BeginShot(engine::Transform* recoilTarget, float recoilDistance, float backDuration, float returnDuration,
                   float delay);
    // Parents the gun to the model's holder with a zero local pose and unit scale.
    void AttachToHolder(engine::Transform* holder);
    engine::GameObject* SpawnBullet(const engine::Vector3& position, const engine::Quaternion& rotation);
    void ShakeCamera();

    engine::Ref<CharacterBehaviour> characterBehaviour;
    WeaponData* data = nullptr;
    BaseWeaponUpgrade* upgrade = nullptr;
    DuoInt damage;
    engine::Ref<engine::Transform> leftHandRigController;
    engine::Ref<engine::Transform> rightHandRigController;
    engine::Vector3 leftHandExtraRotation;
    engine::Vector3 rightHandExtraRotation;
    std::shared_ptr<Pool> bulletPool;
    engine::Ref<engine::GameObject> poolTemplate;  // the bullet template the pool was made from
    std::shared_ptr<TweenCase> shootTweenCase;
    engine::Vector3 shootDirection;
    float nextShootTime = 0.0f;
    float attackDelay = 0.0f;
    DuoFloat bulletSpeed;
};

}  // namespace Vornay
