/*
 * Names four frame rates, each enum value equal to its rate.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(AllowedFrameRates, Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120)

}  // namespace Vornay
