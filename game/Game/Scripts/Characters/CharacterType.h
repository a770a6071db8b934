#pragma once
// The playable characters.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(CharacterType, Character_01 = 0, Character_02 = 1, Character_03 = 2)

}  // namespace Vornay
