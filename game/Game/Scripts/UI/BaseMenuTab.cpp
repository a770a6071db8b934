/*
 * Runs a menu tab's look and click. `Initialise` looks up the components, records the resting
 * position and parent, and binds the click; it has to come before the other calls, which use what
 * it found. `OnWindowOpened` resets the tab and, if the page has something to do, tints the image
 * and then starts a bounce, while `KillMovement` undoes that motion on closing or disabling. A
 * click hides the main menu and opens the page named by the derived class.
 */
#include "game/Game/Scripts/UI/BaseMenuTab.h"

#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Game/Scripts/UI/TabAnimation.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Modules/UIManager/UIController.h"
#include "game/publisher/TouchManager.h"

namespace Vornay {

namespace {
constexpr float kColorTime = 0.3f;
constexpr float kColorDelay = 0.3f;

}  // namespace

void BaseMenuTab::OnDestroy() {
    TweenExtensions::KillActive(movementTweenCase);
    TweenExtensions::KillActive(colorCase);
}

void BaseMenuTab::Initialise() {
    button = GetComponent<engine::Button>();
    canvasGroup = GetComponent<engine::CanvasGroup>();
    gamepadButton = GetComponent<UIGamepadButton>();
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    FindPage();
    if (engine::RectTransform* rect = rectTransform.Get()) {
        defaultAnchoredPosition = rect->anchoredPosition();
        defaultParent = rect->parent();
    }
    isActive = true;
    // Guards against a second `Initialise`, which would otherwise add another listener and handle
    // each click twice.
    if (engine::Button* b = button.Get(); b && !clickBound) {
        clickBound = true;
        const engine::Ref<BaseMenuTab> self(this);
        b->onClick().AddListener([self] {
            if (BaseMenuTab* tab = self.Get()) tab->OnButtonClicked();
        });
    }
}

void BaseMenuTab::KillMovement() {
    // Asked before the kill, since the answer comes from the tween that is about to be stopped.
    const bool bouncing = IsBouncing();
    TweenExtensions::KillActive(movementTweenCase);
    TweenExtensions::KillActive(colorCase);
    if (engine::RectTransform* rect = rectTransform.Get()) {
        // Lifted onto the tutorial canvas, a bounce ends where it began there.
        rect->SetAnchoredPosition(bouncing && !IsUnderItsPanel() ? bounceBase : defaultAnchoredPosition);
    }
}

bool BaseMenuTab::IsUnderItsPanel() const {
    const engine::RectTransform* rect = rectTransform.Get();
    return !rect || rect->parent() == defaultParent.Get();
}

bool BaseMenuTab::IsBouncing() const { return movementTweenCase && movementTweenCase->IsActive(); }

void BaseMenuTab::OnWindowOpened() {
    if (!isActive) return;
    // Puts the tab back first, so a repeated call on a lifted tab does not take a mid-bounce
    // height as the new base.
    KillMovement();
    engine::Image* image = tabImage.Get();
    if (image) image->SetColor(defaultColor);
    engine::GameObject* notification = notificationObject.Get();
    if (!IsAnyActionAvailable()) {
        if (notification) notification->SetActive(false);
        return;
    }
    if (notification) notification->SetActive(true);
    const engine::Ref<BaseMenuTab> self(this);
    auto startBounce = [self] {
        BaseMenuTab* tab = self.Get();
        engine::RectTransform* rect = tab ? tab->rectTransform.Get() : nullptr;
        if (!rect) return;
        // From where the tab stands: lifted onto the tutorial canvas its anchors are not its
        // panel's.
        tab->bounceBase = tab->IsUnderItsPanel() ? tab->defaultAnchoredPosition : rect->anchoredPosition();
        // With a base at y = 40 the tween heads for y = 70, `BOUNCE_HEIGHT` being 30.
        auto bounce = std::make_shared<TabAnimation>(rect, tab->bounceBase + engine::Vector2(0.0f, BOUNCE_HEIGHT));
        bounce->SetDuration(BOUNCE_TIME);
        bounce->SetEasing(Ease::Type::QuadOutIn);
        tab->movementTweenCase = bounce->StartTween();
    };
    if (image) {
        // A delay of 0.3 and a duration of 0.3 put the start of the bounce about 0.6 after
        // opening.
        colorCase = GraphicTweenCases::DOColor(image, notificationColor, kColorTime, kColorDelay)->OnComplete(startBounce);
    } else {
        startBounce();
    }
}

void BaseMenuTab::OnWindowClosed() { KillMovement(); }

void BaseMenuTab::Disable() {
    isActive = false;
    // Stops the colour tween before the disabled colour is set; left running, it would paint over
    // it.
    KillMovement();
    if (engine::Image* image = tabImage.Get()) image->SetColor(disabledColor);
    if (engine::GameObject* notification = notificationObject.Get()) notification->SetActive(false);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(DISABLED_ALPHA);
}

void BaseMenuTab::Activate() {
    isActive = true;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
    // Has to follow `isActive = true`, as the call returns at once for an inactive tab.
    OnWindowOpened();
}

void BaseMenuTab::OnButtonClicked() {
    if (!Ostrel::TouchManager::isTouchAllowed()) return;
    UIMainMenu* menu = UIController::GetPage<UIMainMenu>();
    // The menu is already going: a second tap opens nothing more.
    if (!menu || !menu->IsPageDisplayed() || menu->IsHiding()) return;
    // Copied into the callback, so that opening the page does not depend on this tab still being
    // there.
    const std::type_index page = PageClass();
    UIController::HidePage<UIMainMenu>([page] { UIController::ShowPage(page); });
    SettingsButtonBase::PlayButtonSound();
}

}  // namespace Vornay
