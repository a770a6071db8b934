#pragma once
// What the two upgrade tutorials share: they wait on the menu until the first item's next upgrade
// is affordable, lift the item's tab (step 1), then on the item's page lift its panel (step 2) until
// the upgrade is bought. With gamepad input the cue is a button highlight, else the pointer.
// Every subscription is dropped when the tutorial finishes or unloads.

#include <memory>
#include <optional>
#include <typeindex>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/ExtraComponents/ControlSystem/InputType.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/Game/Scripts/Tutorial/SavedTutorial.h"

namespace Vornay {

class BaseMenuTab;
class UIMainMenu;
class UIPage;
class UIUpgradeAbstractPanel;
class UIUpgradesPageBase;

class BaseUpgradeTutorial : public SavedTutorial {
public:
    static constexpr int STEP_TUTORIAL_ACTIVATED = 1;
    static constexpr int STEP_PAGE_OPENED = 2;

    // The menu tab that leads to the taught item's page.
    enum class ItemTabKind { Character, Weapon };

    // Registers itself with the tutorial controller. The item is the one of `firstItemType` on the
    // page of class `itemPageClass`, reached by the tab of `itemTab`.
    BaseUpgradeTutorial(ItemTabKind itemTab, std::type_index itemPageClass, int firstItemType);
    ~BaseUpgradeTutorial() override;
    BaseUpgradeTutorial(const BaseUpgradeTutorial&) = delete;
    BaseUpgradeTutorial& operator=(const BaseUpgradeTutorial&) = delete;

    void Initialise() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    void Unload() override;

    void OnInputTypeChanged(InputType input);

    [[nodiscard]] int StepNumber() const { return stepNumber; }
    // Started in this run.
    [[nodiscard]] bool IsStarted() const { return isActive; }

protected:
    // The tab that leads to the item's page and the other tab.
    [[nodiscard]] BaseMenuTab* ItemTab() const;
    [[nodiscard]] BaseMenuTab* OtherTab() const;
    [[nodiscard]] UIUpgradesPageBase* ItemPage() const;
    // The first item's panel on its page: lifted in step 2, its buy button highlighted or pointed at.
    [[nodiscard]] UIUpgradeAbstractPanel* ItemPanel() const;
    [[nodiscard]] virtual engine::Vector3 TabPointerOffset() const { return engine::Vector3::zero; }
    // Fetches the first item (called once, by Initialise).
    virtual void FetchItem() = 0;
    // Called for every page opened while waiting; begins step 1 through BeginStepOne.
    virtual void OnWaitingPageOpened(bool isMainMenu) = 0;
    // Subscribes to the item's upgrade event; the subclass finishes through CompleteTutorial.
    virtual void SubscribeToUpgrade() = 0;
    virtual void UnsubscribeFromUpgrade() = 0;
    virtual void OnStarted() {}
    virtual void OnCompleted() {}

    void OnPageOpened(UIPage* page, std::type_index type);
    void OnTabOpened();
    void OnItemPageOpened(UIPage* page, std::type_index type);
    void BeginStepOne();
    void CompleteTutorial();

    engine::Ref<UIMainMenu> mainMenuUI;
    bool isActive = false;
    int stepNumber = 0;

private:
    void ShowStepOne(InputType input);
    void ShowStepTwo(InputType input);
    void Highlight(UIGamepadButton* button);
    void StopHighlight();
    void SetMenuFocus(bool focus);
    void DropSubscriptions();
    void DropBaseSubscriptions();
    void SubscribePageOpened(bool forItemPage);

    ItemTabKind itemTab;
    std::type_index itemPageClass;
    int firstItemType;
    engine::Ref<UIGamepadButton> activatedGamepadButton;
    engine::Ref<UIGamepadButton> settingsGamepadButton;
    engine::Ref<UIGamepadButton> playGamepadButton;
    bool registered = false;
    std::optional<engine::EventToken> pageOpenedToken;
    std::optional<engine::EventToken> inputToken;
    std::optional<engine::EventToken> tabClickToken;
    engine::Ref<BaseMenuTab> tabWithListener;
};

}  // namespace Vornay
