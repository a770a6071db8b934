#pragma once
// Placeholder of a playable character: the records the screens read.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/Characters/CharacterType.h"
#include "game/Modules/CurrenciesModule/CurrencyType.h"

namespace engine {
class Sprite;
}

namespace Vornay {

struct CharacterStats {
    int health = 0;
    float bulletDamageMultiplier = 1.0f;
    int power = 0;
    int keyUpgradeNumber = 0;
};

struct CharacterUpgrade {
    Vornay::CurrencyType currencyType = Vornay::CurrencyType::Coins;
    int price = 0;
    CharacterStats stats;
    bool changeStage = false;
    int stageIndex = -1;
};

struct CharacterStageData {
    engine::Sprite* previewSprite = nullptr;
    engine::Sprite* lockedSprite = nullptr;
    engine::Ref<engine::GameObject> prefab;
};

class Character {
public:
    CharacterType type = CharacterType::Character_01;
    std::string name;
    int requiredLevel = 0;
    engine::Sprite* lockedSprite = nullptr;
    std::vector<CharacterStageData> stages;
    std::vector<CharacterUpgrade> upgrades;

    [[nodiscard]] int UpgradeLevel() const { return 0; }
    [[nodiscard]] CharacterUpgrade* GetCurrentUpgrade() { return nullptr; }
    [[nodiscard]] CharacterUpgrade* GetNextUpgrade() { return nullptr; }
    [[nodiscard]] int GetCurrentUpgradeIndex() const { return 0; }
    [[nodiscard]] bool IsMaxUpgrade() const { return true; }
    [[nodiscard]] CharacterStageData* GetCurrentStage() { return nullptr; }
    void UpgradeCharacter() {}
    [[nodiscard]] bool IsUnlocked() const { return false; }
};

}  // namespace Vornay
