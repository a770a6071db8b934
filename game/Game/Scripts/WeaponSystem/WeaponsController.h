#pragma once
// Stand-in until the weapons land: what the level system asks of the weapons.

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class WeaponsController : public engine::Behaviour {
public:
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
