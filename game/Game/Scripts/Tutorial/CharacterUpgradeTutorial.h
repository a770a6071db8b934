#pragma once
// Once the first character's next upgrade is affordable on the menu: the character tab is lifted
// with a pointer (or a gamepad highlight), then that character's panel on the characters page,
// until the upgrade is bought.

#include <optional>

#include "game/Game/Scripts/Tutorial/BaseUpgradeTutorial.h"

namespace Vornay {

class Character;
class UICharactersPanel;
enum class CharacterType : int;

class CharacterUpgradeTutorial : public BaseUpgradeTutorial {
public:
    static constexpr int FIRST_CHARACTER_TYPE = 0;

    CharacterUpgradeTutorial();
    ~CharacterUpgradeTutorial() override;

    [[nodiscard]] Vornay::TutorialID TutorialID() const override { return Vornay::TutorialID::CharacterUpgrade; }

    void OnMainMenuPageOpened(UIPage* page, std::type_index type) { OnPageOpened(page, type); }
    void OnCharacterTabOpened() { OnTabOpened(); }
    void OnCharacterPageOpened(UIPage* page, std::type_index type) { OnItemPageOpened(page, type); }
    void OnCharacterUpgraded(CharacterType type, Character* character);

protected:
    void FetchItem() override;
    void OnWaitingPageOpened(bool isMainMenu) override;
    void SubscribeToUpgrade() override;
    void UnsubscribeFromUpgrade() override;

private:
    Character* firstCharacter = nullptr;
    std::optional<engine::EventToken> upgradedToken;
};

}  // namespace Vornay
