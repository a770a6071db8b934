#pragma once
// The tutorial canvas: lifts one UI element above a darkening fade and shows an animated pointer.
// Idle (canvas off, nothing lifted) or active with exactly one lifted element.

#include <memory>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Game/Scripts/Tutorial/TransformCase.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class TutorialCanvasController : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> fadeCanvasGroup;
    engine::Ref<engine::Animator> pointerAnimator;

    [[nodiscard]] static int POINTER_DEFAULT();
    [[nodiscard]] static int POINTER_TOPDOWN();

    void Initialise();
    void OnDestroy() override;

    static void ActivateTutorialCanvas(engine::RectTransform* element, bool createDummy, bool fadeImage);
    static void ActivatePointer(const engine::Vector3& position, int animationHash);
    static void ResetTutorialCanvas();

    [[nodiscard]] static bool IsActive() { return isActive; }
    [[nodiscard]] static TutorialCanvasController* Instance() { return instance.Get(); }
    [[nodiscard]] static engine::Canvas* TutorialCanvas() { return tutorialCanvas.Get(); }
    // The element lifted now, or null.
    [[nodiscard]] static engine::RectTransform* LiftedElement();

    template <class V>
    void Fields(V& v) {
        v("fadeCanvasGroup", fadeCanvasGroup);
        v("pointerAnimator", pointerAnimator);
    }

private:
    static inline engine::Ref<TutorialCanvasController> instance;
    static inline engine::Ref<engine::Canvas> tutorialCanvas;
    static inline bool isActive = false;
    static inline std::optional<TransformCase> activeTransformCase;
    static inline std::shared_ptr<TweenCase> fadeTweenCase;
};

}  // namespace Vornay
