#pragma once
// A graphic that masks above it (Mask, RectMask2D) may clip.

#include "engine/ui/Graphic.h"

namespace engine {

class MaskableGraphic : public Graphic {
public:
    [[nodiscard]] bool maskable() const { return maskable_; }
    [[nodiscard]] bool isMaskable() const override { return maskable_; }
    void SetMaskable(bool value);
    // Set by a Mask on the same object: this graphic defines the mask's shape.
    [[nodiscard]] bool isMaskingGraphic() const { return isMaskingGraphic_; }
    void SetIsMaskingGraphic(bool value) { isMaskingGraphic_ = value; }

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("maskable", maskable_);
    }

private:
    bool maskable_ = true;
    bool isMaskingGraphic_ = false;
};

}  // namespace engine
