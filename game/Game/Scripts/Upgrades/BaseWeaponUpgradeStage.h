#pragma once
// One level of a weapon: price and preview from the upgrade stage, then the gun's numbers and models.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ExtraComponents/Upgrades/BaseUpgradeStage.h"
#include "game/Scripts/Utils/DuoFloat.h"
#include "game/Scripts/Utils/DuoInt.h"

namespace Vornay {

class BaseWeaponUpgradeStage : public BaseUpgradeStage {
public:
    [[nodiscard]] engine::GameObject* WeaponTemplate() const { return weaponTemplate.Get(); }
    [[nodiscard]] engine::GameObject* BulletTemplate() const { return bulletTemplate.Get(); }
    [[nodiscard]] const DuoInt& Damage() const { return damage; }
    [[nodiscard]] float RangeRadius() const { return rangeRadius; }
    [[nodiscard]] float FireRate() const { return fireRate; }
    [[nodiscard]] float Spread() const { return spread; }
    [[nodiscard]] int Power() const { return power; }
    [[nodiscard]] const DuoInt& BulletsPerShot() const { return bulletsPerShot; }
    [[nodiscard]] const DuoFloat& BulletSpeed() const { return bulletSpeed; }
    [[nodiscard]] int KeyUpgradeNumber() const { return keyUpgradeNumber; }

    template <class V>
    void Fields(V& v) {
        BaseUpgradeStage::Fields(v);
        v("weaponTemplate", weaponTemplate);
        v("bulletTemplate", bulletTemplate);
        v("damage", damage);
        v("rangeRadius", rangeRadius);
        v("fireRate", fireRate);
        v("spread", spread);
        v("power", power);
        v("bulletsPerShot", bulletsPerShot);
        v("bulletSpeed", bulletSpeed);
        v("keyUpgradeNumber", keyUpgradeNumber);
    }

protected:
    engine::Ref<engine::GameObject> weaponTemplate;  // the gun model carrying the gun component
    engine::Ref<engine::GameObject> bulletTemplate;
    DuoInt damage;           // per bullet
    float rangeRadius = 0.0f;  // detector and aim ring radius
    float fireRate = 0.0f;     // shots per second (the tesla gun paces itself by its charge)
    float spread = 0.0f;       // degrees
    int power = 0;
    DuoInt bulletsPerShot{1, 1};
    DuoFloat bulletSpeed;
    int keyUpgradeNumber = -1;  // −1: not a key stage
};

}  // namespace Vornay
