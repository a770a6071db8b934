/*
 * Keeps the enemy running between random points away from the player. OnStart picks the first
 * point, and OnUpdate picks another when the enemy gets near it or the player does. A failed
 * search yields the enemy's own position, and nextPickTime then spaces out the retries.
 */
#include "game/Game/Scripts/Enemy/States/FleeingState.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"

namespace Vornay {

namespace {
const int ANIMATOR_SPEED_HASH = engine::Animator::StringToHash("Movement Speed");
constexpr float FLEE_POINT_REACHED = 5.0f;
constexpr float MESH_SAMPLE_DISTANCE = 0.5f;
}  // namespace

void FleeingState::OnStart() {
    if (auto* agent = Target->NavMeshAgent()) agent->SetSpeed(Target->Stats()->MoveSpeed());
    nextPickTime = 0.0f;
    PickPoint();
}

void FleeingState::PickPoint() {
    bool found = false;
    fleePoint = GetRandomPoint(found);
    // After a failure the flee point is the enemy's own position, which counts as reached on the
    // next update; without the delay the whole search would run every frame. Zero lets a good
    // point be replaced as soon as it is used up.
    nextPickTime = found ? 0.0f : engine::Time::time() + RETRY_DELAY;
    Target->MoveToPoint(fleePoint);
}

engine::Vector3 FleeingState::GetRandomPoint(bool& found) const {
    const engine::Vector3 origin = Position();
    const engine::Vector3 player = Target->TargetPosition();
    const float attackDistance = Target->Stats()->AttackDistance();
    for (int i = 0; i < MAX_TRIES; ++i) {
        engine::Vector3 direction = engine::Random::onUnitSphere();
        // Flattening shortens the direction and it is not normalised again: (0.6, 0.8, 0) with a
        // drawn distance of 50 lands 30 units away.
        direction.y = 0.0f;
        const engine::Vector3 candidate = origin + direction * static_cast<float>(engine::Random::Range(10, 100));
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(candidate, hit, MESH_SAMPLE_DISTANCE, engine::NavMesh::AllAreas)) continue;
        if (engine::Vector3::Distance(candidate, player) > attackDistance) {
            found = true;
            return candidate;
        }
    }
    found = false;
    return origin;
}

void FleeingState::OnUpdate() {
    const EnemyStats* stats = Target->Stats();
    const bool reached = engine::Vector3::Distance(Position(), fleePoint) < FLEE_POINT_REACHED;
    // The point itself is given up when the player comes within flee distance of it, even if the
    // enemy is still far off.
    const bool caught = engine::Vector3::Distance(Target->TargetPosition(), fleePoint) < stats->FleeDistance();
    if ((reached || caught) && engine::Time::time() >= nextPickTime) PickPoint();
    auto* agent = Target->NavMeshAgent();
    auto* animator = Target->Animator();
    if (agent && animator) {
        animator->SetFloat(ANIMATOR_SPEED_HASH, EnemyStateHelpers::Ratio(agent->velocity().magnitude(), stats->MoveSpeed()));
    }
}

void FleeingState::OnEnd() { Target->StopMoving(); }

}  // namespace Vornay
