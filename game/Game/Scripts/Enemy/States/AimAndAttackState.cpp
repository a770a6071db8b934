/*
 * Runs one aimed shot or reload. OnStart raises the aim pose, sets the earliest attack time and
 * subscribes to the event that will end the state; OnUpdate keeps turning and fires once; the
 * event sets IsFinished, and OnEnd undoes the pose and the subscription.
 */
#include "game/Game/Scripts/Enemy/States/AimAndAttackState.h"

#include "engine/core/Time.h"
#include "game/Game/Scripts/Enemy/Kinds/RangeEnemyBehaviour.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"

namespace Vornay {

namespace {
const int ANIMATOR_AIM = engine::Animator::StringToHash("Aim");
constexpr float TURN_RATE = 10.0f;
}  // namespace

AimAndAttackState::AimAndAttackState(BaseEnemyBehavior* enemy)
    : StateBehavior(enemy), rangeEnemy(dynamic_cast<RangeEnemyBehaviour*>(enemy)) {}

void AimAndAttackState::OnStart() {
    if (auto* animator = Target->Animator()) animator->SetBool(ANIMATOR_AIM, true);
    IsFinished = false;
    nextAttackTime = engine::Time::time() + Target->Stats()->AimDuration();
    // Decided once and kept, so that OnEnd unsubscribes from the event chosen here even if
    // CanReload has changed since.
    onReload = rangeEnemy && rangeEnemy->CanReload();
    SimpleEvent& event = onReload ? Target->OnReloadFinished : Target->OnAttackFinished;
    event.Remove(eventToken);
    eventToken = event.Add([this] { IsFinished = true; });
    hasAttacked = false;
}

void AimAndAttackState::OnUpdate() {
    const engine::Vector3 direction = EnemyStateHelpers::DirectionOrZero(Target->TargetPosition() - Position());
    // The weight grows with frame time: a 0.02 s frame covers 0.2 of the remaining turn, and
    // frames of 0.1 s or longer finish it.
    Target->SetRotation(EnemyStateHelpers::TurnToward(Target->Rotation(), direction, TURN_RATE * engine::Time::deltaTime()));
    if (engine::Time::time() > nextAttackTime && !hasAttacked) {
        hasAttacked = true;
        Target->Attack();
    }
}

void AimAndAttackState::OnEnd() {
    if (auto* animator = Target->Animator()) animator->SetBool(ANIMATOR_AIM, false);
    SimpleEvent& event = onReload ? Target->OnReloadFinished : Target->OnAttackFinished;
    event.Remove(eventToken);
    eventToken = 0;
}

}  // namespace Vornay
