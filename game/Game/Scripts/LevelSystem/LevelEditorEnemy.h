#pragma once
// Marks a placed enemy in the authoring tool; nothing at run time.

#include "engine/core/Behaviour.h"

namespace Vornay {

class LevelEditorEnemy : public engine::Behaviour {};

}  // namespace Vornay
