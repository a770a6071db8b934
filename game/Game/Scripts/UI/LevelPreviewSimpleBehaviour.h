#pragma once
// A plain preview: shows only what its template holds.

#include "game/Game/Scripts/UI/LevelPreviewBaseBehaviour.h"

namespace Vornay {

class LevelPreviewSimpleBehaviour : public LevelPreviewBaseBehaviour {};

}  // namespace Vornay
