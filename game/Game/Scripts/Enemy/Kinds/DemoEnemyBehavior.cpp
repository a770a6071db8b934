/*
 * Runs an enemy that attacks by blowing itself up. Attack halts it, triggers the animation and
 * grows a circle as wide as the blast; the clip's HitFinish then leads to Explode, which damages
 * the player and other living enemies in range, calls OnDeath and hides the object. A death that
 * does not come through Explode runs OnDeath alone, without a blast. The exploded flag tells
 * OnDeath which of the two it is handling.
 */
#include "game/Game/Scripts/Enemy/Kinds/DemoEnemyBehavior.h"

#include "engine/assets/Registration.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

using engine::Vector3;

ENGINE_COMPONENT(DemoEnemyBehavior);

namespace {
const int ANIMATOR_ATTACK = engine::Animator::StringToHash("Attack");
const int PARTICLE_EXPLOSION = ParticlesController::GetHash("Bomber Explosion");
const int PARTICLE_EXPLOSION_DECAL = ParticlesController::GetHash("Bomber Explosion Decal");

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* go = object.Get()) go->SetActive(shown);
}
}  // namespace

void DemoEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    SetShown(explosionCircle, false);
}

void DemoEnemyBehavior::Initialise() {
    BaseEnemyBehavior::Initialise();
    // A death without a blast switches the rig off, so it is switched on again here.
    if (auto* rig = weaponRigBehavior.Get()) rig->SetEnabled(true);
    SetShown(fuseObj, false);
    // A leftover true would send the next ordinary death down the blast branch of OnDeath, leaving
    // the rig on.
    exploded = false;
}

void DemoEnemyBehavior::Update() {
    if (LevelController::IsGameplayActive()) FollowHealthbar();
}

void DemoEnemyBehavior::FixedUpdate() { RecoverHitOffset(); }

void DemoEnemyBehavior::LightUpFuse() { SetShown(fuseObj, true); }

void DemoEnemyBehavior::Attack() {
    if (auto* animator = Animator()) animator->SetTrigger(ANIMATOR_ATTACK);
    if (auto* agent = NavMeshAgent()) {
        agent->SetSpeed(0.0f);
        // Stopping is asked only of an enabled agent that is on the mesh, so it has to come before
        // the agent is disabled.
        if (agent->enabled() && agent->isOnNavMesh()) agent->SetIsStopped(true);
        agent->SetEnabled(false);
    }
    if (auto* circle = explosionCircle.Get()) {
        circle->SetActive(true);
        circle->transform()->SetLocalScale(Vector3(0.0f, 0.2f, 0.0f));
        // Ends a tween left from an earlier attack before its handle is overwritten; otherwise two
        // could scale the same circle.
        TweenExtensions::KillActive(explosionRadiusScaleCase);
        // The target is the diameter: a radius of 3 scales the circle to 6, which fits a model one
        // unit wide.
        explosionRadiusScaleCase =
            TransformTweenCases::DOScale(circle->transform(), 2.0f * explosionRadius, EXPLOSION_CIRCLE_TIME);
        if (explosionRadiusScaleCase) explosionRadiusScaleCase->SetEasing(Ease::Type::QuadOut);
    }
}

void DemoEnemyBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    // A HitFinish that arrives after the demo has died is ignored, so killing it in time prevents
    // the blast.
    if (enemyCallbackType == EnemyCallbackType::HitFinish && !isDead) Explode();
}

void DemoEnemyBehavior::Explode() {
    const Vector3 at = Position();
    // Without a bomb bone the effect and the push on other enemies start from the demo's own
    // position.
    Vector3 bombAt = bombBone ? bombBone->position() : at;
    if (auto effect = ParticlesController::PlayParticle(PARTICLE_EXPLOSION)) {
        effect->SetPosition(Vector3(bombAt.x, 0.1f, bombAt.z))->SetDuration(1.0f);
    }
    if (auto decal = ParticlesController::PlayParticle(PARTICLE_EXPLOSION_DECAL)) {
        decal->SetRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f))
            ->SetScale(Vector3::one * 10.0f)
            ->SetPosition(at)
            ->SetDuration(5.0f);
    }
    SetShown(bombObj, false);

    // The blast is measured from the demo itself; every victim gets its own damage roll.
    if (CharacterBehaviour* player = Character()) {
        // The edge counts as inside, here and in the enemy loop below: at exactly explosionRadius
        // the damage lands.
        if (Vector3::Distance(player->transform()->position(), at) <= explosionRadius) {
            player->TakeDamage(static_cast<float>(GetCurrentDamage()));
        }
    }
    for (BaseEnemyBehavior* other : ActiveRoom::GetAliveEnemies()) {
        // The demo leaves itself out because its own death is handled by OnDeath further down.
        if (!other || other == this || other->IsDead()) continue;
        if (Vector3::Distance(other->Position(), at) > explosionRadius) continue;
        // The push is flattened and points away from the bomb, although the range was measured
        // from the demo.
        other->TakeDamage(static_cast<float>(GetCurrentDamage()), bombAt,
                          EnemyStateHelpers::FlatDirectionOrZero(other->Position() - bombAt));
    }

    SetShown(explosionCircle, false);
    // Must be set before OnDeath, which reads it to choose between its two endings.
    exploded = true;
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->explode, 1.0f);
    OnDeath();
    gameObject()->SetActive(false);
}

void DemoEnemyBehavior::OnDeath() {
    // Makes repeated calls harmless once isDead is set, so the base death handling is not run
    // again.
    if (isDead) return;
    BaseEnemyBehavior::OnDeath();
    TweenExtensions::KillActive(explosionRadiusScaleCase);
    SetShown(explosionCircle, false);
    SetShown(fuseObj, false);
    // After a blast the object is hidden at once, so a pending ragdoll tween has nothing left to
    // show; otherwise the body stays and the weapon rig is switched off.
    if (exploded) {
        TweenExtensions::KillActive(ragdollCase);
    } else if (auto* rig = weaponRigBehavior.Get()) {
        rig->SetEnabled(false);
    }
}

void DemoEnemyBehavior::Unload() {
    BaseEnemyBehavior::Unload();
    // Unloading can happen in the middle of an attack, and the tween would otherwise go on scaling
    // the circle.
    TweenExtensions::KillActive(explosionRadiusScaleCase);
}

}  // namespace Vornay
