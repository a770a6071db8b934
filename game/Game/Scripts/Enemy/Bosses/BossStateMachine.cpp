/*
 * Chooses the boss bomber's state from its distance to the player. Hidden gives way to Entering
 * once the player is close enough, and from then on every transition asks Choose. Idle and Chasing
 * can be re-decided at any time, while Entering, Hitting and Shooting must finish first, so an
 * attack is not cut short by the player moving.
 */
#include "game/Game/Scripts/Enemy/Bosses/BossStateMachine.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Enemy/Bosses/ChasingState.h"
#include "game/Game/Scripts/Enemy/Bosses/EnteringState.h"
#include "game/Game/Scripts/Enemy/Bosses/IdleState.h"
#include "game/Game/Scripts/Enemy/Bosses/KikkingState.h"
#include "game/Game/Scripts/Enemy/Bosses/ShootingState.h"

namespace Vornay {

ENGINE_COMPONENT(BossStateMachine);

// The order of the tests matters, since the ranges may overlap. With vision 20, kick 2 and attack
// 5 to 10, a distance of 25 idles, 1 kicks, 7 shoots, and 3 or 15 chases. The lower attack bound
// is exclusive, so exactly 5 chases.
BossStateMachine::State BossStateMachine::Choose(float distance, float visionRange, float kickDistance, float attackDistanceMin,
                               float attackDistanceMax) {
    if (distance > visionRange) return State::Idle;
    if (distance < kickDistance) return State::Hitting;
    if (distance > attackDistanceMin && distance <= attackDistanceMax) return State::Shooting;
    return State::Chasing;
}

BossStateMachine::State BossStateMachine::Choose() const {
    const float distance = engine::Vector3::Distance(enemy->Position(), enemy->TargetPosition());
    return Choose(distance, enemy->VisionRange(), enemy->KickDistance(), enemy->AttackDistanceMin(),
                  enemy->AttackDistanceMax());
}

void BossStateMachine::Build() {
    // Hidden needs no behaviour of its own, so it uses the plain base state; the transition below
    // does the waiting.
    this->states[State::Hidden].state = std::make_shared<StateBehavior<BossBomberBehaviour>>(enemy);
    AddState<EnteringState>(State::Entering);
    AddState<IdleState>(State::Idle);
    AddState<ChasingState>(State::Chasing);
    AddState<KikkingState>(State::Hitting);
    AddState<ShootingState>(State::Shooting);

    AddTransition(State::Hidden, [this](State& next) {
        if (engine::Vector3::Distance(enemy->Position(), enemy->TargetPosition()) >= BossBomberBehaviour::ENTER_DISTANCE) {
            return false;
        }
        // This runs before EnteringState subscribes to OnEntered, so that event has to come after
        // this call returns.
        enemy->Enter();
        next = State::Entering;
        return true;
    });
    auto choose = [this](State& next) {
        next = Choose();
        return true;
    };
    AddTransition(State::Entering, choose, StateTransitionType::OnFinish);
    AddTransition(State::Idle, choose);
    AddTransition(State::Chasing, choose);
    AddTransition(State::Hitting, choose, StateTransitionType::OnFinish);
    AddTransition(State::Shooting, choose, StateTransitionType::OnFinish);
}

}  // namespace Vornay
