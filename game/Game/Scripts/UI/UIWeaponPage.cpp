/*
 * Shows a panel for each weapon in the database and keeps the panels current as weapons are
 * unlocked or upgraded. Initialise builds them in database order and subscribes to both weapon
 * events; an event or a show ends in UpdateUI, which refreshes all panels. The subscriptions last
 * from Initialise to OnDestroy, so the panels are refreshed even while the page is hidden.
 */
#include "game/Game/Scripts/UI/UIWeaponPage.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/UI/OverlayUI.h"
#include "game/Game/Scripts/UI/UIPageFlow.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

ENGINE_COMPONENT(UIWeaponPage);

void UIWeaponPage::Initialise() {
    UIUpgradesPageBase::Initialise();
    if (!weaponController) weaponController = WeaponsController::Instance();
    itemPanels.clear();
    WeaponDatabase* weaponDatabase = WeaponsController::Database();
    // Without a database the page has no panels and makes no subscriptions.
    if (!weaponDatabase) return;
    for (std::size_t i = 0; i < weaponDatabase->weapons.size(); ++i) {
        WeaponData* weapon = &weaponDatabase->weapons[i];
        if (WeaponPanelUI* panel = AddNewPanel()) {
            panel->Init(weaponController, weapon ? WeaponsController::GetWeaponUpgrade(weapon->Type()) : nullptr, weapon,
                        static_cast<int>(i));
        }
    }
    const engine::Ref<UIWeaponPage> self(this);
    weaponTokens.push_back(WeaponsController::OnWeaponUnlocked.Add([self](WeaponData*) {
        if (UIWeaponPage* page = self.Get()) page->UpdateUI();
    }));
    upgradedToken = WeaponsController::OnWeaponUpgraded.Add([self] {
        if (UIWeaponPage* page = self.Get()) page->UpdateUI();
    });
}

void UIWeaponPage::OnDestroy() {
    UIUpgradesPageBase::OnDestroy();
    // The events are static and outlive the page, so its listeners have to be taken off.
    for (engine::EventToken token : weaponTokens) WeaponsController::OnWeaponUnlocked.Remove(token);
    weaponTokens.clear();
    // Empty when Initialise returned early or never ran.
    if (upgradedToken) WeaponsController::OnWeaponUpgraded.Remove(*upgradedToken);
    upgradedToken.reset();
}

int UIWeaponPage::SelectedIndex() const { return WeaponsController::SelectedWeaponIndex(); }

// Searches in page order and returns the first match, or null. Panels that are gone or have no
// data are passed over.
WeaponPanelUI* UIWeaponPage::GetPanel(WeaponType type) const {
    for (const auto& ref : itemPanels) {
        WeaponPanelUI* panel = ref.Get();
        if (panel && panel->Data() && panel->Data()->Type() == type) return panel;
    }
    return nullptr;
}

void UIWeaponPage::UpdateUI() {
    for (WeaponPanelUI* panel : ItemPanels()) panel->UpdateUI();
}

// Stops at the first panel whose next upgrade can be bought; a page without panels gives false.
bool UIWeaponPage::IsAnyActionAvailable() const {
    for (WeaponPanelUI* panel : ItemPanels()) {
        if (panel->IsNextUpgradeCanBePurchased()) return true;
    }
    return false;
}

void UIWeaponPage::PlayShowAnimation() {
    // The base show runs first and calls OnPanelOpened on the panels, so UpdateUI has the last
    // word on what they display.
    UIUpgradesPageBase::PlayShowAnimation();
    UpdateUI();
    OverlayUI::ShowOverlay();
}

void UIWeaponPage::HidePage(SimpleCallback onFinish) { UIController::HidePage<UIWeaponPage>(std::move(onFinish)); }

// No slide-out here: the hide ends at once.
void UIWeaponPage::FinishHide() { FinishPageHide(this); }

}  // namespace Vornay
