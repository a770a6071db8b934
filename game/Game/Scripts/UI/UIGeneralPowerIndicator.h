#pragma once
// The general-power read-out on the upgrade pages; a purchase refreshes it with a push and an
// arrow. Only the latest refresh writes: a new call cancels the pending one.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class UIGeneralPowerIndicator : public engine::Behaviour {
public:
    static constexpr float HIGHLIGHT_DELAY = 0.5f;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> arrowImage;

    void Awake() override;
    void OnDestroy() override;

    static void UpdateText(bool highlight);
    static void Show();
    static void ShowImmediately();
    static void Hide();
    static void Clear();

    [[nodiscard]] static UIGeneralPowerIndicator* Instance() { return instance.Get(); }

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("arrowImage", arrowImage);
    }

private:
    void WritePower();
    void KillText();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::shared_ptr<TweenCase> fadeTweenCase;
    std::shared_ptr<TweenCase> textCase;
    std::shared_ptr<TweenCase> pushCase;

    static inline engine::Ref<UIGeneralPowerIndicator> instance;
};

}  // namespace Vornay
