/*
 * Runs the upgrade tutorial as a small state machine on stepNumber: 0 waits for a page, 1 shows
 * the menu tab, 2 shows the item's panel. Page events, the tab click and the subclass's upgrade
 * event move it forward, and an input change redraws the current step. Each subscription is held
 * by a token that is reset on removal, so the cleanup paths can overlap. Initialise should run
 * before StartTutorial, because the tabs are reached through the menu it fetches.
 */
#include "game/Game/Scripts/Tutorial/BaseUpgradeTutorial.h"

#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/Game/Scripts/Tutorial/TutorialCanvasController.h"
#include "game/Game/Scripts/Tutorial/TutorialController.h"
#include "game/Game/Scripts/UI/BaseMenuTab.h"
#include "game/Game/Scripts/UI/CharacterTab.h"
#include "game/Game/Scripts/UI/UIUpgradeAbstractPanel.h"
#include "game/Game/Scripts/UI/WeaponTab.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/UI/UIUpgradesPageBase.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

BaseUpgradeTutorial::BaseUpgradeTutorial(ItemTabKind itemTabKind, std::type_index pageClass, int itemType)
    : itemTab(itemTabKind), itemPageClass(pageClass), firstItemType(itemType) {
    // The subclass is not built yet at this point, so registering may store the pointer but cannot
    // rely on overrides such as FetchItem.
    TutorialController::RegisterTutorial(this);
    registered = true;
}

BaseMenuTab* BaseUpgradeTutorial::ItemTab() const {
    UIMainMenu* menu = mainMenuUI.Get();
    if (!menu) return nullptr;
    if (itemTab == ItemTabKind::Character) return menu->CharacterTab();
    return menu->WeaponTab();
}

BaseMenuTab* BaseUpgradeTutorial::OtherTab() const {
    UIMainMenu* menu = mainMenuUI.Get();
    if (!menu) return nullptr;
    if (itemTab == ItemTabKind::Character) return menu->WeaponTab();
    return menu->CharacterTab();
}

UIUpgradesPageBase* BaseUpgradeTutorial::ItemPage() const {
    // Gives null when the page is not a UIUpgradesPageBase, and callers check for that.
    return dynamic_cast<UIUpgradesPageBase*>(UIController::GetPage(itemPageClass));
}

UIUpgradeAbstractPanel* BaseUpgradeTutorial::ItemPanel() const {
    UIUpgradesPageBase* page = ItemPage();
    return page ? page->PanelOfType(firstItemType) : nullptr;
}

BaseUpgradeTutorial::~BaseUpgradeTutorial() {
    // The subclass dropped its own upgrade subscription already.
    DropBaseSubscriptions();
    if (registered) TutorialController::RemoveTutorial(this);
}

void BaseUpgradeTutorial::Initialise() {
    if (isInitialised) return;
    isInitialised = true;
    LoadSave();
    FetchItem();
    mainMenuUI = UIController::GetPage<UIMainMenu>();
    if (UIMainMenu* menu = mainMenuUI.Get()) {
        settingsGamepadButton = menu->SettingsGamepadButton();
        playGamepadButton = menu->PlayGamepadButton();
    }
}

void BaseUpgradeTutorial::StartTutorial() {
    // Starting twice, or after the tutorial is finished, has no effect.
    if (isActive || IsFinished()) return;
    isActive = true;
    OnStarted();
    SubscribePageOpened(false);
    if (!inputToken) {
        inputToken = Control::OnInputChanged().Add([this](InputType input) { OnInputTypeChanged(input); });
    }
}

void BaseUpgradeTutorial::SubscribePageOpened(bool forItemPage) {
    // Waiting for a page and waiting for the item page share one token, so the old handler must go
    // before the new one is stored, or it could no longer be removed.
    if (pageOpenedToken) UIController::OnPageOpenedEvent().Remove(*pageOpenedToken);
    pageOpenedToken = UIController::OnPageOpenedEvent().Add([this, forItemPage](UIPage* page, std::type_index type) {
        if (forItemPage) {
            OnItemPageOpened(page, type);
        } else {
            OnPageOpened(page, type);
        }
    });
}

void BaseUpgradeTutorial::OnPageOpened(UIPage*, std::type_index type) {
    // Once step 1 has begun, a page event that still arrives here is ignored.
    if (IsFinished() || stepNumber != 0) return;
    OnWaitingPageOpened(type == std::type_index(typeid(UIMainMenu)));
}

void BaseUpgradeTutorial::BeginStepOne() {
    // Set before any cue is shown, because OnInputTypeChanged picks what to redraw by this number.
    stepNumber = STEP_TUTORIAL_ACTIVATED;
    if (pageOpenedToken) UIController::OnPageOpenedEvent().Remove(*pageOpenedToken);
    pageOpenedToken.reset();
    BaseMenuTab* tab = ItemTab();
    if (!tab) return;
    tab->Activate();
    // The token check keeps a second call from adding another click listener. tabWithListener
    // remembers which tab holds it, so removal goes to the same button.
    if (engine::Button* button = tab->Button(); button && !tabClickToken) {
        tabWithListener = tab;
        tabClickToken = button->onClick().AddListener([this] { OnTabOpened(); });
    }
    ShowStepOne(Control::GetInputType());
}

void BaseUpgradeTutorial::Highlight(UIGamepadButton* button) {
    // Clears the previous highlight first, so at most one button is highlighted by this tutorial.
    StopHighlight();
    activatedGamepadButton = button;
    if (button) button->StartHighlight();
}

void BaseUpgradeTutorial::StopHighlight() {
    if (UIGamepadButton* button = activatedGamepadButton.Get()) button->StopHighLight();
    activatedGamepadButton = nullptr;
}

// Covers the other tab, settings and play, but not the item's own tab, which stays the one to
// press while the rest are out of focus.
void BaseUpgradeTutorial::SetMenuFocus(bool focus) {
    if (BaseMenuTab* other = OtherTab()) {
        if (UIGamepadButton* b = other->GamepadButton()) b->SetFocus(focus);
    }
    if (UIGamepadButton* b = settingsGamepadButton.Get()) b->SetFocus(focus);
    if (UIGamepadButton* b = playGamepadButton.Get()) b->SetFocus(focus);
}

void BaseUpgradeTutorial::ShowStepOne(InputType input) {
    BaseMenuTab* tab = ItemTab();
    if (!tab) return;
    TutorialCanvasController::ActivateTutorialCanvas(tab->RectTransform(), false, true);
    if (input == InputType::Gamepad) {
        Highlight(tab->GamepadButton());
        SetMenuFocus(false);
    } else {
        TutorialCanvasController::ActivatePointer(tab->transform()->position() + TabPointerOffset(),
                                                  TutorialCanvasController::POINTER_TOPDOWN());
    }
}

// Ends the step 1 cue and waits for the item's page; stepNumber moves to 2 only when that page has
// opened.
void BaseUpgradeTutorial::OnTabOpened() {
    StopHighlight();
    TutorialCanvasController::ResetTutorialCanvas();
    if (tabClickToken) {
        if (BaseMenuTab* tab = tabWithListener.Get()) {
            if (engine::Button* button = tab->Button()) button->onClick().RemoveListener(*tabClickToken);
        }
    }
    tabClickToken.reset();
    tabWithListener = nullptr;
    if (UIUpgradesPageBase* page = ItemPage()) {
        // Holds back pointer input on the page until OnItemPageOpened has lifted the panel and
        // turns the raycaster on again.
        if (auto* raycaster = page->GraphicRaycaster()) raycaster->SetEnabled(false);
    }
    SubscribePageOpened(true);
}

void BaseUpgradeTutorial::OnItemPageOpened(UIPage*, std::type_index type) {
    // Only the item's own page continues the tutorial.
    if (type != itemPageClass) return;
    if (pageOpenedToken) UIController::OnPageOpenedEvent().Remove(*pageOpenedToken);
    pageOpenedToken.reset();
    stepNumber = STEP_PAGE_OPENED;
    ShowStepTwo(Control::GetInputType());
    if (UIUpgradesPageBase* page = ItemPage()) {
        if (auto* raycaster = page->GraphicRaycaster()) raycaster->SetEnabled(true);
    }
    // Comes last, so the upgrade that completes the tutorial is listened for only once step 2 is
    // in place.
    SubscribeToUpgrade();
}

void BaseUpgradeTutorial::ShowStepTwo(InputType input) {
    UIUpgradeAbstractPanel* panel = ItemPanel();
    if (!panel || !panel->RectTransform()) return;
    TutorialCanvasController::ActivateTutorialCanvas(panel->RectTransform(), true, true);
    if (input == InputType::Gamepad) {
        if (UIUpgradesPageBase* page = ItemPage()) {
            // Focus leaves the close button until the upgrade is bought; CompleteTutorial gives it
            // back.
            if (UIGamepadButton* close = page->GamepadCloseButton()) close->SetFocus(false);
        }
        // The lifted panel's own button: the tab behind the page cannot be pressed.
        Highlight(panel->GamepadButton());
    } else {
        engine::Transform* button = panel->UpgradeButtonTransform();
        TutorialCanvasController::ActivatePointer(button ? button->position() : engine::Vector3::zero,
                                                  TutorialCanvasController::POINTER_TOPDOWN());
    }
}

void BaseUpgradeTutorial::CompleteTutorial() {
    // FinishTutorial reaches this call again through DropSubscriptions, so a subclass must allow
    // unsubscribing twice.
    UnsubscribeFromUpgrade();
    TutorialCanvasController::ResetTutorialCanvas();
    if (Control::GetInputType() == InputType::Gamepad) {
        if (UIUpgradesPageBase* page = ItemPage()) {
            if (UIGamepadButton* close = page->GamepadCloseButton()) close->SetFocus(true);
        }
        SetMenuFocus(true);
    }
    StopHighlight();
    // Runs before the save is marked finished and before the tutorial leaves the controller.
    OnCompleted();
    FinishTutorial();
}

void BaseUpgradeTutorial::OnInputTypeChanged(InputType input) {
    if (IsFinished()) return;
    // The old cue is removed before the new one is drawn, since a switch between gamepad and
    // pointer replaces a highlight with an arrow or the reverse. At step 0 nothing is redrawn.
    StopHighlight();
    TutorialCanvasController::ResetTutorialCanvas();
    if (stepNumber == STEP_TUTORIAL_ACTIVATED) {
        ShowStepOne(input);
    } else if (stepNumber == STEP_PAGE_OPENED) {
        ShowStepTwo(input);
    }
}

void BaseUpgradeTutorial::FinishTutorial() {
    if (saveData) saveData->isFinished = true;
    DropSubscriptions();
    // Clearing the flag afterwards stops Unload and the destructor from removing the tutorial
    // again.
    if (registered) TutorialController::RemoveTutorial(this);
    registered = false;
}

void BaseUpgradeTutorial::DropSubscriptions() {
    DropBaseSubscriptions();
    UnsubscribeFromUpgrade();
}

// Kept apart from UnsubscribeFromUpgrade because the destructor calls it, and a pure virtual
// method cannot be called once the subclass part is gone.
void BaseUpgradeTutorial::DropBaseSubscriptions() {
    if (pageOpenedToken) UIController::OnPageOpenedEvent().Remove(*pageOpenedToken);
    pageOpenedToken.reset();
    if (inputToken) Control::OnInputChanged().Remove(*inputToken);
    inputToken.reset();
    if (tabClickToken) {
        // If the tab no longer exists there is no button to detach from, and only the token is
        // dropped.
        if (BaseMenuTab* tab = tabWithListener.Get()) {
            if (engine::Button* button = tab->Button()) button->onClick().RemoveListener(*tabClickToken);
        }
    }
    tabClickToken.reset();
    tabWithListener = nullptr;
}

void BaseUpgradeTutorial::Unload() {
    StopHighlight();
    // A tutorial still waiting at step 0 has put nothing on the canvas, so it leaves alone
    // whatever else is shown there.
    if (stepNumber != 0) TutorialCanvasController::ResetTutorialCanvas();
    DropSubscriptions();
    if (registered) TutorialController::RemoveTutorial(this);
    registered = false;
    isActive = false;
}

}  // namespace Vornay
