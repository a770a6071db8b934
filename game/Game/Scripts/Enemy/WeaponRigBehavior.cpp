/*
 * Places a weapon each frame so that its anchors meet the owner's hand bones. Initialise stores
 * the owner and picks the primary and off-hand bones; Update then solves for one hand or for two,
 * and leaves the weapon where it is while a needed bone or anchor is missing. Development builds
 * can also do the reverse and move the anchors onto the bones.
 */
#include "game/Game/Scripts/Enemy/WeaponRigBehavior.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Enum.h"
#include "engine/math/Quaternion.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"

namespace Vornay {

using engine::Quaternion;
using engine::Vector3;

ENGINE_COMPONENT(WeaponRigBehavior);

void WeaponRigBehavior::Initialise(BaseEnemyBehavior* owner) {
    enemy = owner;
    ChooseBones();
}

void WeaponRigBehavior::ChooseBones() {
    BaseEnemyBehavior* owner = enemy.Get();
    if (!owner) return;
    if (primaryHandType == PrimaryHandType::Right) {
        primaryHandBone = owner->rightHandBone;
        offHandBone = owner->leftHandBone;
    } else {
        primaryHandBone = owner->leftHandBone;
        offHandBone = owner->rightHandBone;
    }
}

void WeaponRigBehavior::Update() {
    if (rigType == WeaponRigType::OneHanded) {
        UpdateOneHanded();
    } else {
        UpdateTwoHanded();
    }
}

void WeaponRigBehavior::UpdateOneHanded() {
    engine::Transform* bone = primaryHandBone.Get();
    engine::Transform* anchor = primaryHandAnchor.Get();
    if (!bone || !anchor) return;
    engine::Transform* weapon = transform();
    // Solves weapon × anchor = bone for the weapon, with the anchor as its direct child. About one
    // axis, a bone at 90° and an anchor at 30° put the weapon at 60°.
    weapon->SetRotation(bone->rotation() * Quaternion::Inverse(anchor->localRotation()));
    // Must follow the rotation, which swings the anchor around the weapon's pivot; the gap left
    // between bone and anchor is then closed by a plain shift.
    weapon->SetPosition(weapon->position() + (bone->position() - anchor->position()));
}

void WeaponRigBehavior::UpdateTwoHanded() {
    engine::Transform* bone = primaryHandBone.Get();
    engine::Transform* anchor = primaryHandAnchor.Get();
    engine::Transform* offBone = offHandBone.Get();
    engine::Transform* offAnchor = offHandAnchor.Get();
    if (!bone || !anchor || !offBone || !offAnchor) return;
    engine::Transform* weapon = transform();

    Vector3 s = Vector3::one;
    // Multiplies the local scales up to the root, so that anchor offsets can be turned into world
    // lengths: 2 under a parent of 0.5 gives 1.
    for (engine::Transform* t = weapon; t; t = t->parent()) s = Vector3::Scale(s, t->localScale());

    const Quaternion rotation = weapon->rotation();
    if (stickToPrimaryHand) {
        weapon->SetPosition(bone->position() - rotation * Vector3::Scale(anchor->localPosition(), s));
    } else {
        const Vector3 handsMid = (bone->position() + offBone->position()) / 2.0f;
        const Vector3 anchorsMid = (anchor->localPosition() + offAnchor->localPosition()) / 2.0f;
        // Puts the midpoint of the anchors on the midpoint of the hands. Unrotated and at scale 1,
        // hands at x = 0 and 2 and anchors at 0 and 1 place the weapon at 1 - 0.5 = 0.5.
        weapon->SetPosition(handsMid - rotation * Vector3::Scale(anchorsMid, s));
    }

    // The weapon's forward axis runs from the off hand to the primary hand.
    const Vector3 between = bone->position() - offBone->position();
    const Vector3 forward = between.magnitude() > 1e-5f ? between.normalized() : Vector3::zero;
    weapon->SetRotation(Quaternion::LookRotation(forward, Vector3::up));
}

#if GAME_DEVELOPMENT
void WeaponRigBehavior::ResetAnchorPosition() {
    if (!enemy) {
        engine::Debug::LogError("The weapon is not assigned to an enemy!");
        return;
    }
    // Chosen again because primaryHandType may have changed since Initialise.
    ChooseBones();
    if (!primaryHandBone) {
        engine::Debug::LogError("The enemy does not have the " + engine::EnumToString(primaryHandType) +
                                " bone assigned!");
        return;
    }
    if (!primaryHandAnchor) {
        engine::Debug::LogError("The weapon does not have 'Primary Hand Anchor' transform assigned!");
        return;
    }
    if (NeedsOffHand()) {
        if (!offHandBone) {
            const char* other = primaryHandType == PrimaryHandType::Right ? "Left" : "Right";
            engine::Debug::LogError(std::string("The enemy does not have the ") + other + " bone assigned!");
            return;
        }
        if (!offHandAnchor) {
            engine::Debug::LogError("The weapon does not have 'Off Hand Anchor' transform assigned!");
            return;
        }
    }
    // Every check comes before the first move, so a failed one leaves both anchors untouched.
    primaryHandAnchor->SetPosition(primaryHandBone->position());
    primaryHandAnchor->SetRotation(primaryHandBone->rotation());
    if (NeedsOffHand()) {
        offHandAnchor->SetPosition(offHandBone->position());
        offHandAnchor->SetRotation(offHandBone->rotation());
    }
}
#endif

}  // namespace Vornay
