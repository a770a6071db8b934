#pragma once
// Placeholder of a weapon's staged upgrade.

#include "game/ExtraComponents/Upgrades/BaseUpgrade.h"

namespace Vornay {

class BaseWeaponUpgradeStage : public BaseUpgradeStage {
public:
    int power = 0;
};

class BaseWeaponUpgrade : public BaseUpgrade {};

}  // namespace Vornay
