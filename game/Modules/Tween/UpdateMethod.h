#pragma once
// The phase of the frame that steps a tween case.

#include "engine/core/Enum.h"

namespace Vornay {

// PerFrame: every frame; PhysicsStep: every physics step; AfterFrame: every frame after all
// frame updates.
ENGINE_ENUM(UpdateMethod, PerFrame = 0, PhysicsStep = 1, AfterFrame = 2)

}  // namespace Vornay
