#pragma once
// Distance-field text drawn on a canvas.

#include "engine/ui/DistanceFieldText.h"

namespace engine {

class UIDistanceFieldText : public DistanceFieldText {};

}  // namespace engine
