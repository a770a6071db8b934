/*
 * Sends the enemy round its patrol points in a loop, starting from the first on each entry.
 * Arrival in OnUpdate advances pointId and schedules the next move through idleCase, while the
 * agent's speed feeds the animator every frame. With no points, or a single one already reached,
 * the enemy is stationary.
 */
#include "game/Game/Scripts/Enemy/States/PatrollingState.h"

#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

namespace {
const int ANIMATOR_SPEED_HASH = engine::Animator::StringToHash("Movement Speed");
}

void PatrollingState::OnStart() {
    TweenExtensions::KillActive(idleCase);
    const auto& points = Target->patrollingPoints;
    if (points.empty() ||
        (points.size() == 1 && engine::Vector3::Distance(Position(), points.front()) < ARRIVAL_DISTANCE)) {
        isStationary = true;
        return;
    }
    if (auto* agent = Target->NavMeshAgent()) agent->SetSpeed(Target->Stats()->PatrollingSpeed());
    pointId = 0;
    Target->MoveToPoint(points[0]);
    isStationary = false;
}

void PatrollingState::OnUpdate() {
    const auto& points = Target->patrollingPoints;
    if (!isStationary && !points.empty()) {
        // The remainder keeps the index inside the list even if the list has become shorter.
        const auto current = static_cast<std::size_t>(pointId) % points.size();
        if (engine::Vector3::Distance(Position(), points[current]) < ARRIVAL_DISTANCE) {
            if (points.size() == 1) {
                isStationary = true;
                Target->StopMoving();
            } else {
                // Advanced before the pause begins, so the following frames test the next point
                // and do not restart the delay at this one. With three points, index 2 wraps to 0.
                pointId = static_cast<int>((current + 1) % points.size());
                TweenExtensions::KillActive(idleCase);
                const engine::Vector3 next = points[static_cast<std::size_t>(pointId)];
                BaseEnemyBehavior* enemy = Target;
                idleCase = Tween::DelayedCall(enemy->Stats()->PatrollingIdleDuration(),
                                              [enemy, next] { enemy->MoveToPoint(next); });
                // No tween came back to wait on, so the move is made at once; otherwise the patrol
                // would stall here.
                if (!idleCase) enemy->MoveToPoint(next);
            }
        }
    }
    auto* agent = Target->NavMeshAgent();
    auto* animator = Target->Animator();
    if (agent && animator) {
        animator->SetFloat(ANIMATOR_SPEED_HASH, EnemyStateHelpers::Ratio(agent->velocity().magnitude(), agent->speed()) *
                                                    Target->Stats()->PatrollingMutliplier());
    }
}

void PatrollingState::OnEnd() {
    Target->StopMoving();
    // A pause still running would send the enemy to its next point after another state had taken
    // over.
    TweenExtensions::KillActive(idleCase);
    idleCase.reset();
}

}  // namespace Vornay
