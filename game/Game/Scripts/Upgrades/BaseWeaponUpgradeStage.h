#pragma once
// Stand-in until the weapons land: one stage of a weapon.

#include "game/ExtraComponents/Upgrades/BaseUpgradeStage.h"

namespace Vornay {

class BaseWeaponUpgradeStage : public BaseUpgradeStage {
public:
    [[nodiscard]] int Power() const { return power; }

    template <class V>
    void Fields(V& v) {
        BaseUpgradeStage::Fields(v);
        v("power", power);
    }

private:
    int power = 0;
};

}  // namespace Vornay
