/*
 * Declares the panel for one character as a specialised upgrade panel, holding its widgets,
 * colours and sprites next to the character it is bound to. The widget references are public and
 * are handed to a visitor by Fields, while the binding, running tweens and event tokens stay
 * private and are not visited. One static reference, shared by all panels, names the selected
 * panel, so selection belongs to the class and not to a single instance.
 */
#pragma once
// One character on the characters page: preview, upgrade pips, buy button, locked state.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/Game/Scripts/UI/UIUpgradeAbstractPanel.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class Character;
class UICharactersPanel;
// The underlying type is spelled out so that this declaration agrees with the full definition; the
// two must match or the build fails.
enum class CharacterType : int;

class CharacterPanelUI : public UIUpgradeAbstractPanel {
public:
    static constexpr const char* LOCKED_NAME = "???";
    static constexpr const char* UPGRADE_TEXT = "UPGRADE";
    static constexpr const char* EVOLVE_TEXT = "EVOLVE";
    static constexpr float STAR_SIZE = 19.4f;

    engine::Ref<engine::Image> previewImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::GameObject> upgradesStateObject;
    engine::Color upgradeStateActiveColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::vector<engine::Ref<engine::Image>> upgradesStatesImages;
    engine::Ref<engine::Button> upgradesBuyButton;
    engine::Ref<engine::Image> upgradesBuyButtonImage;
    engine::Ref<engine::Image> upgradesBuyCurrencyImage;
    engine::Ref<engine::Text> upgradesBuyButtonText;
    // Plain pointers, unlike the Ref members around them: null until assigned, and this class
    // declares no destructor that would free them.
    engine::Sprite* upgradesBuyButtonActiveSprite = nullptr;
    engine::Sprite* upgradesBuyButtonDisableSprite = nullptr;
    engine::Ref<engine::Text> upgradesText;
    engine::Ref<engine::GameObject> upgradesMaxObject;
    engine::Ref<engine::GameObject> lockedStateObject;
    engine::Ref<engine::Text> lockedStateText;
    engine::Color lockedPreviewColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);

    void Awake() override;
    void OnDestroy() override;

    // The type is written Vornay::Character because the accessor named Character() hides the class
    // name inside this class.
    void Initialise(Vornay::Character* character, UICharactersPanel* charactersPanel);
    [[nodiscard]] bool IsUnlocked() const override;
    void RedrawUpgradeButton() override;
    void OnPanelOpened() override;
    void Select() override;

    [[nodiscard]] bool IsSelected() const;
    void RedrawUpgradeElements();
    void RedrawPower();
    void SetRequiredLevel(int level);
    void PlayOpenAnimation();
    void PlayUpgradeAnimation(int stage);
    void PlayUpgradeAnimation();
    [[nodiscard]] bool IsNewCharacterOpened() const;
    [[nodiscard]] bool IsNextUpgradeCanBePurchased() const;
    void OnUpgradeButtonClicked();
    void OnSelectButtonClicked();
    void UnselectCharacter();

    [[nodiscard]] Vornay::Character* Character() const { return character; }
    // Returns null when no panel is held, so callers must check the result before using it.
    [[nodiscard]] static CharacterPanelUI* SelectedCharacterPanelUI() { return selectedCharacterPanelUI.Get(); }

    template <class V>
    void Fields(V& v) {
        // The inherited fields go to the visitor first, then this panel's own. The string keys
        // identify the fields to the visitor, so renaming a member does not require changing its
        // key.
        PanelFields(v);
        v("previewImage", previewImage);
        v("titleText", titleText);
        v("mainButton", mainButton);
        v("upgradesStateObject", upgradesStateObject);
        v("upgradeStateActiveColor", upgradeStateActiveColor);
        v("upgradesStatesImages", upgradesStatesImages);
        v("upgradesBuyButton", upgradesBuyButton);
        v("upgradesBuyButtonImage", upgradesBuyButtonImage);
        v("upgradesBuyCurrencyImage", upgradesBuyCurrencyImage);
        v("upgradesBuyButtonText", upgradesBuyButtonText);
        v("upgradesBuyButtonActiveSprite", upgradesBuyButtonActiveSprite);
        v("upgradesBuyButtonDisableSprite", upgradesBuyButtonDisableSprite);
        v("upgradesText", upgradesText);
        v("upgradesMaxObject", upgradesMaxObject);
        v("lockedStateObject", lockedStateObject);
        v("lockedStateText", lockedStateText);
        v("lockedPreviewColor", lockedPreviewColor);
    }

private:
    void ShowUnlockedView();
    void Deselect();

    // Null on a freshly constructed panel, so Character() can return null.
    Vornay::Character* character = nullptr;
    bool storedIsLocked = false;
    engine::Ref<UICharactersPanel> charactersPanel;
    // Shared ownership: a tween held here stays alive at least as long as its entry in this
    // vector.
    std::vector<std::shared_ptr<TweenCase>> cases;
    // Empty optionals stand for "no listener registered", which a default token could not express
    // clearly.
    std::optional<engine::EventToken> mainClickToken;
    std::optional<engine::EventToken> buyClickToken;

    // Being inline, this has one definition across all the sources that include the header.
    static inline engine::Ref<CharacterPanelUI> selectedCharacterPanelUI;
};

}  // namespace Vornay
