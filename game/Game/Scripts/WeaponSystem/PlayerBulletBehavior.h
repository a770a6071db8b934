#pragma once
// A bullet of the player's guns on a pooled object with a trigger collider: flies, damages the
// first live enemy it touches, reacts to obstacles and returns to its pool by being deactivated.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class PlayerBulletBehavior : public engine::Behaviour {
public:
    virtual void Initialise(float damage, float speed, BaseEnemyBehavior* currentTarget, float autoDisableTime,
                            bool autoDisableOnHit = true);
    virtual void Flight();
    virtual void OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) = 0;
    virtual void OnObstacleHitted();

    [[nodiscard]] float Damage() const { return damage; }
    [[nodiscard]] float Speed() const { return speed; }

    void FixedUpdate() override { Flight(); }
    void OnTriggerEnter(engine::Collider* other) override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void DisableBullet();
    // Plays a particle of the kind at the bullet's position.
    void PlayParticleHere(int particleHash) const;

    float damage = 0.0f;
    float speed = 0.0f;
    bool autoDisableOnHit = true;
    std::shared_ptr<TweenCase> disableTweenCase;
    engine::Ref<BaseEnemyBehavior> currentTarget;
};

}  // namespace Vornay
