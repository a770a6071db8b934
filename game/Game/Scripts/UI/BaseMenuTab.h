#pragma once
// A tab at the bottom of the main menu that opens one upgrade page: its colours, its notification
// when the page has something to do, and its bounce. The character and weapon tabs differ only
// in that page.

#include <memory>
#include <typeindex>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class BaseMenuTab : public engine::Behaviour {
public:
    static constexpr float BOUNCE_HEIGHT = 30.0f;
    static constexpr float BOUNCE_TIME = 1.2f;
    static constexpr float DISABLED_ALPHA = 0.5f;

    engine::Ref<engine::Image> tabImage;
    engine::Color defaultColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color notificationColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color disabledColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Ref<engine::GameObject> notificationObject;

    void OnDestroy() override;

    void Initialise();
    void OnWindowOpened();
    void OnWindowClosed();
    void Disable();
    void Activate();
    void OnButtonClicked();

    [[nodiscard]] engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
    [[nodiscard]] engine::Button* Button() const { return button.Get(); }
    [[nodiscard]] UIGamepadButton* GamepadButton() const { return gamepadButton.Get(); }
    // Not lifted onto the tutorial canvas.
    [[nodiscard]] bool IsUnderItsPanel() const;
    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] bool IsBouncing() const;

    template <class V>
    void Fields(V& v) {
        v("tabImage", tabImage);
        v("defaultColor", defaultColor);
        v("notificationColor", notificationColor);
        v("disabledColor", disabledColor);
        v("notificationObject", notificationObject);
    }

protected:
    // The page this tab opens and whether it has something to do.
    [[nodiscard]] virtual std::type_index PageClass() const = 0;
    [[nodiscard]] virtual bool IsAnyActionAvailable() const = 0;
    virtual void FindPage() = 0;

private:
    void KillMovement();

    std::shared_ptr<TweenCase> movementTweenCase;
    std::shared_ptr<TweenCase> colorCase;
    engine::Vector2 defaultAnchoredPosition;
    // Where the tab sits in its panel; the default position is relative to it.
    engine::Ref<engine::Transform> defaultParent;
    // Where the running bounce started.
    engine::Vector2 bounceBase;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Button> button;
    engine::Ref<UIGamepadButton> gamepadButton;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isActive = true;
    bool clickBound = false;
};

}  // namespace Vornay
