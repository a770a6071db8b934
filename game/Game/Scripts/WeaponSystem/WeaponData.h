#pragma once
// Stand-in until the weapons land: a weapon's authored record and its rarity.

#include <string>

#include "engine/core/Enum.h"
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
    engine::Color mainColor = engine::Color::white;
    engine::Color textColor = engine::Color::white;
};

class WeaponData {
public:
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] WeaponType Type() const { return type; }
    [[nodiscard]] Vornay::UpgradeType UpgradeType() const { return upgradeType; }
    [[nodiscard]] Vornay::Rarity Rarity() const { return rarity; }
    [[nodiscard]] engine::Sprite* Icon() const { return icon; }
    [[nodiscard]] int CardsAmount() const { return 0; }

private:
    std::string name;
    WeaponType type = WeaponType::Minigun;
    Vornay::UpgradeType upgradeType = Vornay::UpgradeType::None;
    Vornay::Rarity rarity = Vornay::Rarity::Common;
    engine::Sprite* icon = nullptr;
};

}  // namespace Vornay
