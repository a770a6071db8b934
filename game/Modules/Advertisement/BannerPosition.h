/*
 * Defines the two screen edges a banner can sit at.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(BannerPosition, Bottom = 0, Top = 1)

}  // namespace Vornay
