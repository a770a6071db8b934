#pragma once
// Stand-in until the characters land: a character's records as the screens read them.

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
    CurrencyType currencyType = CurrencyType::Coins;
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
    [[nodiscard]] const CharacterUpgrade* GetCurrentUpgrade() const { return nullptr; }
    [[nodiscard]] const CharacterUpgrade* GetNextUpgrade() const { return nullptr; }
    [[nodiscard]] int GetCurrentUpgradeIndex() const { return 0; }
    [[nodiscard]] bool IsMaxUpgrade() const { return true; }
    [[nodiscard]] const CharacterStageData* GetCurrentStage() const { return nullptr; }
    void UpgradeCharacter() {}
    [[nodiscard]] bool IsSelected() const { return false; }
    [[nodiscard]] bool IsUnlocked() const { return false; }
    [[nodiscard]] CharacterType Type() const { return type; }
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int RequiredLevel() const { return requiredLevel; }
    [[nodiscard]] engine::Sprite* LockedSprite() const { return lockedSprite; }
    [[nodiscard]] const std::vector<CharacterStageData>& Stages() const { return stages; }
    [[nodiscard]] const std::vector<CharacterUpgrade>& Upgrades() const { return upgrades; }

private:
    CharacterType type = CharacterType::Character_01;
    std::string name;
    int requiredLevel = 0;
    engine::Sprite* lockedSprite = nullptr;
    std::vector<CharacterStageData> stages;
    std::vector<CharacterUpgrade> upgrades;
};

}  // namespace Vornay
