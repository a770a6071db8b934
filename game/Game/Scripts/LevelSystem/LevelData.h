#pragma once
// Placeholder of the authored level record.

#include "game/Game/Scripts/LevelSystem/LevelType.h"

namespace Vornay {

class LevelData {
public:
    Vornay::LevelType type = Vornay::LevelType::Default;
};

}  // namespace Vornay
