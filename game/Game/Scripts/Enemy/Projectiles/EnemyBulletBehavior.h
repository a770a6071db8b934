#pragma once
// A straight enemy bullet from a pool: flies along its forward each physics step, hurts the player
// on contact, stops at walls and at its travel limit, and goes back to its pool by deactivating.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"
#include "game/Modules/PoolManager/PoolGeneric.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class EnemyBulletBehavior : public engine::Behaviour {
public:
    // No travel limit.
    static constexpr float NO_LIMIT = -1.0f;

    engine::Ref<engine::TrailRenderer> trailRenderer;

    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

    virtual void Initialise(float damage, float speed, float selfDestroyDistance);
    void SelfDestroy();

    [[nodiscard]] float Damage() const { return damage; }
    [[nodiscard]] float Speed() const { return speed; }
    [[nodiscard]] float DistanceTraveled() const { return distanceTraveled; }

    // A pool of one bullet template owned by one enemy: 3 to start, growing.
    static std::unique_ptr<PoolGeneric<EnemyBulletBehavior>> CreatePool(engine::GameObject* bulletTemplate);

    template <class V>
    void Fields(V& v) {
        v("trailRenderer", trailRenderer);
    }

protected:
    // Hurts the player when the collider carries it; true when it did.
    bool TryHitPlayer(engine::Collider* other);

    float damage = 0.0f;
    float speed = 0.0f;
    float selfDestroyDistance = NO_LIMIT;
    float distanceTraveled = 0.0f;

private:
    // Read once when made, so quick reuse never loses the authored trail length.
    float trailTime = 0.0f;
    std::shared_ptr<TweenCase> trailCase;
};

}  // namespace Vornay
