#pragma once
// The lava launcher: lobs bombs in an arc onto the target; they splash on landing.

#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"

namespace Vornay {

class LavaGunBehavior : public BaseGunBehavior {
public:
    engine::Ref<engine::Transform> graphicsTransform;
    float explosionRadius = 2.5f;
    DuoFloat bulletHeight{2.0f, 5.0f};  // arc height from near to far shots

    void Initialise(CharacterBehaviour* characterBehaviour, WeaponData* data) override;
    void GunUpdate() override;
    void PlaceGun(BaseCharacterGraphics* characterGraphics) override;
    void RecalculateDamage() override;

    [[nodiscard]] float ShootingRadius() const { return shootingRadius; }

    template <class V>
    void Fields(V& v) {
        BaseGunBehavior::Fields(v);
        v("graphicsTransform", graphicsTransform);
        v("explosionRadius", explosionRadius);
        v("bulletHeight", bulletHeight);
    }

private:
    float shootingRadius = 0.0f;
};

}  // namespace Vornay
