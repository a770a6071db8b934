#pragma once
// Once the first character's next upgrade is affordable on the menu: the character tab is lifted
// with a pointer (or a gamepad highlight), then that character's panel on the characters page,
// until the upgrade is bought.

#include <memory>
#include <optional>
#include <typeindex>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ExtraComponents/ControlSystem/InputType.h"
#include "game/Game/Scripts/Tutorial/ITutorial.h"
#include "game/Game/Scripts/Tutorial/TutorialBaseSave.h"

namespace Vornay {

class Character;
class CharacterTab;
class UICharactersPanel;
class UIGamepadButton;
class UIMainMenu;
class UIPage;
class WeaponTab;
enum class CharacterType : int;

class CharacterUpgradeTutorial : public ITutorial {
public:
    static constexpr int FIRST_CHARACTER_TYPE = 0;
    static constexpr int STEP_TUTORIAL_ACTIVATED = 1;
    static constexpr int STEP_PAGE_OPENED = 2;

    // Registers itself with the tutorial controller.
    CharacterUpgradeTutorial();
    ~CharacterUpgradeTutorial() override;

    [[nodiscard]] Vornay::TutorialID TutorialID() const override { return Vornay::TutorialID::CharacterUpgrade; }
    [[nodiscard]] bool IsActive() const override { return saveData && saveData->isActive; }
    [[nodiscard]] bool IsFinished() const override { return saveData && saveData->isFinished; }
    [[nodiscard]] bool IsInitialised() const override { return isInitialised; }
    [[nodiscard]] int Progress() const override { return saveData ? saveData->progress : 0; }

    void Initialise() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    // Drops every subscription, lets go of the canvas and leaves the registry.
    void Unload() override;

    void OnMainMenuPageOpened(UIPage* page, std::type_index type);
    void OnCharacterTabOpened();
    void OnCharacterPageOpened(UIPage* page, std::type_index type);
    void OnCharacterUpgraded(CharacterType type, Character* character);
    void OnInputTypeChanged(InputType input);

    [[nodiscard]] int StepNumber() const { return stepNumber; }

private:
    void BeginStepOne();
    void ShowStepOne(InputType input);
    void ShowStepTwo(InputType input);
    void SetMenuFocus(bool focus);
    void StopHighlight();
    void Finish();
    void DropSubscriptions();

    std::shared_ptr<TutorialBaseSave> saveData;
    Character* firstCharacter = nullptr;
    engine::Ref<UIMainMenu> mainMenuUI;
    engine::Ref<UICharactersPanel> characterPanelUI;
    engine::Ref<CharacterTab> characterTab;
    engine::Ref<WeaponTab> weaponTab;
    bool isActive = false;
    int stepNumber = 0;
    engine::Ref<UIGamepadButton> activatedGamepadButton;
    engine::Ref<UIGamepadButton> settingsGamepadButton;
    engine::Ref<UIGamepadButton> playGamepadButton;
    bool isInitialised = false;
    bool registered = false;

    std::optional<engine::EventToken> pageOpenedToken;
    std::optional<engine::EventToken> inputToken;
    std::optional<engine::EventToken> upgradedToken;
    std::optional<engine::EventToken> tabClickToken;
};

}  // namespace Vornay
