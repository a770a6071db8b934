#pragma once
// A boss level's preview: shows only what its template holds.

#include "game/Game/Scripts/UI/LevelPreviewBaseBehaviour.h"

namespace Vornay {

class LevelPreviewBossBehaviour : public LevelPreviewBaseBehaviour {};

}  // namespace Vornay
