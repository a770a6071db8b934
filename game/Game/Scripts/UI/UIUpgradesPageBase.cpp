/*
 * Runs the part of an upgrade page that handles panels through their base class: showing them,
 * scrolling to the selected one, passing on money changes and moving the selection by gamepad. The
 * derived page supplies the panel list, the selected index and the end of the hide through virtual
 * calls. A show subscribes to the currencies and starts the tweens; a hide drops the subscriptions
 * and the pending opened report, and OnDestroy clears whatever is left. Old tokens and tweens are
 * removed before new ones are stored, so a repeated show leaves no doubles.
 */
#include "game/Game/Scripts/UI/UIUpgradesPageBase.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/ExtraComponents/ControlSystem/GamepadControl.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Game/Scripts/UI/UIGeneralPowerIndicator.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

namespace {
constexpr float kSlideTime = 0.3f;
// Longer than the slide: the page is reported opened 0.6 after the 0.3 slide has ended.
constexpr float kOpenedDelay = 0.9f;
}  // namespace

void UIUpgradesPageBase::Initialise() {
    engine::Button* back = backButton.Get();
    gamepadCloseButton = back ? back->GetComponent<UIGamepadButton>() : nullptr;
    if (back) {
        const engine::Ref<UIUpgradesPageBase> self(this);
        back->onClick().AddListener([self] {
            if (UIUpgradesPageBase* page = self.Get()) page->BackButton();
        });
    }
    if (UIController::IsTablet()) {
        if (engine::RectTransform* background = backgroundPanelRectTransform.Get()) {
            engine::Vector2 size = background->sizeDelta();
            size.y += 60.0f;
            background->SetSizeDelta(size);
        }
    }
}

// A page can be destroyed without a hide, so subscriptions and all tweens are dropped here as
// well.
void UIUpgradesPageBase::OnDestroy() {
    UnsubscribeCurrencies();
    TweenExtensions::KillActive(backgroundCase);
    TweenExtensions::KillActive(openedCase);
    for (auto& c : panelCases) TweenExtensions::KillActive(c);
}

// Returns null when the template or the container is unset. The local transform is reset after
// parenting, so the values stored in the template do not shift, turn or scale the panel.
engine::GameObject* UIUpgradesPageBase::InstantiatePanel() {
    engine::GameObject* panelTemplate = panelUITemplate.Get();
    engine::RectTransform* container = panelsContainer.Get();
    if (!panelTemplate || !container) return nullptr;
    engine::GameObject* go = engine::Instantiate(panelTemplate, container, false);
    engine::Transform* t = go->transform();
    t->SetLocalPosition(engine::Vector3::zero);
    t->SetLocalRotation(engine::Quaternion::identity);
    t->SetLocalScale(engine::Vector3::one);
    return go;
}

// Clearing the list makes a second call harmless; show, hide and OnDestroy all come through here.
void UIUpgradesPageBase::UnsubscribeCurrencies() {
    for (auto& [currency, token] : currencyTokens) currency->OnCurrencyChanged.Remove(token);
    currencyTokens.clear();
}

// Both arguments are ignored: a change in one currency goes to all panels, and each decides for
// itself whether to redraw.
void UIUpgradesPageBase::OnCurrencyAmountChanged(Currency*, int) {
    for (UIUpgradeAbstractPanel* panel : Panels()) panel->OnMoneyAmountChanged();
}

void UIUpgradesPageBase::ScrollToSelected() {
    engine::ScrollRect* scroll = scrollView.Get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    const std::vector<UIUpgradeAbstractPanel*> panels = Panels();
    if (!content || panels.empty()) return;
    // The layout places the panels: read their x only after it ran.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Brings an index outside the list to the nearest panel: with three panels, 5 becomes 2 and -1
    // becomes 0.
    const int index = std::clamp(SelectedIndex(), 0, static_cast<int>(panels.size()) - 1);
    engine::RectTransform* rect = panels[static_cast<std::size_t>(index)]->RectTransform();
    if (!rect) return;
    // A panel at x 1295 gives -(1295 - 465) = -830, which brings it to the middle of the view.
    content->SetAnchoredPosition(engine::Vector2(ScrollTargetX(rect->anchoredPosition().x), 0.0f));
    // Drops any leftover scroll speed, which would carry the content away from the target.
    scroll->StopMovement();
}

void UIUpgradesPageBase::PlayShowAnimation() {
    backPressed = false;
    UnsubscribeCurrencies();
    const engine::Ref<UIUpgradesPageBase> self(this);
    if (std::vector<Currency>* currencies = CurrenciesController::Currencies()) {
        for (Currency& currency : *currencies) {
            currencyTokens.emplace_back(&currency, currency.OnCurrencyChanged.Add([self](Currency& c, int difference) {
                if (UIUpgradesPageBase* page = self.Get()) page->OnCurrencyAmountChanged(&c, difference);
            }));
        }
    }

    TweenExtensions::KillActive(backgroundCase);
    if (engine::RectTransform* background = backgroundPanelRectTransform.Get()) {
        background->SetAnchoredPosition(engine::Vector2(0.0f, HIDDEN_Y));
        backgroundCase = RectTransformTweenCases::DOAnchoredPosition(background, engine::Vector2::zero, kSlideTime);
        // Without this named curve the tween keeps the easing it was created with.
        if (auto curve = Ease::GetCustomEasingFunction("BackOutLight")) backgroundCase->SetCustomEasing(curve);
    }

    ScrollToSelected();

    // Clearing the list would only drop the handles, so the tweens are killed first.
    for (auto& c : panelCases) TweenExtensions::KillActive(c);
    panelCases.clear();
    const std::vector<UIUpgradeAbstractPanel*> panels = Panels();
    const int selected = SelectedIndex();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        UIUpgradeAbstractPanel* panel = panels[i];
        // Panels start at zero scale and grow to 1. The selected one has its own curve and 0.2
        // instead of 0.3 as the last argument; a curve without keys leaves the tween's own easing
        // in place.
        panel->transform()->SetLocalScale(engine::Vector3::zero);
        const bool isSelected = static_cast<int>(i) == selected;
        auto grow = TransformTweenCases::DOScale(panel, 1.0f, 0.3f, isSelected ? 0.2f : 0.3f);
        const engine::AnimationCurve& curve = isSelected ? selectedPanelScaleAnimationCurve : panelScaleAnimationCurve;
        if (!curve.keys.empty()) grow->SetCurveEasing(curve);
        panelCases.push_back(grow);
        panel->OnPanelOpened();
    }

    UIGeneralPowerIndicator::Show();
    if (engine::Canvas* dots = UIMainMenu::DotsBackground()) dots->SetEnabled(true);

    TweenExtensions::KillActive(openedCase);
    openedCase = Tween::DelayedCall(kOpenedDelay, [self] {
        if (UIUpgradesPageBase* page = self.Get()) UIController::OnPageOpened(page);
    });
}

void UIUpgradesPageBase::PlayHideAnimation() {
    // The show's end must not report this page opened after it went.
    TweenExtensions::KillActive(openedCase);
    UnsubscribeCurrencies();
    // Set by every hide, not only by Back; the next show of the menu uses it up.
    UIMainMenu::SetDontFadeRevealNextTime(true);
    UIGeneralPowerIndicator::Hide();
    FinishHide();
}

// backPressed is set before the hide begins, so a second press is dropped until the next show
// resets it. The menu is shown from the finish callback and not right here.
void UIUpgradesPageBase::BackButton() {
    if (backPressed || !IsPageDisplayed() || IsHiding()) return;
    backPressed = true;
    HidePage([] { UIController::ShowPage<UIMainMenu>(); });
    SettingsButtonBase::PlayButtonSound();
}

// Moves the selection one panel per press while the canvas is on. A locked neighbour blocks the
// move and is not jumped over: with 2 selected, 3 locked and 4 unlocked, right does nothing. Left
// wins if both are pressed in one frame.
void UIUpgradesPageBase::Update() {
    if (!canvas || !canvas->enabled()) return;
    const std::vector<UIUpgradeAbstractPanel*> panels = Panels();
    if (panels.empty()) return;
    const int i = SelectedIndex();
    UIUpgradeAbstractPanel* target = nullptr;
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DLeft)) {
        if (i > 0 && panels[static_cast<std::size_t>(i - 1)]->IsUnlocked()) target = panels[static_cast<std::size_t>(i - 1)];
    } else if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DRight)) {
        if (i < static_cast<int>(panels.size()) - 1 && panels[static_cast<std::size_t>(i + 1)]->IsUnlocked()) {
            target = panels[static_cast<std::size_t>(i + 1)];
        }
    }
    if (!target) return;
    target->Select();
    engine::ScrollRect* scroll = scrollView.Get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    engine::RectTransform* rect = target->RectTransform();
    if (!content || !rect) return;
    const float d = rect->anchoredPosition().x - SCROLL_VIEW_MIDDLE;
    const float w = content->rect().width;
    // Keeps x between minus the content width and 0, so the row does not move past its left end. A
    // panel at x 200 gives d = -265, and the resulting 265 is cut to 0; one at 1295 in a content
    // 2000 wide gives -830 unchanged.
    content->SetAnchoredPosition(engine::Vector2(std::clamp(-d, -w, 0.0f), content->anchoredPosition().y));
    scroll->StopMovement();
}

}  // namespace Vornay
