/*
 * Runs the aim as a chain of delayed calls: OnStart schedules OnYellowOver, which schedules
 * Finish, which reports the end of the state. Meanwhile OnUpdate turns the enemy and traces the
 * laser. The stages share isYellow, which decides whether turning is still allowed.
 */
#include "game/Game/Scripts/Enemy/Kinds/SniperAimState.h"

#include "engine/core/Time.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

namespace {
const int ANIMATOR_AIM = engine::Animator::StringToHash("Aim");
constexpr float TURN_RATE = 5.0f;
}  // namespace

void SniperAimState::OnStart() {
    // Fields and "Aim" first: a zero delay calls back at once and may finish the state right here.
    isYellow = true;
    traced = false;
    startAimingTime = engine::Time::time();
    if (auto* animator = Target->Animator()) animator->SetBool(ANIMATOR_AIM, true);
    Target->EnableLaser();
    TweenExtensions::KillActive(delayedCase);
    delayedCase = Tween::DelayedCall(Target->yellowAimingDuration, [this] { OnYellowOver(); });
    // A null handle with isYellow still true means the call was neither scheduled nor run. If it
    // has already run, isYellow is false and the red stage must not start a second time.
    if (!delayedCase && isYellow) OnYellowOver();
}

void SniperAimState::OnYellowOver() {
    isYellow = false;
    Target->MakeLaserRed();
    TweenExtensions::KillActive(delayedCase);
    delayedCase = Tween::DelayedCall(Target->redAimingDuration, [this] { Finish(); });
    if (!delayedCase) Finish();
}

void SniperAimState::Finish() {
    delayedCase.reset();
    // A short aim still shows its line once before the shot.
    if (!traced) Target->AimLaser();
    InvokeOnFinished();
}

void SniperAimState::OnUpdate() {
    // With isRedStatic set, turning stops when the red stage begins, so the line keeps its last
    // direction.
    if (isYellow || !Target->isRedStatic) {
        const engine::Vector3 direction = EnemyStateHelpers::DirectionOrZero(Target->TargetPosition() - Position());
        Target->SetRotation(
            EnemyStateHelpers::TurnToward(Target->Rotation(), direction, TURN_RATE * engine::Time::deltaTime()));
    }
    if (engine::Time::time() >= startAimingTime + LASER_TRACE_DELAY) {
        traced = true;
        Target->AimLaser();
    }
}

void SniperAimState::OnEnd() {
    // Without this, a pending call could end a state that has already been left.
    TweenExtensions::KillActive(delayedCase);
    delayedCase.reset();
    Target->DisableLaser();
    if (auto* animator = Target->Animator()) animator->SetBool(ANIMATOR_AIM, false);
}

}  // namespace Vornay
