/*
 * Sets the menu up, slides its bottom panel in and out, and hands over to the level when Play is
 * pressed. Initialise has to run before the first show: it prepares the tabs, builds the tutorials
 * and creates the dots canvas that a show switches on. One tween handle, bottomPanelCase, serves
 * both slide directions, so the old tween is killed before a new one takes its place. Play leads
 * to StartGame, where two things run side by side: the panel slides out and then tells the tabs
 * that the window closed, while the overlay comes up and its callback starts the level.
 */
#include "game/Game/Scripts/UI/UIMainMenu.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "engine/render/Camera.h"
#include "game/ExtraComponents/SettingsPanel/SettingsPanel.h"
#include "game/Game/ExperienceModule/ExperienceUIController.h"
#include "game/Game/Scripts/Camera/CameraController.h"
#include "game/Game/Scripts/Controllers/BalanceController.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/Tutorial/CharacterUpgradeTutorial.h"
#include "game/Game/Scripts/Tutorial/TutorialController.h"
#include "game/Game/Scripts/Tutorial/WeaponUpgradeTutorial.h"
#include "game/Game/Scripts/UI/CharacterTab.h"
#include "game/Game/Scripts/UI/LevelProgressionPanel.h"
#include "game/Game/Scripts/UI/OverlayUI.h"
#include "game/Game/Scripts/UI/UIPageFlow.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Game/Scripts/UI/WeaponTab.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Modules/UIManager/Overlay.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

ENGINE_COMPONENT(UIMainMenu);

namespace {
constexpr float kPanelTime = 0.3f;
constexpr float kOverlayTime = 0.3f;
// Start of the slide-in and end of the slide-out. The resting place is zero, so the panel travels
// 500 units each way.
const engine::Vector2 kPanelHidden(0.0f, -500.0f);
}  // namespace

// Both are defaulted here because the header only forward-declares the two tutorial classes;
// destroying the unique_ptr members needs the full types, which this file includes.
UIMainMenu::UIMainMenu() = default;
UIMainMenu::~UIMainMenu() = default;

void UIMainMenu::Awake() {
    // The listener holds a Ref and checks it at each press instead of relying on the raw this
    // pointer.
    const engine::Ref<UIMainMenu> self(this);
    if (engine::Button* play = tapToPlayButton.Get()) {
        play->onClick().AddListener([self] {
            if (UIMainMenu* menu = self.Get()) menu->PlayButton();
        });
    }
}

void UIMainMenu::OnDestroy() {
    TweenExtensions::KillActive(bottomPanelCase);
    UnloadTutorials();
    if (engine::Canvas* dots = dotsBackground.Get(); dots && dots->gameObject()) {
        // The shared dots canvas lives beside the menu and goes with it.
        engine::Object::Destroy(dots->gameObject());
    }
    // These two are static and outlive the menu. A flag left at true would make the first show of
    // the next menu skip its Overlay::Hide.
    dotsBackground = nullptr;
    dontFadeRevealNextTime = false;
}

// Unload runs while the tutorial still exists, and only then is it freed. Null pointers are
// skipped, so a second call, or one before any tutorial was built, does nothing.
void UIMainMenu::UnloadTutorials() {
    if (characterUpgradeTutorial) characterUpgradeTutorial->Unload();
    if (weaponUpgradeTutorial) weaponUpgradeTutorial->Unload();
    characterUpgradeTutorial.reset();
    weaponUpgradeTutorial.reset();
}

void UIMainMenu::Initialise() {
    if (engine::Button* settings = settingsButton.Get()) settingsGamepadButton = settings->GetComponent<UIGamepadButton>();
    if (engine::Button* play = tapToPlayButton.Get()) playGamepadButton = play->GetComponent<UIGamepadButton>();

    if (Vornay::LevelProgressionPanel* strip = levelProgressionPanel.Get()) strip->Initialise();
    if (Vornay::CharacterTab* tab = characterTab.Get()) tab->Initialise();
    if (Vornay::WeaponTab* tab = weaponTab.Get()) tab->Initialise();
    if (OverlayUI* overlay = overlayUI.Get()) overlay->Initialise();

    // A new menu set-up replaces the tutorials of an earlier one.
    UnloadTutorials();
    // The menu owns the tutorial and the controller gets a raw pointer to it, so the object has to
    // stay alive until UnloadTutorials.
    if (TutorialController::ActivateCharacterTutorial()) {
        characterUpgradeTutorial = std::make_unique<Vornay::CharacterUpgradeTutorial>();
        TutorialController::ActivateTutorial(characterUpgradeTutorial.get());
    }
    if (TutorialController::ActivateWeaponTutorial()) {
        weaponUpgradeTutorial = std::make_unique<Vornay::WeaponUpgradeTutorial>();
        TutorialController::ActivateTutorial(weaponUpgradeTutorial.get());
    }

    if (engine::GameObject* dotsTemplate = dotsBackTemplate.Get()) {
        // The static reference is about to be overwritten, so a canvas from an earlier set-up is
        // destroyed first; afterwards nothing here could reach it.
        if (engine::Canvas* old = dotsBackground.Get()) engine::Object::Destroy(old->gameObject());
        engine::GameObject* dots = engine::Instantiate(dotsTemplate);
        dotsBackground = dots ? dots->GetComponent<engine::Canvas>() : nullptr;
        if (engine::Canvas* canvas = dotsBackground.Get()) {
            canvas->SetWorldCamera(engine::Camera::main());
            if (VirtualCameraCase* menuCamera = CameraController::GetCamera(CameraType::Menu)) {
                // Puts the canvas just inside the far plane, behind nearer things: a far plane of
                // 1000 gives 999.9. The same 1000 stands in when the menu camera has no virtual
                // camera; without a menu camera the distance is left alone.
                canvas->SetPlaneDistance((menuCamera->VirtualCamera() ? menuCamera->VirtualCamera()->lens().farClipPlane : 1000.0f) - 0.1f);
            }
        }
    }

    if (UIController::IsTablet()) {
        if (engine::RectTransform* panel = bottomPanelRectTransform.Get()) {
            engine::Vector2 size = panel->sizeDelta();
            size.y += 60.0f;
            panel->SetSizeDelta(size);
        }
    }
}

void UIMainMenu::PlayShowAnimation() {
    playPressed = false;
    // At most one tutorial starts per show. The weapon tutorial gets its turn only when the
    // character tutorial is absent or finished.
    if (characterUpgradeTutorial && !characterUpgradeTutorial->IsFinished()) {
        characterUpgradeTutorial->StartTutorial();
    } else if (weaponUpgradeTutorial && !weaponUpgradeTutorial->IsFinished()) {
        weaponUpgradeTutorial->StartTutorial();
    }

    OverlayUI::ShowOverlay();
    if (Vornay::CharacterTab* tab = characterTab.Get()) tab->OnWindowOpened();
    if (Vornay::WeaponTab* tab = weaponTab.Get()) tab->OnWindowOpened();
    if (Vornay::LevelProgressionPanel* strip = levelProgressionPanel.Get()) strip->Show();

    // A slide still running from an earlier show or from Play would go on moving the same panel
    // against the new one.
    TweenExtensions::KillActive(bottomPanelCase);
    const engine::Ref<UIMainMenu> self(this);
    if (engine::RectTransform* panel = bottomPanelRectTransform.Get()) {
        panel->SetAnchoredPosition(kPanelHidden);
        bottomPanelCase = RectTransformTweenCases::DOAnchoredPosition(panel, engine::Vector2::zero, kPanelTime)
                              ->SetEasing(Ease::Type::CubicOut)
                              ->OnComplete([self] {
                                  if (UIMainMenu* menu = self.Get()) UIController::OnPageOpened(menu);
                              });
    } else {
        // With no panel there is no tween whose end could report the page, so it is reported
        // opened at once.
        UIController::OnPageOpened(this);
    }

    if (engine::GameObject* tap = tapToPlayObject.Get()) tap->SetActive(true);
    // Works for one show only. After an upgrade page has hidden, the flag is true: this show
    // leaves the overlay alone and clears the flag, and the next show calls Overlay::Hide again.
    if (dontFadeRevealNextTime) {
        dontFadeRevealNextTime = false;
    } else {
        Overlay::Hide(kOverlayTime);
    }
    if (engine::Canvas* dots = dotsBackground.Get()) dots->SetEnabled(true);
    UIGamepadButton::EnableTag(UIGamepadButtonTag::MainMenu);
}

// Ends the hide at once, without a slide of its own; the slide-out belongs to StartGame.
void UIMainMenu::PlayHideAnimation() {
    // The show's end must not report an opened page after the hide.
    TweenExtensions::KillActive(bottomPanelCase);
    FinishPageHide(this);
    if (engine::GameObject* tap = tapToPlayObject.Get()) tap->SetActive(false);
    SettingsPanel::HidePanel(true);
}

// The texts are a snapshot taken at the call; nothing here follows later changes of the area or
// the power.
void UIMainMenu::UpdateLevelText() {
    if (engine::Text* area = areaText.Get()) area->SetText(LevelController::GetCurrentAreaText());
    if (engine::Text* power = recomendedPowerText.Get()) power->SetText(std::to_string(BalanceController::PowerRequirement()));
}

// The page checks refuse presses while the menu is not displayed or is already hiding. playPressed
// goes back to false only in PlayShowAnimation, so Play stays spent until the menu is shown again.
void UIMainMenu::PlayButton() {
    // One start per show: a second tap during the hand-over does nothing.
    if (playPressed || !IsPageDisplayed() || IsHiding()) return;
    playPressed = true;
    StartGame();
}

// The level start hangs on the overlay's callback and not on the panel's tween, so it goes ahead
// even when there is no panel to slide.
void UIMainMenu::StartGame() {
    if (Vornay::LevelProgressionPanel* strip = levelProgressionPanel.Get()) strip->Hide();
    TweenExtensions::KillActive(bottomPanelCase);
    const engine::Ref<UIMainMenu> self(this);
    if (engine::RectTransform* panel = bottomPanelRectTransform.Get()) {
        bottomPanelCase = RectTransformTweenCases::DOAnchoredPosition(panel, kPanelHidden, kPanelTime)
                              ->SetEasing(Ease::Type::CubicOut)
                              ->OnComplete([self] {
                                  // The menu may be gone by the time the slide ends, so the tabs
                                  // are reached through the checked Ref.
                                  UIMainMenu* menu = self.Get();
                                  if (!menu) return;
                                  if (Vornay::CharacterTab* tab = menu->characterTab.Get()) tab->OnWindowClosed();
                                  if (Vornay::WeaponTab* tab = menu->weaponTab.Get()) tab->OnWindowClosed();
                              });
    }
    // The callback captures nothing from the menu and so does not depend on it still being there.
    // Overlay::Hide comes last, so the overlay is not told to go before OnGameStarted has
    // returned.
    Overlay::Show(kOverlayTime, [] {
        LevelController::OnGameStarted(false);
        SettingsButtonBase::PlayButtonSound();
        Overlay::Hide(kOverlayTime);
    });
    SettingsPanel::HidePanel(true);
}

}  // namespace Vornay
