/*
 * Supplies the weapon-specific parts of a tutorial built on `BaseUpgradeTutorial`: which item to
 * fetch, when to begin, and which event ends it. Both tabs are disabled at the start; a visit to
 * the main menu with enough currency begins step one, and the upgrade event leads to
 * `CompleteTutorial`. `OnCompleted` gives both tabs back.
 */
#include "game/Game/Scripts/Tutorial/WeaponUpgradeTutorial.h"

#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/UI/CharacterTab.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/UI/UIWeaponPage.h"
#include "game/Game/Scripts/UI/WeaponTab.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

WeaponUpgradeTutorial::WeaponUpgradeTutorial()
    : BaseUpgradeTutorial(ItemTabKind::Weapon, typeid(UIWeaponPage), FIRST_WEAPON_TYPE) {}

// The upgrade listener captures `this`, so it must be removed before the object goes.
WeaponUpgradeTutorial::~WeaponUpgradeTutorial() { UnsubscribeFromUpgrade(); }

void WeaponUpgradeTutorial::FetchItem() {
    weaponData = WeaponsController::GetWeaponData(static_cast<WeaponType>(FIRST_WEAPON_TYPE));
    weaponUpgrade = weaponData ? UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weaponData->UpgradeType()) : nullptr;
}

void WeaponUpgradeTutorial::OnStarted() {
    if (BaseMenuTab* tab = ItemTab()) tab->Disable();
    if (BaseMenuTab* tab = OtherTab()) tab->Disable();
}

void WeaponUpgradeTutorial::OnWaitingPageOpened(bool isMainMenu) {
    // The index counts from zero: 0 and 1 are turned away, and 2, the third level, is the first to
    // pass.
    if (!isMainMenu || ActiveRoom::CurrentLevelIndex() < 2 || !weaponUpgrade) return;
    const BaseUpgradeStage* next = weaponUpgrade->NextStage();
    if (!next) return;
    if (CurrenciesController::HasAmount(next->GetCurrencyType(), next->Price())) {
        BeginStepOne();
    } else if (BaseMenuTab* tab = ItemTab()) {
        tab->Disable();
    }
}

void WeaponUpgradeTutorial::SubscribeToUpgrade() {
    // An empty optional means not subscribed, so repeated calls add one listener at most.
    if (!upgradedToken) upgradedToken = WeaponsController::OnWeaponUpgraded.Add([this] { OnWeaponUpgraded(); });
    // Bought before the page opened: nothing is left to show.
    if (WeaponsController::IsTutorialWeaponUpgraded()) OnWeaponUpgraded();
}

void WeaponUpgradeTutorial::UnsubscribeFromUpgrade() {
    if (upgradedToken) WeaponsController::OnWeaponUpgraded.Remove(*upgradedToken);
    upgradedToken.reset();
}

void WeaponUpgradeTutorial::OnWeaponUpgraded() {
    // Only the taught weapon's upgrade finishes it.
    if (IsFinished() || !WeaponsController::IsTutorialWeaponUpgraded()) return;
    CompleteTutorial();
}

void WeaponUpgradeTutorial::OnCompleted() {
    if (BaseMenuTab* tab = ItemTab()) tab->Activate();
    if (BaseMenuTab* tab = OtherTab()) tab->Activate();
}

}  // namespace Vornay
