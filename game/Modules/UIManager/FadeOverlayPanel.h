/*
 * Declares a component that serves as the overlay panel, with a separate easing for each fade
 * direction and a single handle for the running fade, which Show and Hide share.
 */
#pragma once
// An authored overlay panel that fades a canvas group over its object in and out.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/UIManager/IOverlayPanel.h"

namespace Vornay {

class FadeOverlayPanel : public engine::Behaviour, public IOverlayPanel {
public:
    Ease::Type showEasingType = Ease::Type::Linear;
    Ease::Type hideEasingType = Ease::Type::Linear;

    void Initialise() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;
    void SetState(bool state) override;

    [[nodiscard]] engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }

    // Only the easings are visited; the handles and the tween are runtime state.
    template <class V>
    void Fields(V& v) {
        v("showEasingType", showEasingType);
        v("hideEasingType", hideEasingType);
    }

private:
    void Fade(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted);

    // Both handles are empty until Initialise; the canvas stays empty if the object has none, and
    // SetState then does nothing.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Canvas> canvas;
    std::shared_ptr<TweenCase> tweenCase;
};

}  // namespace Vornay
