/*
 * Feeds the animator from the character's movement: a running flag, a playback speed and a
 * two-axis blend for the run direction. The start and stop calls switch only the flag, while
 * OnMoving refreshes the speed and the blend, measured against the target if there is one. Reload,
 * Disable and Activate all return to the same neutral pose values.
 */
#include "game/Game/Scripts/Player/CharacterGraphics.h"

#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/math/Mathf.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"

namespace Vornay {

ENGINE_COMPONENT(CharacterGraphics);

namespace {
// Hashed once at static initialisation, so later calls pass integers instead of strings. The
// strings must match the animator's parameter names.
const int ANIMATOR_MOVEMENT_SPEED = engine::Animator::StringToHash("Speed");
const int ANIMATOR_RUNNING_HASH = engine::Animator::StringToHash("IsRunning");
const int ANIMATOR_MOVEMENT_X_HASH = engine::Animator::StringToHash("MovementX");
const int ANIMATOR_MOVEMENT_Y_HASH = engine::Animator::StringToHash("MovementY");
}  // namespace

void CharacterGraphics::OnMovingStarted() {
    if (engine::Animator* animator = characterAnimator.Get()) animator->SetBool(ANIMATOR_RUNNING_HASH, true);
}

void CharacterGraphics::OnMovingStoped() {
    if (engine::Animator* animator = characterAnimator.Get()) animator->SetBool(ANIMATOR_RUNNING_HASH, false);
}

void CharacterGraphics::OnMoving(float speedPercent, const engine::Vector3& direction, bool isTargetFound) {
    engine::Animator* animator = characterAnimator.Get();
    CharacterBehaviour* character = characterBehaviour.Get();
    if (!animator || !character) return;
    // speedPercent selects a point in the multiplier range of the movement settings now in force.
    animator->SetFloat(ANIMATOR_MOVEMENT_SPEED, character->MovementSettings().AnimationMultiplier.Lerp(speedPercent));

    BaseEnemyBehavior* target = isTargetFound ? character->ClosestEnemyBehaviour() : nullptr;
    if (!target) {
        // Without a target the model counts as running straight ahead, whatever the direction: X
        // 0, Y 1.
        animator->SetFloat(ANIMATOR_MOVEMENT_X_HASH, 0.0f);
        animator->SetFloat(ANIMATOR_MOVEMENT_Y_HASH, 1.0f);
        return;
    }
    // The input in the frame of a character facing the target.
    enemyPosition = target->transform()->position();
    const engine::Vector3 own = transform()->position();
    // With x before z, the angle is 0 along +Z and 90 along +X. A target at the same spot gives 0,
    // which leaves the input unrotated.
    angle = std::atan2(enemyPosition.x - own.x, enemyPosition.z - own.z) * engine::Mathf::Rad2Deg;
    const float radians = angle * engine::Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // With the target along +X, c is 0 and s is 1: moving (1, 0, 0) gives (0, 1), a forward run,
    // and moving (0, 0, 1) gives (-1, 0), a sidestep to the left.
    rotatedInput = {direction.x * c - direction.z * s, direction.x * s + direction.z * c};
    animator->SetFloat(ANIMATOR_MOVEMENT_X_HASH, rotatedInput.x);
    animator->SetFloat(ANIMATOR_MOVEMENT_Y_HASH, rotatedInput.y);
}

// Leaves the running flag alone, which only the start and stop calls change.
void CharacterGraphics::StopMovementAnimation() {
    engine::Animator* animator = characterAnimator.Get();
    if (!animator) return;
    animator->SetFloat(ANIMATOR_MOVEMENT_SPEED, 1.0f);
    animator->SetFloat(ANIMATOR_MOVEMENT_X_HASH, 0.0f);
    animator->SetFloat(ANIMATOR_MOVEMENT_Y_HASH, 0.0f);
}

void CharacterGraphics::Reload() { StopMovementAnimation(); }
void CharacterGraphics::Disable() { StopMovementAnimation(); }
void CharacterGraphics::Activate() { StopMovementAnimation(); }

}  // namespace Vornay
