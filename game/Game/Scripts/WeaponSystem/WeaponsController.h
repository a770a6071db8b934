#pragma once
// Stand-in until the weapons land: what the level system asks of the weapons.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"
#include "game/Game/Scripts/WeaponSystem/WeaponData.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

using WeaponDelagate = engine::Event<WeaponData*>;

class WeaponsController : public engine::Behaviour {
public:
    static void OnWeaponSelected(int index) {}
    static void SelectWeapon(WeaponType type) {}
    static void WeaponUpgraded(WeaponData* data) {}
    [[nodiscard]] static WeaponData* GetWeaponData(WeaponType type) { return nullptr; }
    [[nodiscard]] static const RarityData* GetRarityData(Rarity rarity) { return nullptr; }
    [[nodiscard]] static BaseWeaponUpgrade* GetWeaponUpgrade(WeaponType type) { return nullptr; }
    [[nodiscard]] static bool IsTutorialWeaponUpgraded() { return false; }
    [[nodiscard]] static int SelectedWeaponIndex() { return 0; }
    [[nodiscard]] static WeaponsController* Instance() { return nullptr; }
    // The weapons in database order.
    [[nodiscard]] static std::vector<WeaponData*> Weapons() { return {}; }
    static inline WeaponDelagate OnWeaponUnlocked;
    void Initialise() {}
    static void CheckWeaponUpdateState() {}
    static void AddCards(const std::vector<WeaponType>& cards) {}
    [[nodiscard]] static bool IsWeaponUnlocked(WeaponType type) { return false; }
    [[nodiscard]] static int GetCeilingKeyPower(int currentKeyUpgrade) { return 0; }
    [[nodiscard]] static int BasePower() { return 0; }
    [[nodiscard]] static int CurrentWeaponPower() { return 0; }
    static SimpleEvent& OnNewWeaponSelected() {
        static SimpleEvent event;
        return event;
    }
    static SimpleEvent& OnWeaponUpgraded() {
        static SimpleEvent event;
        return event;
    }
};

}  // namespace Vornay
