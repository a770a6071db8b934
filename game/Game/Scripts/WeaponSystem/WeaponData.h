/*
 * Joins a weapon's authored settings with its saved progress. The settings pass through Fields,
 * while the save pointer is filled by Initialise, which has to run before cards can be counted or
 * changed.
 */
#pragma once
// One weapon: its identity, rarity and icon, its staged upgrade and its saved cards.

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/ExtraComponents/Upgrades/UpgradeType.h"
#include "game/Game/Scripts/WeaponSystem/Rarity.h"
#include "game/Game/Scripts/WeaponSystem/RarityData.h"
#include "game/Game/Scripts/WeaponSystem/WeaponSave.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"

namespace Vornay {

class WeaponData {
public:
    std::string name;
    WeaponType type = WeaponType::Minigun;
    // Inside the class the accessors UpgradeType() and Rarity() hide the types of the same names,
    // so the types need the Vornay:: prefix.
    Vornay::UpgradeType upgradeType = Vornay::UpgradeType::None;
    Vornay::Rarity rarity = Vornay::Rarity::Common;
    engine::Sprite* icon = nullptr;

    // Fetches the save "Weapon_" + type name.
    void Initialise();

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] WeaponType Type() const { return type; }
    [[nodiscard]] Vornay::UpgradeType UpgradeType() const { return upgradeType; }
    [[nodiscard]] Vornay::Rarity Rarity() const { return rarity; }
    [[nodiscard]] engine::Sprite* Icon() const { return icon; }
    // Null until Initialise has fetched the save; the caller gets a plain pointer and does not own
    // it.
    [[nodiscard]] WeaponSave* Save() const { return save.get(); }
    // Reads as 0 cards while there is no save.
    [[nodiscard]] int CardsAmount() const { return save ? save->CardsAmount : 0; }
    [[nodiscard]] const Vornay::RarityData* RarityData() const;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("upgradeType", upgradeType);
        v("rarity", rarity);
        v("icon", icon);
    }

private:
    std::shared_ptr<WeaponSave> save;
};

}  // namespace Vornay
