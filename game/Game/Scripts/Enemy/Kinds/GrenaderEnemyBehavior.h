/*
 * Declares the thrower with its two grenade templates, the point the throw starts from and the
 * object that is hidden between a throw and the end of its animation.
 */
#pragma once
// The grenade thrower: throws grenades from one pool shared by every thrower (the elite grenade
// for an elite thrower).

#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/Projectiles/GrenadeBehavior.h"
#include "game/Modules/PoolManager/PoolGeneric.h"

namespace Vornay {

class GrenaderEnemyBehavior : public BaseEnemyBehavior {
public:
    // Every thrower creates or finds the pool under this one key, which is what makes it shared.
    static constexpr const char* GRENADES_POOL_NAME = "Enemy Grenades Pool";

    engine::Ref<engine::GameObject> grenadeTemplate;
    engine::Ref<engine::GameObject> eliteGrenadeTemplate;
    engine::Ref<engine::Transform> grenadeStartPosition;
    engine::Ref<engine::GameObject> grenadeObject;

    void Awake() override;
    void FixedUpdate() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void Attack() override;
    void Unload() override;

    // Null while no pool of that name exists, so callers must check the result.
    [[nodiscard]] static PoolGeneric<GrenadeBehavior>* GrenadePool();

    template <class V>
    void Fields(V& v) {
        BaseEnemyBehavior::Fields(v);
        v("grenadeTemplate", grenadeTemplate);
        v("eliteGrenadeTemplate", eliteGrenadeTemplate);
        v("grenadeStartPosition", grenadeStartPosition);
        v("grenadeObject", grenadeObject);
    }

private:
    void ThrowGrenade();
};

}  // namespace Vornay
