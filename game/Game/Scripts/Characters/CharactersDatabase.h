#pragma once
// Placeholder of the characters database asset.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/Game/Scripts/Characters/Character.h"

namespace Vornay {

class CharactersDatabase : public engine::Asset {
public:
    std::vector<Character> characters;
};

}  // namespace Vornay
