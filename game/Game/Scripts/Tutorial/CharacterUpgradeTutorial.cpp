/*
 * Teaches the first character upgrade by filling in the hooks of BaseUpgradeTutorial. When
 * OnWaitingPageOpened runs for the main menu, the price of the next upgrade decides between
 * beginning step one and disabling the character tab. The upgrade event, held through a token,
 * completes the tutorial once it names the first character.
 */
#include "game/Game/Scripts/Tutorial/CharacterUpgradeTutorial.h"

#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/UI/CharacterTab.h"
#include "game/Game/Scripts/UI/UICharactersPanel.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/UI/WeaponTab.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

CharacterUpgradeTutorial::CharacterUpgradeTutorial()
    : BaseUpgradeTutorial(ItemTabKind::Character, typeid(UICharactersPanel), FIRST_CHARACTER_TYPE) {}

// The event's callback captures this, so it has to be removed before the object goes.
CharacterUpgradeTutorial::~CharacterUpgradeTutorial() { UnsubscribeFromUpgrade(); }

void CharacterUpgradeTutorial::FetchItem() {
    firstCharacter = CharactersController::GetCharacter(static_cast<CharacterType>(FIRST_CHARACTER_TYPE));
}

void CharacterUpgradeTutorial::OnWaitingPageOpened(bool isMainMenu) {
    if (BaseMenuTab* weapon = OtherTab()) weapon->Disable();
    // A level index of 0 stops here; 1 is the lowest that goes on to the price check.
    if (!isMainMenu || ActiveRoom::CurrentLevelIndex() < 1 || !firstCharacter) return;
    const CharacterUpgrade* next = firstCharacter->GetNextUpgrade();
    if (!next) return;
    if (CurrenciesController::HasAmount(next->currencyType, next->price)) {
        BeginStepOne();
    } else if (BaseMenuTab* tab = ItemTab()) {
        tab->Disable();
    }
}

void CharacterUpgradeTutorial::SubscribeToUpgrade() {
    // A held token means the callback is already added, so a repeated call adds no second one.
    if (upgradedToken) return;
    upgradedToken = CharactersController::OnCharacterUpgradedEvent.Add(
        [this](CharacterType type, Character* character) { OnCharacterUpgraded(type, character); });
}

void CharacterUpgradeTutorial::UnsubscribeFromUpgrade() {
    if (upgradedToken) CharactersController::OnCharacterUpgradedEvent.Remove(*upgradedToken);
    // With the token emptied, a second call does nothing and SubscribeToUpgrade can add the
    // callback again.
    upgradedToken.reset();
}

void CharacterUpgradeTutorial::OnCharacterUpgraded(CharacterType type, Character*) {
    // Another character's upgrade is not the one taught.
    if (static_cast<int>(type) != FIRST_CHARACTER_TYPE) return;
    CompleteTutorial();
}

}  // namespace Vornay
