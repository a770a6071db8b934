#pragma once
// The tesla gun: charges while it has a target, then fires a bolt that chains through enemies.
// Losing the target cancels the charge.

#include "engine/core/GameObject.h"
#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"

namespace Vornay {

class TeslaGunBehavior : public BaseGunBehavior {
public:
    engine::Ref<engine::GameObject> lightningLoopParticle;
    float chargeDuration = 1.0f;
    DuoInt targetsHitGoal{2, 3};
    float stunDuration = 0.2f;

    void GunUpdate() override;
    void PlaceGun(BaseCharacterGraphics* characterGraphics) override;
    void RecalculateDamage() override;
    void CancelCharge();
    [[nodiscard]] bool IsEnemyVisible();

    [[nodiscard]] bool IsCharging() const { return isCharging; }
    [[nodiscard]] bool IsCharged() const { return isCharged; }
    [[nodiscard]] float FullChargeTime() const { return fullChargeTime; }

    template <class V>
    void Fields(V& v) {
        BaseGunBehavior::Fields(v);
        v("lightningLoopParticle", lightningLoopParticle);
        v("chargeDuration", chargeDuration);
        v("targetsHitGoal", targetsHitGoal);
        v("stunDuration", stunDuration);
    }

private:
    bool isCharging = false;
    bool isCharged = false;
    bool isChargeParticleActivated = false;
    float fullChargeTime = 0.0f;
};

}  // namespace Vornay
