/*
 * Splits an upgrade page into two layers: a plain class with the show, hide, scroll and gamepad
 * logic, and a template that stores panels of one concrete type. The plain class gets its panels
 * through the virtual Panels and SelectedIndex, so it needs to know neither T nor K. A concrete
 * page fills itemPanels through AddNewPanel, tells which index is selected and ends its own hide
 * in FinishHide.
 */
#pragma once
// What both upgrade pages share that does not depend on their panel class: the slide-in, the
// scroll kept on the selected panel, the panels' scale-in, the currency subscription and Back.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/Game/Scripts/UI/UIUpgradeAbstractPanel.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/UIManager/UIPage.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class Currency;

class UIUpgradesPageBase : public UIPage {
public:
    static constexpr float SCROLL_ELEMENT_WIDTH = 415.0f;
    static constexpr float SCROLL_SIDE_OFFSET = 50.0f;
    // The view's middle: 930 wide.
    static constexpr float SCROLL_VIEW_MIDDLE = SCROLL_ELEMENT_WIDTH + SCROLL_SIDE_OFFSET;
    // The background starts a show here and slides up to zero.
    static constexpr float HIDDEN_Y = -1500.0f;

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> panelUITemplate;
    engine::Ref<engine::RectTransform> panelsContainer;
    engine::Ref<engine::RectTransform> backgroundPanelRectTransform;
    engine::Ref<engine::RectTransform> closeButtonRectTransform;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::AnimationCurve panelScaleAnimationCurve;
    engine::AnimationCurve selectedPanelScaleAnimationCurve;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void Update() override;
    void OnDestroy() override;

    // Left to the concrete page because the page controller is asked to hide a page by its type,
    // which this class does not know.
    virtual void HidePage(SimpleCallback onFinish) = 0;
    [[nodiscard]] virtual int SelectedIndex() const = 0;
    // The first panel of the item type with this number, or null.
    [[nodiscard]] virtual UIUpgradeAbstractPanel* PanelOfType(int type) const = 0;

    void OnCurrencyAmountChanged(Currency* currency, int difference);
    void BackButton();

    [[nodiscard]] UIGamepadButton* GamepadCloseButton() const { return gamepadCloseButton.Get(); }
    [[nodiscard]] engine::ScrollRect* ScrollView() const { return scrollView.Get(); }
    // The content x that puts this panel in view.
    [[nodiscard]] static float ScrollTargetX(float panelX) { return -(panelX - SCROLL_VIEW_MIDDLE); }

    template <class V>
    void PageFields(V& v) {
        v("backButton", backButton);
        v("panelUITemplate", panelUITemplate);
        v("panelsContainer", panelsContainer);
        v("backgroundPanelRectTransform", backgroundPanelRectTransform);
        v("closeButtonRectTransform", closeButtonRectTransform);
        v("scrollView", scrollView);
        v("panelScaleAnimationCurve", panelScaleAnimationCurve);
        v("selectedPanelScaleAnimationCurve", selectedPanelScaleAnimationCurve);
    }

protected:
    // The panels in page order, as their common base.
    [[nodiscard]] virtual std::vector<UIUpgradeAbstractPanel*> Panels() const = 0;
    // The page's own end of the hide (the characters page slides out first).
    virtual void FinishHide() = 0;
    // Can return null; the caller fetches the panel component from the new object.
    engine::GameObject* InstantiatePanel();
    void ScrollToSelected();
    void UnsubscribeCurrencies();

    engine::Ref<UIGamepadButton> gamepadCloseButton;
    std::shared_ptr<TweenCase> backgroundCase;
    // The delayed opened report, kept so that a hide or OnDestroy can cancel it.
    std::shared_ptr<TweenCase> openedCase;
    std::vector<std::shared_ptr<TweenCase>> panelCases;
    // Each token is kept with the address of its currency inside the controller's vector, so that
    // vector must not move its elements while a page is subscribed.
    std::vector<std::pair<Currency*, engine::EventToken>> currencyTokens;
    bool backPressed = false;
};

// T is a panel class derived from UIUpgradeAbstractPanel, and K is the item type, which has to be
// convertible from int.
template <class T, class K>
class UIUpgradesAbstractPage : public UIUpgradesPageBase {
public:
    [[nodiscard]] virtual T* GetPanel(K type) const = 0;
    // The cast is not checked, so GetPanel must cope with a number that belongs to no panel.
    [[nodiscard]] UIUpgradeAbstractPanel* PanelOfType(int type) const override { return GetPanel(static_cast<K>(type)); }

    // Appends the new panel, so the order of the calls is the page order. On a missing template,
    // container or component it returns null and records nothing; filling the panel with data is
    // left to the caller.
    T* AddNewPanel() {
        engine::GameObject* go = InstantiatePanel();
        T* panel = go ? go->GetComponent<T>() : nullptr;
        if (panel) itemPanels.push_back(engine::Ref<T>(panel));
        return panel;
    }

    // Skips panels that no longer exist, so positions can shift: three entries with the middle one
    // gone give two pointers. The list is built afresh at each call.
    [[nodiscard]] std::vector<T*> ItemPanels() const {
        std::vector<T*> out;
        for (const auto& p : itemPanels) {
            if (T* t = p.Get()) out.push_back(t);
        }
        return out;
    }

protected:
    // Uses the same filter and order as ItemPanels. The loop is repeated because a vector of T
    // pointers does not convert to a vector of base pointers.
    [[nodiscard]] std::vector<UIUpgradeAbstractPanel*> Panels() const override {
        std::vector<UIUpgradeAbstractPanel*> out;
        for (const auto& p : itemPanels) {
            if (T* t = p.Get()) out.push_back(t);
        }
        return out;
    }

    std::vector<engine::Ref<T>> itemPanels;
};

}  // namespace Vornay
