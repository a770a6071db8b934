/*
 * Gives the shotgun its own upgrade type, with stages, checks and fields inherited unchanged.
 */
#pragma once
// The Shotgun's levels.

#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"

namespace Vornay {

class ShotgunUpgrade : public BaseWeaponUpgrade {
public:
    template <class V>
    void Fields(V& v) {
        BaseWeaponUpgrade::Fields(v);
    }
};

}  // namespace Vornay
