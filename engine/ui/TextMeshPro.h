#pragma once
// Distance-field text standing in the world (labels over characters): not part of a canvas; its
// rect is in world units and a font size of 10 makes lines one unit high.

#include "engine/ui/TMP_Text.h"

namespace engine {

class TextMeshPro : public TMP_Text {
protected:
    [[nodiscard]] float unitsPerPoint() const override { return 0.1f; }
};

}  // namespace engine
