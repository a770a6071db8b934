/*
 * Tells music from sound effects, each with a fixed number.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(AudioType, Music = 0, Sound = 1)

}  // namespace Vornay
