#pragma once
// The suicide bomber: lights its fuse on noticing the player, stops, shows a growing blast circle
// and explodes at the end of its fuse animation, hurting the player and nearby enemies, and dies.

#include <memory>

#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/WeaponRigBehavior.h"

namespace Vornay {

class DemoEnemyBehavior : public BaseEnemyBehavior {
public:
    static constexpr float EXPLOSION_CIRCLE_TIME = 1.66f;

    float explosionRadius = 3.0f;
    engine::Ref<engine::GameObject> explosionCircle;
    engine::Ref<engine::Transform> bombBone;
    engine::Ref<engine::GameObject> bombObj;
    engine::Ref<engine::GameObject> fuseObj;
    engine::Ref<WeaponRigBehavior> weaponRigBehavior;

    void Awake() override;
    void Initialise() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDeath() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void Attack() override;
    void Unload() override;

    void LightUpFuse();
    [[nodiscard]] bool Exploded() const { return exploded; }

    template <class V>
    void Fields(V& v) {
        BaseEnemyBehavior::Fields(v);
        v("explosionRadius", explosionRadius);
        v("explosionCircle", explosionCircle);
        v("bombBone", bombBone);
        v("bombObj", bombObj);
        v("fuseObj", fuseObj);
        v("weaponRigBehavior", weaponRigBehavior);
    }

private:
    void Explode();

    std::shared_ptr<TweenCase> explosionRadiusScaleCase;
    bool exploded = false;
};

}  // namespace Vornay
