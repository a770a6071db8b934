/*
 * Declares the base that CharacterBehaviour talks to whenever the character's look has to react.
 * The authored references come in through Fields, and Initialise derives the runtime state from
 * them. CharacterBehaviour then forwards movement, shots, hits and death, while derived classes
 * decide how movement looks by filling in the pure virtual methods. References may be unset, so
 * the pointer accessors can return null.
 */
#pragma once
// The instantiated model of the character's current visual stage: drives its animator from the
// movement, holds the weapon holders and hand constraints, plays the jump, grunt, hit, shot and
// upgrade effects and falls as a ragdoll on death.

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/Rig.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Game/Scripts/Enemy/RagdollBehavior.h"
#include "game/Game/Scripts/Player/MovementSettings.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class CharacterBehaviour;
class CharacterAnimationHandler;

// Abstract: a concrete model has to implement the movement and lifecycle hooks. It belongs to one
// CharacterBehaviour, which instantiates the template, calls Initialise and later Unload, and then
// destroys the object.
class BaseCharacterGraphics : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    // The type is written with its namespace because the accessor MovementSettings() below hides
    // the plain name inside this class.
    Vornay::MovementSettings movementSettings;
    // Used in place of movementSettings while the character has an enemy targeted;
    // CharacterBehaviour copies both when the model is installed.
    Vornay::MovementSettings movementAimingSettings;
    engine::Ref<engine::TwoBoneIKConstraint> leftHandRig;
    engine::Vector3 leftHandExtraRotation;
    engine::Ref<engine::TwoBoneIKConstraint> rightHandRig;
    engine::Vector3 rightHandExtraRotation;
    // Moved by Grunt together with the two hand controllers.
    engine::Ref<engine::Transform> weaponsTransform;
    engine::Ref<engine::Transform> minigunHolderTransform;
    engine::Ref<engine::Transform> shootGunHolderTransform;
    engine::Ref<engine::Transform> rocketHolderTransform;
    engine::Ref<engine::Transform> teslaHolderTransform;
    // Its weight, from 0 to 1, sets how strongly the constraints pull the hands onto the gun.
    engine::Ref<engine::Rig> mainRig;
    engine::Ref<engine::Transform> leftHandController;
    engine::Ref<engine::Transform> rightHandController;

    // An override should call this version too, or the ragdoll, handler and override controller
    // are never created.
    virtual void Initialise(CharacterBehaviour* characterBehaviour);
    virtual void OnMovingStarted() = 0;
    virtual void OnMovingStoped() = 0;
    // Called each frame of movement after the position has changed. speedPercent is a fraction
    // from 0 to 1, not 0 to 100, and direction is the raw input, which may be shorter than 1.
    virtual void OnMoving(float speedPercent, const engine::Vector3& direction, bool isTargetFound) = 0;
    // Runs before EnableRagdoll, while the animator is still enabled.
    virtual void OnDeath() {}
    // Driven from CharacterBehaviour::FixedUpdate, so it runs at the physics rate.
    virtual void CustomFixedUpdate() = 0;
    // Last call before the object is destroyed on a model change, and also made when the character
    // itself is unloaded.
    virtual void Unload() = 0;
    virtual void Reload() = 0;
    virtual void Disable() = 0;
    virtual void Activate() = 0;

    void Jump();
    void EnableRig();
    void Grunt();
    // Has an effect only after Initialise has found an animator with a controller.
    void SetShootingAnimation(engine::AnimationClip* clip);
    void OnShoot();
    void PlayHitAnimation();
    void PlayBounceAnimation();
    void PlayUpgradeParticle();
    void EnableRagdoll();
    void DisableRagdoll();

    [[nodiscard]] engine::SkinnedMeshRenderer* MeshRenderer() const { return meshRenderer.Get(); }
    // Returns a reference into this model; CharacterBehaviour keeps copies, so later edits here do
    // not reach a character already using it.
    [[nodiscard]] const Vornay::MovementSettings& MovementSettings() const { return movementSettings; }
    [[nodiscard]] const Vornay::MovementSettings& MovementAimingSettings() const { return movementAimingSettings; }
    [[nodiscard]] engine::TwoBoneIKConstraint* LeftHandRig() const { return leftHandRig.Get(); }
    [[nodiscard]] const engine::Vector3& LeftHandExtraRotation() const { return leftHandExtraRotation; }
    [[nodiscard]] engine::TwoBoneIKConstraint* RightHandRig() const { return rightHandRig.Get(); }
    [[nodiscard]] const engine::Vector3& RightHandExtraRotation() const { return rightHandExtraRotation; }
    [[nodiscard]] engine::Transform* MinigunHolderTransform() const { return minigunHolderTransform.Get(); }
    [[nodiscard]] engine::Transform* ShootGunHolderTransform() const { return shootGunHolderTransform.Get(); }
    [[nodiscard]] engine::Transform* RocketHolderTransform() const { return rocketHolderTransform.Get(); }
    [[nodiscard]] engine::Transform* TeslaHolderTransform() const { return teslaHolderTransform.Get(); }
    [[nodiscard]] engine::Material* CharacterMaterial() const { return characterMaterial.Get(); }
    [[nodiscard]] engine::Animator* CharacterAnimator() const { return characterAnimator.Get(); }
    // Null until Initialise; the model keeps ownership.
    [[nodiscard]] RagdollBehavior* Ragdoll() const { return ragdoll.get(); }

    template <class V>
    void Fields(V& v) {
        v("characterAnimator", characterAnimator);
        v("meshRenderer", meshRenderer);
        v("movementSettings", movementSettings);
        v("movementAimingSettings", movementAimingSettings);
        v("leftHandRig", leftHandRig);
        v("leftHandExtraRotation", leftHandExtraRotation);
        v("rightHandRig", rightHandRig);
        v("rightHandExtraRotation", rightHandExtraRotation);
        v("weaponsTransform", weaponsTransform);
        v("minigunHolderTransform", minigunHolderTransform);
        v("shootGunHolderTransform", shootGunHolderTransform);
        v("rocketHolderTransform", rocketHolderTransform);
        v("teslaHolderTransform", teslaHolderTransform);
        v("mainRig", mainRig);
        v("leftHandController", leftHandController);
        v("rightHandController", rightHandController);
    }

protected:
    // Clamps to the range 0 to 1 and does nothing without a rig. It does not stop a running blend,
    // which would overwrite the value.
    void SetRigWeight(float weight);
    // Acts on whatever gun the character holds at the moment of the call, if any.
    void SetHeldGunActive(bool active);

    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<CharacterAnimationHandler> animationHandler;
    engine::Ref<engine::Material> characterMaterial;
    // Stays -1 when there is no animator.
    int animatorShootingLayerIndex = -1;
    engine::Ref<engine::AnimatorOverrideController> animatorOverrideController;
    // The running blend started by EnableRig, kept so that Jump or a new blend can cancel it.
    std::shared_ptr<TweenCase> rigWeightCase;
    std::unique_ptr<RagdollBehavior> ragdoll;
};

}  // namespace Vornay
