/*
 * Steers a bolt through the living enemies of the room. Initialise builds the target list, Flight
 * turns towards its front entry on each physics step, and the base trigger handler deals the
 * damage and calls OnEnemyHitted, which shortens the list and counts the hit. The bolt ends when
 * the list is empty, the hit goal is reached or an obstacle is met. SetTargetsHitGoal has to be
 * called before the first step, since a goal of 0 ends the bolt at once.
 */
#include "game/Game/Scripts/WeaponSystem/TeslaBulletBehavior.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(TeslaBulletBehavior);

namespace {
const int PARTICLE_HIT_HASH = ParticlesController::GetHash("Tesla Hit");
const int PARTICLE_WALL_HIT_HASH = ParticlesController::GetHash("Tesla Wall Hit");
// A world height, not an offset from the enemy, so the bolt levels out at y = 1.
constexpr float AIM_HEIGHT = 1.0f;

// Covers both a reference that no longer resolves and an enemy that is dead but still exists.
bool IsGone(const engine::Ref<BaseEnemyBehavior>& enemy) {
    BaseEnemyBehavior* e = enemy.Get();
    return !e || e->IsDead();
}
}  // namespace

// To pass through enemies the bolt needs disableOnHit to be false; with true the base class
// deactivates it on the first hit.
void TeslaBulletBehavior::Initialise(float newDamage, float newSpeed, BaseEnemyBehavior* target, float autoDisableTime,
                                     bool disableOnHit, float newStunDuration) {
    PlayerBulletBehavior::Initialise(newDamage, newSpeed, target, autoDisableTime, disableOnHit);
    stunDuration = newStunDuration;
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
    TweenExtensions::KillActive(scaleTweenCase);
    transform()->SetLocalScale(engine::Vector3::one * 0.1f);
    scaleTweenCase = TransformTweenCases::DOScale(this, 1.0f, 0.25f)->SetEasing(Ease::Type::CubicIn);
    hitsPerformed = 0;

    // Nearest to the player first; ties keep the room's order.
    const engine::Transform* player = CharacterBehaviour::Transform();
    // Without a player the distances are measured from the bolt itself.
    const engine::Vector3 origin = player ? player->position() : transform()->position();
    std::vector<BaseEnemyBehavior*> alive = ActiveRoom::GetAliveEnemies();
    std::stable_sort(alive.begin(), alive.end(), [&origin](BaseEnemyBehavior* a, BaseEnemyBehavior* b) {
        // Squared distances give the same order without the square root.
        return (a->transform()->position() - origin).sqrMagnitude() < (b->transform()->position() - origin).sqrMagnitude();
    });
    // The list is a snapshot taken at launch and kept as Refs, because enemies may die or vanish
    // during the flight.
    targets.assign(alive.begin(), alive.end());
}

void TeslaBulletBehavior::Finish() {
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
    DisableBullet();
}

void TeslaBulletBehavior::Flight() {
    if (targets.empty() || hitsPerformed >= targetsHitGoal) {
        Finish();
        return;
    }
    if (BaseEnemyBehavior* target = targets.front().Get()) {
        engine::Vector3 aim = target->transform()->position();
        aim.y = AIM_HEIGHT;
        const engine::Vector3 direction = aim - transform()->position();
        // A zero vector has no direction to look along, so the bolt keeps its rotation.
        if (direction.sqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(direction));
    }
    PlayerBulletBehavior::Flight();
    // Removes at most one entry per step. If the front no longer resolves, the bolt flies straight
    // on for that step and steers to the next one afterwards.
    if (!targets.empty() && IsGone(targets.front())) targets.erase(targets.begin());
}

// The enemy just hit is removed wherever it stands in the list, since the bolt may touch one that
// isn't in front.
void TeslaBulletBehavior::DropDeadTargets(BaseEnemyBehavior* hitEnemy) {
    std::erase_if(targets, [hitEnemy](const engine::Ref<BaseEnemyBehavior>& enemy) {
        return IsGone(enemy) || enemy.Get() == hitEnemy;
    });
}

void TeslaBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) {
    if (baseEnemyBehavior) baseEnemyBehavior->Stun(stunDuration);
    PlayParticleHere(PARTICLE_HIT_HASH);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
    DropDeadTargets(baseEnemyBehavior);
    hitsPerformed += 1;
    // The base class has already dealt this hit, so the cut applies from the second on. It is made
    // once and doesn't compound: 10 damage gives 10, then 3, then 3.
    if (hitsPerformed == 1) damage *= NEXT_HIT_DAMAGE_MULTIPLIER;
    // Both a remaining goal and a remaining target are needed to fly on.
    if (hitsPerformed < targetsHitGoal && !targets.empty()) return;
    Finish();
}

void TeslaBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    PlayParticleHere(PARTICLE_WALL_HIT_HASH);
    Finish();
}

}  // namespace Vornay
