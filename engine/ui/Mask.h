#pragma once
// Clips the maskable graphics below it to its own graphic's area, for drawing and for pointers.

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    [[nodiscard]] UIRole uiRole() const override { return UIRole::Mask; }
    // Off: the mask's own graphic is not drawn (it still shapes the mask and takes pointers).
    [[nodiscard]] bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    [[nodiscard]] Graphic* graphic() const;
    // Active with a graphic to mask by.
    [[nodiscard]] bool MaskEnabled() const;

    [[nodiscard]] bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    template <class V>
    void Fields(V& v) {
        v("showMaskGraphic", showMaskGraphic_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
