#pragma once
// A lava bomb: flies an arc to a point near the target and splashes every live enemy within its
// radius, nearer ones harder. An obstacle ends the flight without a splash.

#include <memory>

#include "engine/math/Vector3.h"
#include "game/Game/Scripts/WeaponSystem/PlayerBulletBehavior.h"
#include "game/Scripts/Utils/DuoFloat.h"
#include "game/Scripts/Utils/DuoInt.h"

namespace Vornay {

class CharacterBehaviour;

class LavaBulletBehavior : public PlayerBulletBehavior {
public:
    void Initialise(const DuoInt& damage, float speed, BaseEnemyBehavior* currentTarget, float autoDisableTime,
                    bool autoDisableOnHit, float shootingRadius, CharacterBehaviour* characterBehaviour,
                    const DuoFloat& bulletHeight, float explosionRadius);
    void Flight() override {}
    void OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) override;
    void OnObstacleHitted() override;
    void Update() override;
    void OnDisable() override;

    // Damage at distance d of the centre: the pair interpolated at 1 − d / radius.
    [[nodiscard]] static int SplashDamage(const DuoInt& damageValue, float distance, float explosionRadius);

    template <class V>
    void Fields(V& v) {}

private:
    void KillFlight();

    float explosionRadius = 0.0f;
    DuoInt damageValue;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    std::shared_ptr<TweenCase> movementTween;
    std::shared_ptr<TweenCase> soundTween;
    engine::Vector3 position;
    engine::Vector3 prevPosition;
};

}  // namespace Vornay
