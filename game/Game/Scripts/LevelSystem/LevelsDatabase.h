#pragma once
// Placeholder of the level catalogue.

#include "game/Game/Scripts/LevelSystem/WorldData.h"

namespace Vornay {

class LevelsDatabase {
public:
    std::vector<WorldData*> worlds;
    [[nodiscard]] WorldData* GetWorld(int worldIndex) const { return nullptr; }
};

}  // namespace Vornay
