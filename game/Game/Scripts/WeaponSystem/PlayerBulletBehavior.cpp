/*
 * Carries a pooled bullet from launch to deactivation. Initialise stores the shot's values and may
 * start a disable timer, Flight moves the bullet each physics step, and OnTriggerEnter sorts
 * contacts into obstacles and live enemies before calling the matching hook. The timer is killed
 * on the ways out, so it can't switch off a later shot of the same object.
 */
#include "game/Game/Scripts/WeaponSystem/PlayerBulletBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

void PlayerBulletBehavior::Initialise(float newDamage, float newSpeed, BaseEnemyBehavior* target, float autoDisableTime,
                                      bool disableOnHit) {
    damage = newDamage;
    speed = newSpeed;
    currentTarget = target;
    autoDisableOnHit = disableOnHit;
    // A timer from the previous use must go even if this shot starts none.
    TweenExtensions::KillActive(disableTweenCase);
    // Zero or less means no time limit.
    if (autoDisableTime > 0.0f) {
        engine::Ref<engine::GameObject> self = gameObject();
        disableTweenCase = Tween::DelayedCall(autoDisableTime, [self] {
            if (engine::GameObject* object = self.Get()) object->SetActive(false);
        });
    }
}

void PlayerBulletBehavior::Flight() {
    if (speed == 0.0f) return;
    // At speed 20 and a step of 0.02 s the bullet advances 0.4 along its current forward, so
    // turning it in flight changes its course.
    transform()->SetPosition(transform()->position() + transform()->forward() * speed * engine::Time::fixedDeltaTime());
}

void PlayerBulletBehavior::OnTriggerEnter(engine::Collider* other) {
    // Once a contact has deactivated the bullet, further contacts are ignored.
    if (!other || !gameObject()->activeInHierarchy()) return;
    // Whatever is not on the enemy layer counts as an obstacle.
    if (other->gameObject()->layer() != PhysicsHelper::LAYER_ENEMY) {
        OnObstacleHitted();
        return;
    }
    BaseEnemyBehavior* enemy = other->GetComponent<BaseEnemyBehavior>();
    if (!enemy || enemy->IsDead()) return;
    TweenExtensions::KillActive(disableTweenCase);
    // Comes before the damage, so OnDisable has run by the time OnEnemyHitted is called. With the
    // flag off the bullet stays active and the subclass decides when it ends.
    if (autoDisableOnHit) gameObject()->SetActive(false);
    enemy->TakeDamage(damage, transform()->position(), transform()->forward());
    OnEnemyHitted(enemy);
}

void PlayerBulletBehavior::OnObstacleHitted() { DisableBullet(); }

void PlayerBulletBehavior::DisableBullet() {
    TweenExtensions::KillActive(disableTweenCase);
    gameObject()->SetActive(false);
}

void PlayerBulletBehavior::OnDisable() { TweenExtensions::KillActive(disableTweenCase); }

void PlayerBulletBehavior::OnDestroy() { TweenExtensions::KillActive(disableTweenCase); }

void PlayerBulletBehavior::PlayParticleHere(int particleHash) const {
    if (auto particle = ParticlesController::PlayParticle(particleHash)) particle->SetPosition(transform()->position());
}

}  // namespace Vornay
