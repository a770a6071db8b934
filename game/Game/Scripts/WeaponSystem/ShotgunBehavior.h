#pragma once
// The shotgun: a burst of pellets, the first straight and the rest spread.

#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"

namespace Vornay {

class ShotgunBehavior : public BaseGunBehavior {
public:
    float bulletDisableTime = 0.4f;

    void GunUpdate() override;
    void Reload() override;
    void PlaceGun(BaseCharacterGraphics* characterGraphics) override;
    void RecalculateDamage() override;

    [[nodiscard]] float BulletSpreadAngle() const { return bulletSpreadAngle; }

    template <class V>
    void Fields(V& v) {
        BaseGunBehavior::Fields(v);
        v("bulletDisableTime", bulletDisableTime);
    }

private:
    float bulletSpreadAngle = 0.0f;
};

}  // namespace Vornay
