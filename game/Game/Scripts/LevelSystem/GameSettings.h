#pragma once
// Placeholder of the game settings asset.

#include "game/Game/Scripts/LevelSystem/LevelType.h"
#include "game/Game/Scripts/UI/LevelTypeSettings.h"
#include "game/Modules/CurrenciesModule/CurrencyPrice.h"

namespace engine {
class Sprite;
}

namespace Vornay {

class GameSettings {
public:
    engine::Sprite* defaultWorldSprite = nullptr;
    CurrencyPrice revivePrice;
    [[nodiscard]] LevelTypeSettings* GetLevelSettings(LevelType type) { return nullptr; }
};

}  // namespace Vornay
