#pragma once
// Where a banner sits on the screen.

#include "engine/core/Enum.h"

namespace engine::sdk {

ENGINE_ENUM(BannerPosition, TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, CenterLeft = 4,
            CenterRight = 5, BottomLeft = 6, BottomCenter = 7, BottomRight = 8)

}  // namespace engine::sdk
