#pragma once
// Placeholder of the weapons controller: no weapons.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/Game/Scripts/WeaponSystem/BaseWeaponUpgrade.h"
#include "game/Game/Scripts/WeaponSystem/WeaponData.h"

namespace Vornay {

class WeaponsController : public engine::Behaviour {
public:
    static inline engine::Event<> OnWeaponUpgraded;
    static inline engine::Event<WeaponData*> OnWeaponUnlocked;
    static inline engine::Event<> OnNewWeaponSelected;
    [[nodiscard]] static WeaponsController* Instance() { return nullptr; }
    [[nodiscard]] static WeaponData* GetWeaponData(WeaponType type) { return nullptr; }
    [[nodiscard]] static RarityData* GetRarityData(Rarity rarity) { return nullptr; }
    [[nodiscard]] static BaseWeaponUpgrade* GetWeaponUpgrade(WeaponType type) { return nullptr; }
    [[nodiscard]] static std::vector<WeaponData*> Weapons() { return {}; }
    [[nodiscard]] static int SelectedWeaponIndex() { return 0; }
    [[nodiscard]] static bool IsTutorialWeaponUpgraded() { return false; }
    static void SelectWeapon(WeaponType type) {}
    static void OnWeaponSelected(int index) {}
    static void WeaponUpgraded(WeaponData* data) {}
};

}  // namespace Vornay
