#pragma once
// Sizes its own rect to the minimum or preferred size of what is on it (a text, a layout group).

#include "engine/core/Enum.h"
#include "engine/ui/ILayoutSelfController.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    ENGINE_NESTED_ENUM(FitMode, Unconstrained = 0, MinSize = 1, PreferredSize = 2)

    [[nodiscard]] FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode value);
    [[nodiscard]] FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    template <class V>
    void Fields(V& v) {
        v("horizontalFit", horizontalFit_);
        v("verticalFit", verticalFit_);
    }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
