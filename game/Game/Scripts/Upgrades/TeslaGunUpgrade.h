/*
 * Inherits the weapon stages but opts out of the fire rate check, so a rate of 0 loads.
 */
#pragma once
// The TeslaGun's levels.

#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"

namespace Vornay {

class TeslaGunUpgrade : public BaseWeaponUpgrade {
public:
    [[nodiscard]] bool UsesFireRate() const override { return false; }
    template <class V>
    void Fields(V& v) {
        BaseWeaponUpgrade::Fields(v);
    }
};

}  // namespace Vornay
