#pragma once
// The authoring tool's level scene; nothing at run time.

#include "engine/core/Behaviour.h"

namespace Vornay {

class EditorSceneController : public engine::Behaviour {};

}  // namespace Vornay
