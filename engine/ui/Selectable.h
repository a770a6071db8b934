#pragma once
// Base of the pointer-driven controls: interactable (and allowed by the canvas groups above),
// with a colour tint of its target graphic for the normal, highlighted, pressed and disabled
// states.

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    // Sprite swap and animation transitions are accepted in content but change nothing here.
    ENGINE_NESTED_ENUM(Transition, None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3)
    ENGINE_NESTED_ENUM(SelectionState, Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4)

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable and allowed by every canvas group above.
    [[nodiscard]] virtual bool IsInteractable() const;

    [[nodiscard]] Transition transition() const { return transition_; }
    void SetTransition(Transition value);
    [[nodiscard]] const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& value);
    [[nodiscard]] Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* value);

    [[nodiscard]] SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable_);
        v("transition", transition_);
        v("colors", colors_);
        v("targetGraphic", targetGraphic_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    // Shows the state; instant skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    void EvaluateAndTransition(bool instant = false);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
};

}  // namespace engine
