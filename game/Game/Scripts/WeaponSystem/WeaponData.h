#pragma once
// Placeholder of a weapon's authored record and its rarity.

#include <string>

#include "engine/math/Color.h"
#include "game/ExtraComponents/Upgrades/UpgradeType.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"

namespace engine {
class Sprite;
}

namespace Vornay {

ENGINE_ENUM(Rarity, Common = 0, Uncomon = 1, Rare = 2, Epic = 3, Legendary = 4)

class RarityData {
public:
    Vornay::Rarity rarity = Vornay::Rarity::Common;
    std::string name;
    engine::Color mainColor;
    engine::Color textColor;
};

class WeaponData {
public:
    std::string name;
    WeaponType type = WeaponType::Minigun;
    Vornay::UpgradeType upgradeType = Vornay::UpgradeType::Minigun;
    Vornay::Rarity rarity = Vornay::Rarity::Common;
    engine::Sprite* icon = nullptr;
    [[nodiscard]] int CardsAmount() const { return 0; }
};

}  // namespace Vornay
