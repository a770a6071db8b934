/*
 * Runs the boss sniper's cycle of walking, aiming and shooting, each step starting when the
 * previous state reports that it finished. Aiming chains two delayed calls, yellow then red, while
 * its update turns the boss and retraces the laser. The last trace stays stored in the boss and
 * becomes the bullet's path in the attack state. Walking and aiming do not finish while the player
 * is dead, so the cycle waits there.
 */
#include "engine/assets/Registration.h"
#include "engine/core/Time.h"
#include "game/Game/Scripts/Enemy/Bosses/BossSniperAimState.h"
#include "game/Game/Scripts/Enemy/Bosses/BossSniperAttackState.h"
#include "game/Game/Scripts/Enemy/Bosses/BossSniperChangingPositionState.h"
#include "game/Game/Scripts/Enemy/Bosses/BossSniperStateMachine.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(BossSniperStateMachine);

namespace {
const int ANIMATOR_SPEED_HASH = engine::Animator::StringToHash("Movement Speed");
const int ANIMATOR_AIM = engine::Animator::StringToHash("Aim");
constexpr float TURN_RATE = 5.0f;
}  // namespace

void BossSniperStateMachine::Build() {
    using S = BossSniperStates;
    AddState<BossSniperChangingPositionState>(S::ChangingPosition);
    AddState<BossSniperAimState>(S::Aiming);
    AddState<BossSniperAttackState>(S::Shooting);
    // Builds a transition that accepts unconditionally and names a fixed target; the OnFinish type
    // decides when it is asked.
    auto to = [](S target) {
        return [target](S& next) {
            next = target;
            return true;
        };
    };
    AddTransition(S::ChangingPosition, to(S::Aiming), StateTransitionType::OnFinish);
    AddTransition(S::Aiming, to(S::Shooting), StateTransitionType::OnFinish);
    AddTransition(S::Shooting, to(S::ChangingPosition), StateTransitionType::OnFinish);
}

void BossSniperChangingPositionState::OnStart() {
    const auto& points = Target->patrollingPoints;
    // Without firing positions the boss stays where it stands.
    if (points.empty()) {
        // The distance checked in OnUpdate is then 0, so the state can finish on its first update
        // instead of blocking the cycle.
        nextPosition = Position();
        return;
    }
    // Advances before use and wraps around: with 3 points the visits go 1, 2, 0, 1. The index is
    // kept between visits, and a single point gives 0 every time.
    positionId = (positionId + 1) % static_cast<int>(points.size());
    nextPosition = points[static_cast<std::size_t>(positionId)];
    Target->MoveToPoint(nextPosition);
}

void BossSniperChangingPositionState::OnUpdate() {
    if (auto* agent = Target->NavMeshAgent(); agent && Target->Animator()) {
        Target->Animator()->SetFloat(ANIMATOR_SPEED_HASH, EnemyStateHelpers::Ratio(agent->velocity().magnitude(),
                                                                                   Target->Stats()->MoveSpeed()));
    }
    if (engine::Vector3::Distance(Position(), nextPosition) < ARRIVAL_DISTANCE && !CharacterBehaviour::IsDead()) {
        InvokeOnFinished();
    }
}

void BossSniperChangingPositionState::OnEnd() { Target->StopMoving(); }

void BossSniperAimState::OnStart() {
    // Fields and "Aim" first: a zero delay calls back at once.
    isYellow = true;
    isAimingFinished = false;
    traced = false;
    startAimingTime = engine::Time::time();
    if (auto* animator = boss->Animator()) animator->SetBool(ANIMATOR_AIM, true);
    boss->MakeLaserYellow();
    TweenExtensions::KillActive(delayedCase);
    delayedCase = Tween::DelayedCall(boss->YellowLaserAinimgDuration(), [this] { OnYellowOver(); });
    // Covers a delayed call that returned nothing and did not call back. If the callback already
    // ran, isYellow is false and the yellow stage is not ended twice.
    if (!delayedCase && isYellow) OnYellowOver();
}

void BossSniperAimState::OnYellowOver() {
    isYellow = false;
    boss->MakeLaserRed();
    TweenExtensions::KillActive(delayedCase);
    delayedCase = Tween::DelayedCall(boss->RedLaserAimingDuration(), [this] { OnRedOver(); });
    // With no delay to wait for, the red stage ends now. OnRedOver just clears the handle and sets
    // a flag, so running it again after an instant callback changes nothing.
    if (!delayedCase) OnRedOver();
}

void BossSniperAimState::OnRedOver() {
    delayedCase.reset();
    isAimingFinished = true;
}

void BossSniperAimState::OnUpdate() {
    // By default the boss stops turning once the laser is red, which fixes the line of fire and
    // gives the player time to step out of it.
    if (isYellow || boss->CanAimDuringRedLaserStage()) {
        const engine::Vector3 direction = EnemyStateHelpers::DirectionOrZero(boss->TargetPosition() - Position());
        boss->SetRotation(EnemyStateHelpers::TurnToward(boss->Rotation(), direction, TURN_RATE * engine::Time::deltaTime()));
    }
    // From this delay on, the path is traced again on each update, so the laser follows the boss's
    // turning.
    if (engine::Time::time() >= startAimingTime + LASER_TRACE_DELAY) {
        traced = true;
        boss->AimLaser();
    }
    if (isAimingFinished && !CharacterBehaviour::IsDead()) {
        // A short aim still traces the path its bullet will follow.
        if (!traced) {
            traced = true;
            boss->AimLaser();
        }
        InvokeOnFinished();
    }
}

void BossSniperAimState::OnEnd() {
    // The pending callback captures this state, so it is stopped here; otherwise it could recolour
    // the laser or set the finished flag after the state was left.
    TweenExtensions::KillActive(delayedCase);
    delayedCase.reset();
    // Hides the lines but keeps the hit points, which the coming shot still needs.
    boss->DisableLaser();
    if (auto* animator = boss->Animator()) animator->SetBool(ANIMATOR_AIM, false);
}

void BossSniperAttackState::OnStart() {
    // Dropping the old subscription first keeps a re-entered state from finishing twice.
    // Subscribing before Attack means an early finish event is not missed.
    Target->OnAttackFinished.Remove(finishedToken);
    finishedToken = Target->OnAttackFinished.Add([this] { InvokeOnFinished(); });
    Target->Attack();
}

void BossSniperAttackState::OnEnd() {
    Target->OnAttackFinished.Remove(finishedToken);
    finishedToken = 0;
}

}  // namespace Vornay
