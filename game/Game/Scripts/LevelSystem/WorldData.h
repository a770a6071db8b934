#pragma once
// Placeholder of a world of the catalogue.

#include <vector>

#include "game/Game/Scripts/LevelSystem/LevelData.h"

namespace engine {
class Sprite;
}

namespace Vornay {

class WorldData {
public:
    engine::Sprite* previewSprite = nullptr;
    std::vector<LevelData> levels;
};

}  // namespace Vornay
