/*
 * Chases the target and swings without leaving the state. isAttacking holds from the call to
 * Attack until the attack-finished event, and the chase goes on meanwhile.
 */
#include "game/Game/Scripts/Enemy/Kinds/MeleeFollowAttackState.h"

#include "game/Game/Scripts/Enemy/States/FollowingState.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"

namespace Vornay {

void MeleeFollowAttackState::OnStart() {
    cachedTargetPos = Target->TargetPosition();
    isSlowed = Target->IsWalking;
    if (auto* agent = Target->NavMeshAgent()) {
        agent->SetSpeed(isSlowed ? Target->Stats()->PatrollingSpeed() : Target->Stats()->MoveSpeed());
    }
    Target->MoveToPoint(cachedTargetPos);
    isAttacking = false;
}

void MeleeFollowAttackState::OnUpdate() {
    // Compared with the last point ordered, not the last frame, so slow drift adds up until it
    // passes the limit.
    if (engine::Vector3::Distance(Target->TargetPosition(), cachedTargetPos) > REPATH_DISTANCE) {
        cachedTargetPos = Target->TargetPosition();
        Target->MoveToPoint(cachedTargetPos);
    }
    FollowingState::UpdateSpeed(Target, isSlowed);
    if (Target->IsTargetInAttackRange() && !isAttacking && !CharacterBehaviour::IsDead()) {
        isAttacking = true;
        Unsubscribe();
        // Subscribed before Attack is called, so a finish raised during that call is not missed.
        finishedToken = Target->OnAttackFinished.Add([this] {
            Unsubscribe();
            isAttacking = false;
        });
        Target->Attack();
    }
}

void MeleeFollowAttackState::Unsubscribe() {
    Target->OnAttackFinished.Remove(finishedToken);
    finishedToken = 0;
}

void MeleeFollowAttackState::OnEnd() {
    // The listener captures this state, so it must not stay subscribed after the state ends.
    Unsubscribe();
    Target->StopMoving();
}

}  // namespace Vornay
