#pragma once
// A weapon's levels: level 0 is locked (it shows stage 0), and stage 1's price is the number of
// cards that unlocks it; later stages are bought.

#include "game/ExtraComponents/Upgrades/Upgrade.h"
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgradeStage.h"

namespace Vornay {

class BaseWeaponUpgrade : public Upgrade<BaseWeaponUpgradeStage> {
public:
    void Initialise() override {}
    // Refuses fewer than two stages and non-positive range, rate or speed.
    void OnLoaded() override;
    // Whether the fire rate must be positive (the tesla gun paces itself by its charge).
    [[nodiscard]] virtual bool UsesFireRate() const { return true; }
};

}  // namespace Vornay
