/*
 * Checks the loaded lists and throws a ContentError naming the file and field at the first
 * problem.
 */
#include "game/Game/Scripts/WeaponSystem/WeaponDatabase.h"

#include <set>

#include "engine/assets/ContentError.h"
#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(WeaponDatabase);

void WeaponDatabase::OnLoaded() {
    const std::string& file = assetPath();
    if (weapons.empty()) throw engine::ContentError(file, "weapons", "at least one weapon is needed");
    if (raritySettings.empty()) throw engine::ContentError(file, "raritySettings", "at least one rarity is needed");
    std::set<WeaponType> types;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        // insert reports false for a type already seen: Minigun, Shotgun, Minigun fails at
        // weapons[2].type. WeaponsController maps a type to one index, so repeats cannot be
        // allowed.
        if (!types.insert(weapons[i].type).second) {
            throw engine::ContentError(file, "weapons[" + std::to_string(i) + "].type", "the type is listed twice");
        }
    }
}

}  // namespace Vornay
