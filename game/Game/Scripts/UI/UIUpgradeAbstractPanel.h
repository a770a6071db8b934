#pragma once
// One item's panel on an upgrade page: power, selection, and the buy button redrawn when money
// changes (unless an upgrade animation is playing).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"

namespace Vornay {

class BaseUpgrade;

class UIUpgradeAbstractPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> powerObject;
    engine::Ref<engine::Text> powerText;
    engine::Ref<engine::GameObject> selectionImage;
    engine::Ref<engine::Transform> backgroundTransform;

    [[nodiscard]] virtual bool IsUnlocked() const = 0;
    virtual void RedrawUpgradeButton() = 0;
    virtual void OnPanelOpened() = 0;
    virtual void Select() = 0;

    void OnMoneyAmountChanged();

    [[nodiscard]] engine::RectTransform* RectTransform() const { return panelRectTransform.Get(); }
    // The buy button's pad button, and where the buy button is (the tutorials point there).
    [[nodiscard]] UIGamepadButton* GamepadButton() const { return gamepadButton.Get(); }
    [[nodiscard]] engine::Transform* UpgradeButtonTransform() const { return upgradeButtonTransform.Get(); }
    [[nodiscard]] Vornay::BaseUpgrade* BaseUpgrade() const { return baseUpgrade; }
    [[nodiscard]] bool IsUpgradeAnimationPlaying() const { return isUpgradeAnimationPlaying; }

    template <class V>
    void PanelFields(V& v) {
        v("powerObject", powerObject);
        v("powerText", powerText);
        v("selectionImage", selectionImage);
        v("backgroundTransform", backgroundTransform);
    }

protected:
    engine::Ref<engine::RectTransform> panelRectTransform;
    engine::Ref<UIGamepadButton> gamepadButton;
    engine::Ref<engine::Transform> upgradeButtonTransform;
    bool isUpgradeAnimationPlaying = false;
    Vornay::BaseUpgrade* baseUpgrade = nullptr;
};

}  // namespace Vornay
