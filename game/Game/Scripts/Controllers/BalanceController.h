#pragma once
// Placeholder of the difficulty choice: a neutral preset.

#include "game/Game/Scripts/Controllers/DifficultySettings.h"

namespace Vornay {

class BalanceController {
public:
    static DifficultySettings GetActiveDifficultySettings() { return {}; }
};

}  // namespace Vornay
