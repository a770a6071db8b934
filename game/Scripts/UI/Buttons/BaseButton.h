#pragma once
// A press-and-release button with a squash animation (a tween, or animator triggers) that clicks
// only when the pointer is released over the object it was pressed on.

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class BaseButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    ENGINE_NESTED_ENUM(AnimationType, Tween = 0, Animator = 1)

    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float SQUASH_TIME = 0.04f;
    // The animator kind waits this long (real time) before calling back.
    static constexpr float ANIMATOR_CLICK_DELAY = 0.075f;

    engine::Color normalColor = engine::Color::white;
    engine::Color disabledColor = engine::Color::white;
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    AnimationType animationType = AnimationType::Tween;
    engine::Ref<engine::Animator> animator;
    std::string pointerDownTrigger = "PointerDown";
    std::string pointerUpTrigger = "PointerUp";

    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void Awake() override;
    // Plays the release; then calls back unless the click was cancelled or the button is off.
    virtual void OnClick(SimpleCallback callback);

    [[nodiscard]] bool Interactable() const { return interactable; }
    // Tints the graphic and sets the group alpha to match.
    void SetInteractable(bool value);
    void OnInteractableChange() { SetInteractable(interactable); }
    void SetEnableAnimator(bool value);
    [[nodiscard]] bool IsClickCanceled() const { return isClickCanceled; }

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("normalColor", normalColor);
        v("disabledColor", disabledColor);
        v("graphic", graphic);
        v("canvasGroup", canvasGroup);
        v("animationType", animationType);
        v("animator", animator);
        v("pointerDownTrigger", pointerDownTrigger);
        v("pointerUpTrigger", pointerUpTrigger);
    }

protected:
    // A callback that raises the event, as long as this button still exists.
    SimpleCallback Raise(engine::AuthoredEvent<>& event);

private:
    void FinishRunningTween();

    bool interactable = true;
    std::shared_ptr<TweenCase> tween;
    bool isClickCanceled = false;
    int pointerDownTriggerParameter = 0;
    int pointerUpTriggerParameter = 0;
    engine::Ref<engine::GameObject> lastPointerDownObject;
};

}  // namespace Vornay
