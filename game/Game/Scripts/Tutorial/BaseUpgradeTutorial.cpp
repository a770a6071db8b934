#include "game/Game/Scripts/Tutorial/BaseUpgradeTutorial.h"

#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/Game/Scripts/Tutorial/TutorialCanvasController.h"
#include "game/Game/Scripts/Tutorial/TutorialController.h"
#include "game/Game/Scripts/UI/BaseMenuTab.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/UI/UIUpgradesPageBase.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

BaseUpgradeTutorial::BaseUpgradeTutorial() {
    TutorialController::RegisterTutorial(this);
    registered = true;
}

BaseUpgradeTutorial::~BaseUpgradeTutorial() {
    // The subclass dropped its own upgrade subscription already.
    DropBaseSubscriptions();
    if (registered) TutorialController::RemoveTutorial(this);
}

void BaseUpgradeTutorial::Initialise() {
    if (isInitialised) return;
    isInitialised = true;
    saveData = SaveController::GetSaveObject<TutorialBaseSave>(SaveName(TutorialID()));
    FetchItem();
    mainMenuUI = UIController::GetPage<UIMainMenu>();
    if (UIMainMenu* menu = mainMenuUI.Get()) {
        settingsGamepadButton = menu->SettingsGamepadButton();
        playGamepadButton = menu->PlayGamepadButton();
    }
}

void BaseUpgradeTutorial::StartTutorial() {
    if (isActive || IsFinished()) return;
    isActive = true;
    OnStarted();
    SubscribePageOpened(false);
    if (!inputToken) {
        inputToken = Control::OnInputChanged().Add([this](InputType input) { OnInputTypeChanged(input); });
    }
}

void BaseUpgradeTutorial::SubscribePageOpened(bool forItemPage) {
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
    if (IsFinished() || stepNumber != 0) return;
    OnWaitingPageOpened(type == std::type_index(typeid(UIMainMenu)));
}

void BaseUpgradeTutorial::BeginStepOne() {
    stepNumber = STEP_TUTORIAL_ACTIVATED;
    if (pageOpenedToken) UIController::OnPageOpenedEvent().Remove(*pageOpenedToken);
    pageOpenedToken.reset();
    BaseMenuTab* tab = ItemTab();
    if (!tab) return;
    tab->Activate();
    if (engine::Button* button = tab->Button(); button && !tabClickToken) {
        tabWithListener = tab;
        tabClickToken = button->onClick().AddListener([this] { OnTabOpened(); });
    }
    ShowStepOne(Control::GetInputType());
}

void BaseUpgradeTutorial::Highlight(UIGamepadButton* button) {
    StopHighlight();
    activatedGamepadButton = button;
    if (button) button->StartHighlight();
}

void BaseUpgradeTutorial::StopHighlight() {
    if (UIGamepadButton* button = activatedGamepadButton.Get()) button->StopHighLight();
    activatedGamepadButton = nullptr;
}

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
        if (auto* raycaster = page->GraphicRaycaster()) raycaster->SetEnabled(false);
    }
    SubscribePageOpened(true);
}

void BaseUpgradeTutorial::OnItemPageOpened(UIPage*, std::type_index type) {
    // Only the item's own page continues the tutorial.
    if (type != ItemPageClass()) return;
    if (pageOpenedToken) UIController::OnPageOpenedEvent().Remove(*pageOpenedToken);
    pageOpenedToken.reset();
    stepNumber = STEP_PAGE_OPENED;
    ShowStepTwo(Control::GetInputType());
    if (UIUpgradesPageBase* page = ItemPage()) {
        if (auto* raycaster = page->GraphicRaycaster()) raycaster->SetEnabled(true);
    }
    SubscribeToUpgrade();
}

void BaseUpgradeTutorial::ShowStepTwo(InputType input) {
    engine::RectTransform* panel = ItemPanelRect();
    if (!panel) return;
    TutorialCanvasController::ActivateTutorialCanvas(panel, true, true);
    if (input == InputType::Gamepad) {
        if (UIUpgradesPageBase* page = ItemPage()) {
            if (UIGamepadButton* close = page->GamepadCloseButton()) close->SetFocus(false);
        }
        Highlight(ItemPanelGamepadButton());
    } else {
        TutorialCanvasController::ActivatePointer(ItemPanelPointerPosition(), TutorialCanvasController::POINTER_TOPDOWN());
    }
}

void BaseUpgradeTutorial::CompleteTutorial() {
    UnsubscribeFromUpgrade();
    TutorialCanvasController::ResetTutorialCanvas();
    if (Control::GetInputType() == InputType::Gamepad) {
        if (UIUpgradesPageBase* page = ItemPage()) {
            if (UIGamepadButton* close = page->GamepadCloseButton()) close->SetFocus(true);
        }
        SetMenuFocus(true);
    }
    StopHighlight();
    OnCompleted();
    FinishTutorial();
}

void BaseUpgradeTutorial::OnInputTypeChanged(InputType input) {
    if (IsFinished()) return;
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
    if (registered) TutorialController::RemoveTutorial(this);
    registered = false;
}

void BaseUpgradeTutorial::DropSubscriptions() {
    DropBaseSubscriptions();
    UnsubscribeFromUpgrade();
}

void BaseUpgradeTutorial::DropBaseSubscriptions() {
    if (pageOpenedToken) UIController::OnPageOpenedEvent().Remove(*pageOpenedToken);
    pageOpenedToken.reset();
    if (inputToken) Control::OnInputChanged().Remove(*inputToken);
    inputToken.reset();
    if (tabClickToken) {
        if (BaseMenuTab* tab = tabWithListener.Get()) {
            if (engine::Button* button = tab->Button()) button->onClick().RemoveListener(*tabClickToken);
        }
    }
    tabClickToken.reset();
    tabWithListener = nullptr;
}

void BaseUpgradeTutorial::Unload() {
    StopHighlight();
    if (stepNumber != 0) TutorialCanvasController::ResetTutorialCanvas();
    DropSubscriptions();
    if (registered) TutorialController::RemoveTutorial(this);
    registered = false;
    isActive = false;
}

}  // namespace Vornay
