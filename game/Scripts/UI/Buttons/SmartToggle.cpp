/*
 * Moves the switch between its two states and keeps knob, colours and listeners in step. Init
 * measures the travel and places everything without raising the event; after it, SetState slides
 * and SetStateImmediately jumps. Both store the new state and raise OnStateChanged before they
 * move the knob, so a listener reads the new value while the old picture still shows.
 */
#include "game/Scripts/UI/Buttons/SmartToggle.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(SmartToggle);

void SmartToggle::Awake() {
    // A state given to Init earlier wins over defaultState.
    if (!isInited) Init(defaultState);
}

void SmartToggle::Init(bool newState) {
    engine::RectTransform* knob = movableElement.Get();
    movableElementGraphic = knob ? knob->gameObject()->GetComponent<engine::Graphic>() : nullptr;
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    const float ownWidth = rectTransform ? rectTransform->rect().width : 0.0f;
    const float knobWidth = knob ? knob->rect().width : 0.0f;
    // Half of the free width: a 100 wide switch with a 40 wide knob gives 30, so the knob rests at
    // 30 when on and -30 when off.
    offsetValue = (ownWidth - knobWidth) * 0.5f;
    state = newState;
    if (knob) knob->SetAnchoredPosition(KnobPosition(state));
    ApplyColors(state);
    isInited = true;
}

void SmartToggle::ApplyColors(bool forState) {
    if (auto* t = enableText.Get()) t->SetColor(forState ? activeOnTextColor : disabledTextColor);
    if (auto* t = disableText.Get()) t->SetColor(forState ? disabledTextColor : activeOffTextColor);
    const engine::Color accent = forState ? activeOnTextColor : activeOffTextColor;
    if (auto* i = icon.Get()) i->SetColor(accent);
    if (auto* k = movableElementGraphic.Get()) k->SetColor(accent);
}

void SmartToggle::SetState(bool newState) {
    engine::Debug::Log(engine::Format("Toggle. Current state: {0}  new state: {1}", state, newState));
    if (state == newState) return;
    // A slide towards the other end stops where it is and turns round.
    TweenExtensions::KillActive(animationTweenCase);
    state = newState;
    isBusy = true;
    OnStateChanged.Invoke(newState);
    engine::RectTransform* knob = movableElement.Get();
    // Without a knob there is no tween to finish the change, so colours and isBusy are settled
    // here.
    if (!knob) {
        ApplyColors(newState);
        isBusy = false;
        return;
    }
    // The toggle may be gone when the slide ends, so the callback holds a Ref and checks it.
    // Colours wait for that moment too.
    engine::Ref<SmartToggle> self(this);
    animationTweenCase = RectTransformTweenCases::DOAnchoredPosition(knob, KnobPosition(newState), SLIDE_TIME, 0.0f, true)
                             ->SetEasing(Ease::Type::CubicOut)
                             ->OnComplete([self, newState] {
                                 if (SmartToggle* toggle = self.Get()) {
                                     toggle->ApplyColors(newState);
                                     toggle->isBusy = false;
                                 }
                             });
}

void SmartToggle::SetStateImmediately(bool newState) {
    if (state == newState) return;
    // A slide left running would pull the knob away from the end set below. The flag is cleared by
    // hand, not left to the killed slide's callback.
    TweenExtensions::KillActive(animationTweenCase);
    isBusy = false;
    state = newState;
    OnStateChanged.Invoke(newState);
    if (auto* knob = movableElement.Get()) knob->SetAnchoredPosition(KnobPosition(newState));
    ApplyColors(newState);
}

}  // namespace Vornay
