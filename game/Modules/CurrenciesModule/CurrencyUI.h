/*
 * Declares the panel's widgets and the two independent tweens behind it, one for fading and one
 * for the delayed hide. Initialise binds the currency that Redraw reads.
 */
#pragma once
// One pooled currency panel of the top bar: fades in and out, sized to its text.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Modules/CurrenciesModule/Currency.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class CurrencyUI : public engine::Behaviour {
public:
    // Seconds for one stage; Hide uses it twice, for the alpha and then the height.
    static constexpr float FADE_TIME = 0.3f;

    // Each of the five widgets may be unset: the methods test it and skip that part.
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::LayoutElement> layoutElement;

    void Initialise(Currency* shownCurrency);
    void Show();
    void ShowImmediately();
    void Hide();
    void Redraw();
    void SetAmount(int amount);
    void DisableAfter(float seconds, SimpleCallback onDisable);
    // Reuses the seconds and callback last given to DisableAfter, so that has to be called first.
    void ResetDisable();
    void KillDisable();

    [[nodiscard]] Currency* GetCurrency() const { return currency; }

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("icon", icon);
        v("canvasGroup", canvasGroup);
        v("rectTransform", rectTransform);
        v("layoutElement", layoutElement);
    }

private:
    // Not owned, and may be null, in which case Redraw does nothing.
    Currency* currency = nullptr;
    std::shared_ptr<TweenCase> fadeCase;
    std::shared_ptr<TweenCase> disableCase;
    float disableDelay = 0.0f;
    // Runs as soon as hiding begins, not when the panel is finally inactive.
    SimpleCallback disableCallback;
};

}  // namespace Vornay
