/*
 * Switches a shared canvas between idle and holding one lifted element. ActivateTutorialCanvas
 * records the element in a TransformCase, moves it to the canvas and may start a fade;
 * ActivatePointer then adds the pointer, and ResetTutorialCanvas undoes it all. The state is
 * static, while the fade group and the pointer come from the current instance, so Initialise has
 * to run first.
 */
#include "game/Game/Scripts/Tutorial/TutorialCanvasController.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(TutorialCanvasController);

int TutorialCanvasController::POINTER_DEFAULT() {
    // The static local computes the hash on the first call and reuses it afterwards.
    static const int hash = engine::Animator::StringToHash("Default");
    return hash;
}

int TutorialCanvasController::POINTER_TOPDOWN() {
    static const int hash = engine::Animator::StringToHash("Top Down");
    return hash;
}

void TutorialCanvasController::Initialise() {
    instance = this;
    tutorialCanvas = gameObject()->GetComponent<engine::Canvas>();
    if (engine::Canvas* canvas = tutorialCanvas.Get()) canvas->SetEnabled(false);
    isActive = false;
    activeTransformCase.reset();
    // A fade still running would go on changing the alpha after it is set to 0 below.
    TweenExtensions::KillActive(fadeTweenCase);
    if (engine::CanvasGroup* fade = fadeCanvasGroup.Get()) {
        fade->SetAlpha(0.0f);
        fade->gameObject()->SetActive(false);
    }
    if (engine::Animator* pointer = pointerAnimator.Get()) pointer->gameObject()->SetActive(false);
}

void TutorialCanvasController::OnDestroy() {
    // If another controller has already taken over as instance, its state must survive the
    // destruction of this one. An empty handle counts as no successor, so the statics are cleared
    // then too.
    if (instance.Get() == this || !instance) {
        instance = nullptr;
        tutorialCanvas = nullptr;
        isActive = false;
        activeTransformCase.reset();
        fadeTweenCase.reset();
    }
}

engine::RectTransform* TutorialCanvasController::LiftedElement() {
    return activeTransformCase ? activeTransformCase->RectTransform() : nullptr;
}

void TutorialCanvasController::ActivateTutorialCanvas(engine::RectTransform* element, bool createDummy, bool fadeImage) {
    TutorialCanvasController* self = instance.Get();
    // A second request while active is ignored, so the recorded placement of the first element is
    // not overwritten. ResetTutorialCanvas has to come between two lifts.
    if (isActive || !self || !element) return;
    isActive = true;
    // The placement is captured here, before SetNewParent changes it.
    activeTransformCase.emplace(element);
    if (engine::Canvas* canvas = tutorialCanvas.Get()) {
        activeTransformCase->SetNewParent(canvas->transform(), createDummy);
        canvas->SetEnabled(true);
    }
    if (fadeImage) {
        if (engine::CanvasGroup* fade = self->fadeCanvasGroup.Get()) {
            fade->gameObject()->SetActive(true);
            fade->SetAlpha(0.0f);
            TweenExtensions::KillActive(fadeTweenCase);
            fadeTweenCase = UITweenCases::DOFade(fade, 1.0f, 0.3f);
        }
    }
}

// Call it after ActivateTutorialCanvas: ResetTutorialCanvas hides the pointer but returns early
// while the canvas is idle.
void TutorialCanvasController::ActivatePointer(const engine::Vector3& position, int animationHash) {
    TutorialCanvasController* self = instance.Get();
    if (!self) return;
    engine::Animator* pointer = self->pointerAnimator.Get();
    if (!pointer) return;
    pointer->gameObject()->SetActive(true);
    pointer->transform()->SetPosition(position);
    // The lifted element may have just joined the same canvas, so the pointer moves to the end of
    // its siblings to be drawn over them.
    pointer->transform()->SetAsLastSibling();
    pointer->Play(animationHash, -1, 0.0f);
}

void TutorialCanvasController::ResetTutorialCanvas() {
    if (!isActive) return;
    // The element goes back to its parent before the canvas is disabled, and the case is discarded
    // once it has been used.
    if (activeTransformCase) activeTransformCase->Reset();
    activeTransformCase.reset();
    TweenExtensions::KillActive(fadeTweenCase);
    if (TutorialCanvasController* self = instance.Get()) {
        if (engine::CanvasGroup* fade = self->fadeCanvasGroup.Get()) {
            fade->SetAlpha(0.0f);
            fade->gameObject()->SetActive(false);
        }
        if (engine::Animator* pointer = self->pointerAnimator.Get()) pointer->gameObject()->SetActive(false);
    }
    if (engine::Canvas* canvas = tutorialCanvas.Get()) canvas->SetEnabled(false);
    isActive = false;
}

}  // namespace Vornay
