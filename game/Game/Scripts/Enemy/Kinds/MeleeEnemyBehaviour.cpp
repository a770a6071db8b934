/*
 * Runs the swing and the slowdown that goes with it. Attack starts both, then they end apart: the
 * swing on the HitFinish callback, the slowdown on a timer in FixedUpdate. IsWalking is raised for
 * the slowdown, and MeleeFollowAttackState reads it when it picks its starting speed.
 */
#include "game/Game/Scripts/Enemy/Kinds/MeleeEnemyBehaviour.h"

#include "engine/assets/Registration.h"
#include "engine/core/Time.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

ENGINE_COMPONENT(MeleeEnemyBehaviour);

namespace {
const int ANIMATOR_ATTACK = engine::Animator::StringToHash("Attack");
const int PARTICLE_MELEE_HIT = ParticlesController::GetHash("Enemy Melee Hit");
}  // namespace

void MeleeEnemyBehaviour::FixedUpdate() {
    RecoverHitOffset();
    // The slowdown timer also stands still while gameplay is inactive and carries on afterwards
    // with the time it had left.
    if (isDead || !LevelController::IsGameplayActive()) return;
    FollowHealthbar();
    if (!isSlowRunning) return;
    slowRunningTimer -= engine::Time::fixedDeltaTime();
    if (slowRunningTimer <= 0.0f) {
        IsWalking = false;
        isSlowRunning = false;
        if (auto* agent = NavMeshAgent()) agent->SetSpeed(stats->MoveSpeed());
    }
}

void MeleeEnemyBehaviour::TakeDamage(float damage, const engine::Vector3& projectilePosition,
                                     const engine::Vector3& projectileDirection) {
    if (isDead) return;
    BaseEnemyBehavior::TakeDamage(damage, projectilePosition, projectileDirection);
    if (engine::Time::time() > hitAnimationTime) HitAnimation();
}

void MeleeEnemyBehaviour::Attack() {
    // Calls made during a swing are dropped until HitFinish clears the flag.
    if (isHitting) return;
    isHitting = true;
    IsWalking = true;
    isSlowRunning = true;
    slowRunningTimer = slowDownDuration.Random();
    // With the default multiplier of 0.5, a move speed of 4 becomes 2 until the timer runs out.
    if (auto* agent = NavMeshAgent()) agent->SetSpeed(stats->MoveSpeed() * slowDownSpeedMult);
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->enemyMeleeHit, 0.5f);
    if (auto* animator = Animator()) animator->SetTrigger(ANIMATOR_ATTACK);
}

void MeleeEnemyBehaviour::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    if (enemyCallbackType == EnemyCallbackType::Hit) {
        CharacterBehaviour* player = Character();
        // Distance is measured when the blow lands, so a player who has left hitRadius since the
        // swing began takes no damage; one exactly on the radius is still hit.
        if (!player || engine::Vector3::Distance(player->transform()->position(), Position()) > hitRadius) return;
        player->TakeDamage(static_cast<float>(GetCurrentDamage()));
        if (auto effect = ParticlesController::PlayParticle(PARTICLE_MELEE_HIT)) {
            if (auto* at = hitParticlePosition.Get()) effect->SetPosition(at->position());
        }
    } else if (enemyCallbackType == EnemyCallbackType::HitFinish) {
        // Cleared before the event is raised, or a listener that attacks again at once would be
        // turned away by the guard in Attack.
        isHitting = false;
        InvokeOnAttackFinished();
    }
}

}  // namespace Vornay
