/*
 * Chases the player by sending the agent to a remembered position and refreshing it only when the
 * player has strayed from it. The walking flag read on entry picks the starting speed and the
 * animation scale.
 */
#include "game/Game/Scripts/Enemy/States/FollowingState.h"

#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"

namespace Vornay {

namespace {
const int ANIMATOR_SPEED_HASH = engine::Animator::StringToHash("Movement Speed");
}

void FollowingState::OnStart() {
    cachedTargetPos = Target->TargetPosition();
    isSlowed = Target->IsWalking;
    if (auto* agent = Target->NavMeshAgent()) {
        agent->SetSpeed(isSlowed ? Target->Stats()->PatrollingSpeed() : Target->Stats()->MoveSpeed());
    }
    Target->MoveToPoint(cachedTargetPos);
}

void FollowingState::OnUpdate() {
    // Measured from the last destination, not the last frame, so slow movement adds up: steps of
    // 0.2 in one direction re-path on the third, at 0.6.
    if (engine::Vector3::Distance(Target->TargetPosition(), cachedTargetPos) > REPATH_DISTANCE) {
        cachedTargetPos = Target->TargetPosition();
        Target->MoveToPoint(cachedTargetPos);
    }
    UpdateSpeed(Target, isSlowed);
}

void FollowingState::UpdateSpeed(BaseEnemyBehavior* enemy, bool isSlowed) {
    auto* agent = enemy->NavMeshAgent();
    if (!agent) return;
    const EnemyStats* stats = enemy->Stats();
    if (enemy->IsWalking != isSlowed) agent->SetSpeed(enemy->IsWalking ? stats->PatrollingSpeed() : stats->MoveSpeed());
    if (auto* animator = enemy->Animator()) {
        const float mult = isSlowed ? stats->PatrollingMutliplier() : 1.0f;
        // The ratio is 1 at the agent's full current speed; the factor lowers it for a slowed
        // enemy so that the blend shows a walk.
        animator->SetFloat(ANIMATOR_SPEED_HASH, EnemyStateHelpers::Ratio(agent->velocity().magnitude(), agent->speed()) * mult);
    }
}

void FollowingState::OnEnd() { Target->StopMoving(); }

}  // namespace Vornay
