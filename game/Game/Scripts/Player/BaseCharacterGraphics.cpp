/*
 * Implements the effects shared by character models; movement reactions are left to derived
 * classes. Initialise must come first, since it sets up the ragdoll, the override controller and
 * the shooting layer the other methods use. The hand rig's weight is the main shared state: Jump
 * and EnableRagdoll drop it to 0 to free the arms, and EnableRig and DisableRagdoll bring it back
 * to 1.
 */
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/render/Camera.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/Player/CharacterAnimationHandler.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

namespace {
const int ANIMATION_SHOT_HASH = engine::Animator::StringToHash("Shot");
const int ANIMATION_HIT_HASH = engine::Animator::StringToHash("Hit");
const int JUMP_ANIMATION_HASH = engine::Animator::StringToHash("Jump");
const int GRUNT_ANIMATION_HASH = engine::Animator::StringToHash("Grunt");
const int PARTICLE_UPGRADE = ParticlesController::GetHash("Upgrade");

constexpr float RIG_BLEND_DURATION = 0.2f;
constexpr float GRUNT_DROP = 0.1f;

// Drops the transform by the grunt's height and brings it back.
void GruntMove(engine::Transform* target) {
    if (!target) return;
    // World height at the start is the height returned to: from 1.4 the transform sinks to 1.3 in
    // 0.1 s and is back at 1.4 after another 0.15 s.
    const float y = target->position().y;
    // The callback holds a Ref and checks it, because the model can be replaced before the first
    // tween ends.
    engine::Ref<engine::Transform> ref = target;
    TransformTweenCases::DOMoveY(target, y - GRUNT_DROP, 0.1f)->SetEasing(Ease::Type::SineOut)->OnComplete([ref, y] {
        if (engine::Transform* t = ref.Get()) {
            TransformTweenCases::DOMoveY(t, y, 0.15f)->SetEasing(Ease::Type::SineInOut);
        }
    });
}
}  // namespace

void BaseCharacterGraphics::Initialise(CharacterBehaviour* character) {
    characterBehaviour = character;
    engine::Animator* animator = characterAnimator.Get();
    ragdoll = std::make_unique<RagdollBehavior>();
    // Without an animator the ragdoll is set up from this object's own transform.
    ragdoll->Initialise(animator ? animator->transform() : transform());
    if (animator) {
        // The handler is looked up on the animator's own object, and needs the character to pass
        // the end of the jump on to it.
        if (auto* handler = animator->GetComponent<CharacterAnimationHandler>()) {
            animationHandler = handler;
            handler->Inititalise(character);
        }
        if (engine::RuntimeAnimatorController* controller = animator->runtimeAnimatorController()) {
            // The override controller wraps the original one, so SetShootingAnimation can swap the
            // shot clip for this model and leave the rest of the state machine as it is.
            animatorOverrideController = engine::AnimatorOverrideController::Create(controller);
            animator->SetRuntimeAnimatorController(animatorOverrideController.Get());
        }
        animatorShootingLayerIndex = animator->GetLayerIndex("Shooting");
    }
    // Shared material, not a copy: changing it through CharacterMaterial affects everything else
    // that uses it.
    if (engine::SkinnedMeshRenderer* mesh = meshRenderer.Get()) characterMaterial = mesh->sharedMaterial();
}

void BaseCharacterGraphics::SetRigWeight(float weight) {
    if (engine::Rig* rig = mainRig.Get()) rig->SetWeight(std::clamp(weight, 0.0f, 1.0f));
}

void BaseCharacterGraphics::SetHeldGunActive(bool active) {
    CharacterBehaviour* character = characterBehaviour.Get();
    BaseGunBehavior* gun = character ? character->Weapon() : nullptr;
    if (gun) gun->gameObject()->SetActive(active);
}

void BaseCharacterGraphics::Jump() {
    if (engine::Animator* animator = characterAnimator.Get()) animator->SetTrigger(JUMP_ANIMATION_HASH);
    // A blend still running from EnableRig would raise the weight again during the jump, so it is
    // stopped before the weight is zeroed. The weight then stays 0 until EnableRig, which
    // CharacterBehaviour::SpawnWeapon calls.
    TweenExtensions::KillActive(rigWeightCase);
    SetRigWeight(0.0f);
}

void BaseCharacterGraphics::EnableRig() {
    TweenExtensions::KillActive(rigWeightCase);
    // Captures the rig's Ref rather than this, so a tween that outlives the model has nothing to
    // write to.
    engine::Ref<engine::Rig> rig = mainRig;
    rigWeightCase = Tween::DoFloat(0.0f, 1.0f, RIG_BLEND_DURATION, [rig](float value) {
        if (engine::Rig* r = rig.Get()) r->SetWeight(std::clamp(value, 0.0f, 1.0f));
    });
}

void BaseCharacterGraphics::Grunt() {
    if (engine::Animator* animator = characterAnimator.Get()) animator->SetTrigger(GRUNT_ANIMATION_HASH);
    // The weapons and both hand controllers sink together so that the hands stay on the gun.
    GruntMove(weaponsTransform.Get());
    GruntMove(leftHandController.Get());
    GruntMove(rightHandController.Get());
}

void BaseCharacterGraphics::SetShootingAnimation(engine::AnimationClip* clip) {
    if (engine::AnimatorOverrideController* controller = animatorOverrideController.Get()) controller->Set("Shot", clip);
}

void BaseCharacterGraphics::OnShoot() {
    if (engine::Animator* animator = characterAnimator.Get()) {
        // Starts the state directly at time 0, so each shot restarts the clip even if the previous
        // one is still playing.
        animator->Play(ANIMATION_SHOT_HASH, animatorShootingLayerIndex, 0.0f);
    }
}

void BaseCharacterGraphics::PlayHitAnimation() {
    if (engine::Animator* animator = characterAnimator.Get()) animator->SetTrigger(ANIMATION_HIT_HASH);
}

void BaseCharacterGraphics::PlayBounceAnimation() {
    // Pops from 0.6 to full size in 0.4 s; BackOut overshoots 1 slightly before settling.
    transform()->SetLocalScale(engine::Vector3::one * 0.6f);
    TransformTweenCases::DOScale(this, 1.0f, 0.4f)->SetEasing(Ease::Type::BackOut);
}

void BaseCharacterGraphics::PlayUpgradeParticle() {
    auto particle = ParticlesController::PlayParticle(PARTICLE_UPGRADE);
    if (!particle) return;
    engine::Quaternion rotation = engine::Quaternion::identity;
    if (engine::Camera* camera = engine::Camera::main()) rotation = camera->transform()->rotation();
    // Turned about its own up axis so the effect faces the camera.
    rotation = rotation * engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    particle->SetPosition(transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f));
    particle->SetScale(engine::Vector3::one * 5.0f);
    particle->SetRotation(rotation);
}

void BaseCharacterGraphics::EnableRagdoll() {
    SetRigWeight(0.0f);
    // The animator has to stop, or it would keep writing the bones' poses over the ragdoll's.
    if (engine::Animator* animator = characterAnimator.Get()) animator->SetEnabled(false);
    SetHeldGunActive(false);
    // The point handed over lies one unit in front of the character.
    if (ragdoll) ragdoll->ActivateWithForce(transform()->position() + transform()->forward(), 700.0f, 100.0f);
}

// Undoes EnableRagdoll, with the ragdoll released before the animator takes the bones back.
// CharacterBehaviour::Reload calls it for a living character too, so it must also work when no
// ragdoll was active.
void BaseCharacterGraphics::DisableRagdoll() {
    if (ragdoll) ragdoll->Disable();
    SetRigWeight(1.0f);
    SetHeldGunActive(true);
    if (engine::Animator* animator = characterAnimator.Get()) animator->SetEnabled(true);
}

}  // namespace Vornay
