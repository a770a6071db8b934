/*
 * Draws one weapon's panel and handles its purchases. Init binds the panel to its weapon and
 * subscribes it to selection changes; from then on each change runs UpdateSelectionState, which
 * redraws through UpdateUI. That picks the locked or the upgrade view from the weapon's level, and
 * the upgrade view goes on to the level text and the buy button. A click on the button pays for
 * the next stage, raises the level and reports it to WeaponsController.
 */
#include "game/Game/Scripts/UI/WeaponPanelUI.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/UI/ScreenObjects.h"
#include "engine/render/Sprite.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Game/Scripts/UI/UIGeneralPowerIndicator.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"

namespace Vornay {

ENGINE_COMPONENT(WeaponPanelUI);

namespace {

// Does nothing when the reference is empty, so callers need not check whether the buy button has a
// gamepad component.
void SetFocus(const engine::Ref<UIGamepadButton>& button, bool focus) {
    if (UIGamepadButton* b = button.Get()) b->SetFocus(focus);
}

int StagePower(const BaseUpgradeStage* stage) {
    // The unchecked cast relies on callers passing only stages of a weapon upgrade. Null stays
    // null through it and gives a power of 0.
    const auto* weaponStage = static_cast<const BaseWeaponUpgradeStage*>(stage);
    return weaponStage ? weaponStage->Power() : 0;
}
}  // namespace

// Init is the one place that subscribes, so after being disabled the panel follows selection
// changes again only once Init has run again.
void WeaponPanelUI::OnDisable() { Unsubscribe(); }

void WeaponPanelUI::OnDestroy() { Unsubscribe(); }

void WeaponPanelUI::Unsubscribe() {
    // The token is removed once and then reset, so OnDisable followed by OnDestroy is harmless.
    if (selectedToken) WeaponsController::OnNewWeaponSelected.Remove(*selectedToken);
    selectedToken.reset();
}

// May be called again on the same panel: the weapon is rebound, while the click listener and the
// selection subscription each stay single. A null weaponData leaves the name, icon and rarity as
// they were.
void WeaponPanelUI::Init(WeaponsController* controller, BaseWeaponUpgrade* weaponUpgrade, WeaponData* weaponData, int index) {
    weaponController = controller;
    upgrade = weaponUpgrade;
    data = weaponData;
    weaponIndex = index;
    baseUpgrade = weaponUpgrade;
    panelRectTransform = dynamic_cast<engine::RectTransform*>(transform());
    engine::Button* buy = upgradesBuyButton.Get();
    gamepadButton = buy ? buy->GetComponent<UIGamepadButton>() : nullptr;
    upgradeButtonTransform = buy ? buy->transform() : nullptr;
    // The callbacks hold a Ref and look the panel up when they run, so neither uses a bare pointer
    // to a panel that may be gone.
    const engine::Ref<WeaponPanelUI> self(this);
    // The button keeps its listener for later Init calls; adding another would charge twice for
    // one click.
    if (buy && !buyClickToken) {
        buyClickToken = buy->onClick().AddListener([self] {
            if (WeaponPanelUI* panel = self.Get()) panel->UpgradeButton();
        });
    }
    if (data) {
        if (engine::Text* name = weaponName.Get()) name->SetText(data->name);
        if (engine::Image* image = weaponImage.Get()) image->SetSprite(data->icon);
        if (const RarityData* rarity = WeaponsController::GetRarityData(data->rarity)) {
            if (engine::Image* back = weaponBackImage.Get()) back->SetColor(rarity->mainColor);
            if (engine::Text* text = rarityText.Get()) {
                text->SetText(rarity->name);
                text->SetColor(rarity->textColor);
            }
        }
    }
    UpdateUI();
    UpdateSelectionState();
    // Drops the subscription of an earlier Init before the token is overwritten, since the old one
    // could not be removed afterwards.
    Unsubscribe();
    selectedToken = WeaponsController::OnNewWeaponSelected.Add([self] {
        if (WeaponPanelUI* panel = self.Get()) panel->UpdateSelectionState();
    });
}

// Level 0 is the locked state, and a panel without an upgrade counts as locked too.
bool WeaponPanelUI::IsUnlocked() const { return upgrade && upgrade->UpgradeLevel() > 0; }

void WeaponPanelUI::UpdateUI() {
    if (IsUnlocked()) {
        UpdateUpgradeState();
    } else {
        UpdateLockedState();
    }
}

void WeaponPanelUI::UpdateSelectionState() {
    ShowObject(selectionImage, WeaponsController::SelectedWeaponIndex() == weaponIndex);
    // The scale returns to one whether or not this weapon is the selected one.
    if (engine::Transform* background = backgroundTransform.Get()) background->SetLocalScale(engine::Vector3::one);
    UpdateUI();
}

void WeaponPanelUI::UpdateLockedState() {
    ShowObject(lockedStateObject, true);
    ShowObject(upgradeStateObject, false);
    ShowObject(powerObject, false);
    const int owned = data ? data->CardsAmount() : 0;
    const BaseUpgradeStage* next = upgrade ? upgrade->NextStage() : nullptr;
    const int price = next ? next->Price() : 0;
    // An unlock that costs nothing shows as complete.
    if (engine::Image* fill = cardsFillImage.Get()) {
        // The casts avoid integer division: 3 of 12 cards gives 0.25, not 0. The ratio is not
        // capped here, so 15 of 12 passes 1.25.
        fill->SetFillAmount(price <= 0 ? 1.0f : static_cast<float>(owned) / static_cast<float>(price));
    }
    if (engine::Text* text = cardsAmountText.Get()) text->SetText(std::to_string(owned) + "/" + std::to_string(price));
}

void WeaponPanelUI::UpdateUpgradeState() {
    ShowObject(lockedStateObject, false);
    ShowObject(upgradeStateObject, true);
    const BaseUpgradeStage* next = upgrade ? upgrade->NextStage() : nullptr;
    if (next) {
        if (engine::Text* price = upgradePriceText.Get()) price->SetText(std::to_string(next->Price()));
        if (engine::Image* icon = upgradeCurrencyImage.Get()) {
            // Turned on again because the maxed out branch below hides the icon.
            icon->gameObject()->SetActive(true);
            if (Currency* currency = CurrenciesController::GetCurrency(next->GetCurrencyType())) icon->SetSprite(currency->Icon());
        }
    } else {
        if (engine::Text* price = upgradePriceText.Get()) price->SetText(MAXED_OUT_TEXT);
        if (engine::Image* icon = upgradeCurrencyImage.Get()) icon->gameObject()->SetActive(false);
    }
    ShowObject(powerObject, true);
    if (engine::Text* power = powerText.Get()) power->SetText(std::to_string(StagePower(upgrade ? upgrade->CurrentStage() : nullptr)));
    RedrawUpgradeElements();
}

void WeaponPanelUI::RedrawUpgradeElements() {
    if (engine::Text* level = levelText.Get()) level->SetText(LEVEL_TEXT + std::to_string(upgrade ? upgrade->UpgradeLevel() : 0));
    // A missing upgrade is treated as maxed out, which hides the buy button instead of offering a
    // stage that does not exist.
    const bool maxed = !upgrade || upgrade->IsMaxedOut();
    ShowObject(upgradesMaxObject, maxed);
    if (engine::Button* buy = upgradesBuyButton.Get()) buy->gameObject()->SetActive(!maxed);
    if (maxed) {
        // The button has just been hidden, so it must not keep the gamepad focus.
        SetFocus(gamepadButton, false);
        return;
    }
    RedrawUpgradeButton();
}

bool WeaponPanelUI::IsNextUpgradeCanBePurchased() const {
    // IsUnlocked also proves that upgrade is not null, so it has to be tested first.
    if (!IsUnlocked() || upgrade->IsMaxedOut()) return false;
    const BaseUpgradeStage* next = upgrade->NextStage();
    return next && CurrenciesController::HasAmount(next->GetCurrencyType(), next->Price());
}

void WeaponPanelUI::RedrawUpgradeButton() {
    if (!upgrade || upgrade->IsMaxedOut()) return;
    const BaseUpgradeStage* next = upgrade->NextStage();
    if (!next) return;
    const bool affordable = CurrenciesController::HasAmount(next->GetCurrencyType(), next->Price());
    if (engine::Image* image = upgradesBuyButtonImage.Get()) {
        image->SetSprite(affordable ? upgradesBuyButtonActiveSprite : upgradesBuyButtonDisableSprite);
    }
    // Panels share the selection, so only the selected weapon's button takes the focus, and only
    // while its price can be paid.
    SetFocus(gamepadButton, affordable && WeaponsController::SelectedWeaponIndex() == weaponIndex);
    if (engine::Text* text = upgradesBuyButtonText.Get()) text->SetText(CurrenciesHelper::Format(next->Price()));
}

// Locked weapons cannot be selected. Choosing the current weapon again skips the sound and the
// event but still refreshes the power text.
void WeaponPanelUI::Select() {
    if (!IsUnlocked()) return;
    if (WeaponsController::SelectedWeaponIndex() != weaponIndex) {
        SettingsButtonBase::PlayButtonSound();
        WeaponsController::OnWeaponSelected(weaponIndex);
    }
    UIGeneralPowerIndicator::UpdateText(false);
}

void WeaponPanelUI::UpgradeButton() {
    const BaseUpgradeStage* next = upgrade ? upgrade->NextStage() : nullptr;
    // A balance equal to the price is enough: with 50 held and a price of 50 the purchase goes
    // through.
    if (!next || next->Price() > CurrenciesController::Get(next->GetCurrencyType())) return;
    Select();
    // The price is taken before UpgradeStage, while next is still the stage being bought.
    CurrenciesController::Add(next->GetCurrencyType(), -next->Price());
    upgrade->UpgradeStage();
    // Reported after the level has gone up, so listeners read the new stage.
    WeaponsController::WeaponUpgraded(data);
    SettingsButtonBase::PlayButtonSound();
    UIGeneralPowerIndicator::UpdateText(true);
}

}  // namespace Vornay
