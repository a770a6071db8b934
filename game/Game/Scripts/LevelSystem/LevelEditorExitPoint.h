#pragma once
// Marks a room exit in the authoring tool; nothing at run time.

#include "engine/core/Behaviour.h"

namespace Vornay {

class LevelEditorExitPoint : public engine::Behaviour {};

}  // namespace Vornay
