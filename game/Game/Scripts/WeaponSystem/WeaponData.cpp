/*
 * Links a weapon to its saved cards and rarity settings; the save key contains the type's name, so
 * renaming an enum value changes the key.
 */
#include "game/Game/Scripts/WeaponSystem/WeaponData.h"

#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/SaveModule/SaveController.h"

namespace Vornay {

void WeaponData::Initialise() { save = SaveController::GetSaveObject<WeaponSave>("Weapon_" + engine::EnumToString(type)); }

const RarityData* WeaponData::RarityData() const { return WeaponsController::GetRarityData(rarity); }

}  // namespace Vornay
