#pragma once
// The minigun: volleys of bullet streams with random spread; its barrel spins while aiming.

#include <vector>

#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"

namespace Vornay {

class MiniGunBehavior : public BaseGunBehavior {
public:
    engine::Ref<engine::Transform> barrelTransform;
    float bulletDisableTime = 0.6f;
    float fireRotationSpeed = 20.0f;  // degrees per physics step
    std::vector<float> bulletStreamAngles;  // degrees; empty means one straight stream

    void GunUpdate() override;
    void PlaceGun(BaseCharacterGraphics* characterGraphics) override;
    void RecalculateDamage() override;

    [[nodiscard]] float Spread() const { return spread; }
    [[nodiscard]] float AttackDelay() const { return attackDelay; }

    template <class V>
    void Fields(V& v) {
        BaseGunBehavior::Fields(v);
        v("barrelTransform", barrelTransform);
        v("bulletDisableTime", bulletDisableTime);
        v("fireRotationSpeed", fireRotationSpeed);
        v("bulletStreamAngles", bulletStreamAngles);
    }

private:
    float spread = 0.0f;
};

}  // namespace Vornay
