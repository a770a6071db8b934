#pragma once
// Stand-in until the weapons land: a weapon's levels.

#include "game/ExtraComponents/Upgrades/Upgrade.h"
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgradeStage.h"

namespace Vornay {

class BaseWeaponUpgrade : public Upgrade<BaseWeaponUpgradeStage> {
public:
    void Initialise() override {}
};

}  // namespace Vornay
