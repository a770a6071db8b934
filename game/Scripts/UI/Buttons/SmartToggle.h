/*
 * Declares the switch and its inline parts. Releasing the pointer calls Toggle, which sends the
 * opposite state through SetState. The state member holds the new value at once, while isBusy
 * marks a slide still catching up with it. Fields hands the authored members to a visitor and
 * leaves the runtime ones out.
 */
#pragma once
// An on/off switch whose knob slides between the two ends of its rect and recolours its labels.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class SmartToggle : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    using ToggleEvents = engine::Event<bool>;

    // A slide turned round midway takes this long too, over a shorter distance.
    static constexpr float SLIDE_TIME = 0.1f;

    bool defaultState = false;
    engine::Ref<engine::RectTransform> movableElement;
    engine::Ref<engine::Graphic> enableText;
    engine::Ref<engine::Graphic> disableText;
    engine::Color activeOnTextColor = engine::Color::white;
    engine::Color activeOffTextColor = engine::Color::white;
    // Tints the label of the side that isn't selected, not a switch that is disabled.
    engine::Color disabledTextColor = engine::Color::gray;
    engine::Ref<engine::Graphic> icon;
    // Raised with the new state when it changes.
    ToggleEvents OnStateChanged;

    void Awake() override;

    // May be called before Awake to choose the first state. Both widths are read during the call,
    // so a later resize needs another Init.
    void Init(bool state);
    // Slides to the state; nothing when already there.
    void SetState(bool newState);
    // Raises OnStateChanged like SetState, but knob and colours are in place when it returns.
    void SetStateImmediately(bool newState);
    void Toggle() { SetState(!state); }
    [[nodiscard]] bool State() const { return state; }
    [[nodiscard]] bool IsBusy() const { return isBusy; }
    [[nodiscard]] float OffsetValue() const { return offsetValue; }

    void OnPointerDown(engine::PointerEventData& eventData) override {}
    void OnPointerUp(engine::PointerEventData& eventData) override { Toggle(); }

    template <class V>
    void Fields(V& v) {
        v("defaultState", defaultState);
        v("movableElement", movableElement);
        v("enableText", enableText);
        v("disableText", disableText);
        v("activeOnTextColor", activeOnTextColor);
        v("activeOffTextColor", activeOffTextColor);
        v("disabledTextColor", disabledTextColor);
        v("icon", icon);
    }

private:
    void ApplyColors(bool forState);
    // An offsetValue of 30 gives (30, 0) for on and (-30, 0) for off.
    [[nodiscard]] engine::Vector2 KnobPosition(bool forState) const { return {forState ? offsetValue : -offsetValue, 0.0f}; }

    engine::Ref<engine::Graphic> movableElementGraphic;
    engine::Ref<engine::RectTransform> rectTransform;
    bool state = false;
    // Stays 0 until Init, which would put both ends at the same point.
    float offsetValue = 0.0f;
    bool isBusy = false;
    std::shared_ptr<TweenCase> animationTweenCase;
    // Keeps Awake from overwriting a state already given to Init.
    bool isInited = false;
};

}  // namespace Vornay
