#pragma once

#include "engine/core/Enum.h"

namespace Vornay {

// Names the tutorial save objects ("TUTORIAL:" + the value's name); the numbers are stored.
ENGINE_ENUM(TutorialID, None = 0, FirstLevel = 1, CharacterUpgrade = 2, WeaponUpgrade = 3)

}  // namespace Vornay
