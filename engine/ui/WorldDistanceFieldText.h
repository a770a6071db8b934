#pragma once
// Distance-field text standing in the world (labels over characters): not part of a canvas; its
// rect is in world units and a font size of 10 makes lines one unit high.

#include "engine/ui/DistanceFieldText.h"

namespace engine {

class WorldDistanceFieldText : public DistanceFieldText {
protected:
    [[nodiscard]] float unitsPerPoint() const override { return 0.1f; }
};

}  // namespace engine
