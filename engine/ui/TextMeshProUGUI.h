#pragma once
// Distance-field text drawn on a canvas.

#include "engine/ui/TMP_Text.h"

namespace engine {

class TextMeshProUGUI : public TMP_Text {};

}  // namespace engine
