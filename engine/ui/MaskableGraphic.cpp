/*
 * Switches whether masks may clip the graphic, dirtying the material only on a real change.
 */
#include "engine/ui/MaskableGraphic.h"

namespace engine {

void MaskableGraphic::SetMaskable(bool value) {
    if (maskable_ == value) return;
    maskable_ = value;
    SetMaterialDirty();
}

}  // namespace engine
