/*
 * Implements the boss bomber's timed and event-driven states. Entering waits for the boss's
 * OnEntered event, while a kick or a volley starts its action at once and then waits out the hit
 * cooldown. Those two also hold while the player is dead.
 */
#include "engine/core/Time.h"
#include "game/Game/Scripts/Enemy/Bosses/EnteringState.h"
#include "game/Game/Scripts/Enemy/Bosses/KikkingState.h"
#include "game/Game/Scripts/Enemy/Bosses/ShootingState.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"

namespace Vornay {

void EnteringState::OnStart() {
    // Removing the old token first keeps one subscription at most, even if the state starts again
    // without an end.
    boss->OnEntered.Remove(enteredToken);
    enteredToken = boss->OnEntered.Add([this] { InvokeOnFinished(); });
}

void EnteringState::OnEnd() {
    boss->OnEntered.Remove(enteredToken);
    enteredToken = 0;
}

void KikkingState::OnStart() {
    boss->PerformKick();
    kickEndTime = engine::Time::time() + boss->HitCooldown();
}

void KikkingState::OnUpdate() {
    if (engine::Time::time() >= kickEndTime && !CharacterBehaviour::IsDead()) InvokeOnFinished();
}

void ShootingState::OnStart() {
    boss->PerformHit();
    shootingEndTime = engine::Time::time() + boss->HitCooldown();
}

void ShootingState::OnUpdate() {
    if (engine::Time::time() >= shootingEndTime && !CharacterBehaviour::IsDead()) InvokeOnFinished();
}

}  // namespace Vornay
