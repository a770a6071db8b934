/*
 * Declares the menu page with its scene references, the show and hide overrides, and accessors
 * through which other classes reach the tabs, buttons and tutorials. The accessors hand out raw
 * pointers that can be null, so callers have to check them. The dots canvas and the reveal flag
 * are static because the upgrade pages use them without holding a menu: they switch the canvas on
 * when they show and set the flag when they hide.
 */
#pragma once
// The screen between levels: Play, settings, the character and weapon tabs, the level strip, the
// area and recommended-power texts, and the experience panel.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/UIManager/UIPage.h"

namespace Vornay {

class CharacterTab;
class CharacterUpgradeTutorial;
class ExperienceUIController;
class LevelProgressionPanel;
class OverlayUI;
class WeaponTab;
class WeaponUpgradeTutorial;

class UIMainMenu : public UIPage {
public:
    engine::Ref<Vornay::ExperienceUIController> experienceUIController;
    engine::Ref<Vornay::LevelProgressionPanel> levelProgressionPanel;
    engine::Ref<engine::GameObject> areaAndPowerPanel;
    engine::Ref<engine::Text> areaText;
    engine::Ref<engine::Text> recomendedPowerText;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::GameObject> tapToPlayObject;
    engine::Ref<engine::Button> tapToPlayButton;
    engine::Ref<engine::RectTransform> bottomPanelRectTransform;
    engine::Ref<Vornay::CharacterTab> characterTab;
    engine::Ref<Vornay::WeaponTab> weaponTab;
    engine::Ref<OverlayUI> overlayUI;
    engine::Ref<engine::GameObject> dotsBackTemplate;

    UIMainMenu();
    ~UIMainMenu() override;

    void Awake() override;
    void OnDestroy() override;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void UpdateLevelText();
    void PlayButton();

    // Several accessors carry the name of the type they return, which hides that type inside the
    // class. This is why the types are written with Vornay:: here, in the fields and in the method
    // bodies.
    [[nodiscard]] Vornay::ExperienceUIController* ExperienceUIController() const { return experienceUIController.Get(); }
    [[nodiscard]] Vornay::LevelProgressionPanel* LevelProgressionPanel() const { return levelProgressionPanel.Get(); }
    [[nodiscard]] Vornay::CharacterTab* CharacterTab() const { return characterTab.Get(); }
    [[nodiscard]] Vornay::WeaponTab* WeaponTab() const { return weaponTab.Get(); }
    // Both pad buttons are null until Initialise has looked them up, and stay null when the button
    // is unset or has no such component.
    [[nodiscard]] UIGamepadButton* SettingsGamepadButton() const { return settingsGamepadButton.Get(); }
    [[nodiscard]] UIGamepadButton* PlayGamepadButton() const { return playGamepadButton.Get(); }
    // Null when the controller did not ask for the tutorial at the last Initialise. The next
    // Initialise or OnDestroy frees the object, so the pointer should not be kept.
    [[nodiscard]] Vornay::CharacterUpgradeTutorial* CharacterUpgradeTutorial() const { return characterUpgradeTutorial.get(); }
    [[nodiscard]] Vornay::WeaponUpgradeTutorial* WeaponUpgradeTutorial() const { return weaponUpgradeTutorial.get(); }

    // The dots background canvas shared by all pages.
    [[nodiscard]] static engine::Canvas* DotsBackground() { return dotsBackground.Get(); }
    [[nodiscard]] static bool DontFadeRevealNextTime() { return dontFadeRevealNextTime; }
    // Set to true before the menu is shown, this keeps that one show from calling Overlay::Hide.
    static void SetDontFadeRevealNextTime(bool value) { dontFadeRevealNextTime = value; }

    // Each string is the key handed to the visitor, separate from the member's name: renaming a
    // member alone leaves its key as it was. Run-time state such as the tutorials and tweens is
    // not visited.
    template <class V>
    void Fields(V& v) {
        v("experienceUIController", experienceUIController);
        v("levelProgressionPanel", levelProgressionPanel);
        v("areaAndPowerPanel", areaAndPowerPanel);
        v("areaText", areaText);
        v("recomendedPowerText", recomendedPowerText);
        v("settingsButton", settingsButton);
        v("tapToPlayObject", tapToPlayObject);
        v("tapToPlayButton", tapToPlayButton);
        v("bottomPanelRectTransform", bottomPanelRectTransform);
        v("characterTab", characterTab);
        v("weaponTab", weaponTab);
        v("overlayUI", overlayUI);
        v("dotsBackTemplate", dotsBackTemplate);
    }

private:
    void StartGame();
    void UnloadTutorials();

    std::unique_ptr<Vornay::CharacterUpgradeTutorial> characterUpgradeTutorial;
    std::unique_ptr<Vornay::WeaponUpgradeTutorial> weaponUpgradeTutorial;
    engine::Ref<UIGamepadButton> settingsGamepadButton;
    engine::Ref<UIGamepadButton> playGamepadButton;
    // The running slide, in or out. The handle is kept so that a show, a hide, a start or
    // OnDestroy can stop it.
    std::shared_ptr<TweenCase> bottomPanelCase;
    // Play was pressed during this show.
    bool playPressed = false;

    static inline engine::Ref<engine::Canvas> dotsBackground;
    static inline bool dontFadeRevealNextTime = false;
};

}  // namespace Vornay
