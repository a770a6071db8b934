#pragma once
// Clips the maskable graphics on and below its object to its rect (shrunk by the padding); those
// wholly outside are culled: not drawn and not hit.

#include "engine/math/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    [[nodiscard]] UIRole uiRole() const override { return UIRole::RectMask2D; }
    // Left, bottom, right, top; positive shrinks the clip area.
    [[nodiscard]] const Vector4& padding() const { return padding_; }
    void SetPadding(const Vector4& value) { padding_ = value; }

    [[nodiscard]] bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    template <class V>
    void Fields(V& v) {
        v("padding", padding_);
    }

private:
    Vector4 padding_;
};

}  // namespace engine
