#pragma once
// The toast: one message panel on a screen-space canvas that lives for the whole run. A message
// is shown in a panel sized to its text, kept a while and faded out; a tap dismisses it early.
// Real time throughout, so it works while the game is paused.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDistanceFieldText.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class FloatingMessage : public engine::Behaviour {
public:
    // Seconds per unit of the time multiplier: shown, then faded out.
    static constexpr float SHOW_TIME = 1.5f;
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float TAP_FADE_TIME = 0.3f;

    engine::Ref<engine::RectTransform> windowRectTransform;
    engine::Ref<engine::CanvasGroup> windowCanvasGroup;
    engine::Ref<engine::UIDistanceFieldText> floatingText;
    engine::Ref<engine::Image> panelImage;
    // Added to the text's size to give the panel's.
    engine::Vector2 panelPadding;

    // Becomes the instance and makes the text a tap target that dismisses the toast.
    void Initialise();
    void OnDestroy() override;

    static void ShowMessage(const std::string& message, float timeMultiplier = 1.0f);
    static void OnPanelClick();

    [[nodiscard]] static FloatingMessage* Instance() { return floatingMessage.Get(); }
    [[nodiscard]] const std::shared_ptr<TweenCase>& AnimationTweenCase() const { return animationTweenCase; }

    template <class V>
    void Fields(V& v) {
        v("windowRectTransform", windowRectTransform);
        v("windowCanvasGroup", windowCanvasGroup);
        v("floatingText", floatingText);
        v("panelImage", panelImage);
        v("panelPadding", panelPadding);
    }

private:
    void FitPanel();
    void FadeOut(float duration);

    std::shared_ptr<TweenCase> animationTweenCase;

    static inline engine::Ref<FloatingMessage> floatingMessage;
};

}  // namespace Vornay
