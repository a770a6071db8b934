#pragma once
// Whether a looping tween's authored target is where its runs start (From) or end (To).

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(TweenTargetType, From = 0, To = 1)

}  // namespace Vornay
