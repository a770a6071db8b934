/*
 * Starts an attack on entry and snaps to the player's ground direction every frame until the
 * enemy's finish event sets IsFinished.
 */
#include "game/Game/Scripts/Enemy/States/AttackingState.h"

#include "engine/math/Quaternion.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"

namespace Vornay {

void AttackingState::OnStart() {
    IsFinished = false;
    Target->OnAttackFinished.Remove(finishedToken);
    // Subscribed before Attack, so an attack that finishes inside that call is still noticed.
    finishedToken = Target->OnAttackFinished.Add([this] { IsFinished = true; });
    Target->Attack();
}

void AttackingState::OnUpdate() {
    const engine::Vector3 direction = EnemyStateHelpers::FlatDirectionOrZero(Target->TargetPosition() - Position());
    Target->SetRotation(engine::Quaternion::LookRotation(direction));
}

void AttackingState::OnEnd() {
    Target->OnAttackFinished.Remove(finishedToken);
    finishedToken = 0;
}

}  // namespace Vornay
