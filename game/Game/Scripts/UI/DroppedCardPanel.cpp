/*
 * Fills a weapon card and plays its unlock progress. Initialise must run first: it looks up the
 * weapon, its rarity and its upgrade, stores the card count and hides the progress panel.
 * OnDisplayed then uses those stored values to show the counter and animate the bar, and once
 * enough cards are held it swaps the bar for the equip button. Clicking that button selects the
 * weapon and shows the equipped mark.
 */
#include "game/Game/Scripts/UI/DroppedCardPanel.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/UI/ScreenObjects.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/Tween/Cases/ImageTweenCases.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

ENGINE_COMPONENT(DroppedCardPanel);

void DroppedCardPanel::Initialise(WeaponType type) {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    // The flag keeps a card that is initialised again from adding a second listener, which would
    // run the click handler twice per press.
    if (engine::GameObject* equip = progressEquipButtonObject.Get(); equip && !equipBound) {
        if (auto* button = equip->GetComponent<engine::Button>()) {
            equipBound = true;
            // The listener holds a Ref and not a bare this, so a click arriving after the card is
            // gone finds null and does nothing.
            const engine::Ref<DroppedCardPanel> self(this);
            button->onClick().AddListener([self] {
                if (DroppedCardPanel* card = self.Get()) card->OnEquipButtonClicked();
            });
        }
    }
    // Each lookup depends on the weapon data, so an unknown type leaves the rarity and upgrade
    // null and the count at zero.
    weaponData = WeaponsController::GetWeaponData(type);
    rarityData = weaponData ? WeaponsController::GetRarityData(weaponData->Rarity()) : nullptr;
    weaponUpgrade = weaponData ? WeaponsController::GetWeaponUpgrade(weaponData->Type()) : nullptr;
    // A snapshot: cards gained after this point do not appear until Initialise runs again.
    currentCardsAmount = weaponData ? weaponData->CardsAmount() : 0;
    if (weaponData) {
        if (engine::Text* title = titleText.Get()) title->SetText(weaponData->Name());
        if (engine::Image* preview = weaponPreviewImage.Get()) preview->SetSprite(weaponData->Icon());
    }
    if (rarityData) {
        if (engine::Text* rarity = rarityText.Get()) {
            rarity->SetText(rarityData->name);
            rarity->SetColor(rarityData->textColor);
        }
        if (engine::Image* back = weaponBackgroundImage.Get()) back->SetColor(rarityData->mainColor);
    }
    ShowObject(progressPanelObject, false);
}

void DroppedCardPanel::OnDisplayed() {
    // The unlock stage's price is the cards needed; a weapon with fewer stages has no progress.
    const BaseUpgradeStage* unlockStage = weaponUpgrade ? weaponUpgrade->GetStage(1) : nullptr;
    if (!unlockStage) {
        engine::Debug::LogWarning("[Cards]: " + std::string(weaponData ? weaponData->Name() : "weapon") +
                                  " has no unlock stage, its card progress is hidden");
        ShowObject(progressPanelObject, false);
        return;
    }
    // With 3 cards held and a price of 10, the label reads 3/10 and the bar runs to 0.3; the float
    // casts below matter, since integer division would give 0.
    const int needed = unlockStage->Price();
    ShowObject(progressPanelObject, true);
    ShowObject(progressFillbarObject, true);
    ShowObject(progressEquipButtonObject, false);
    ShowObject(progressEquipedObject, false);
    if (engine::Text* text = progressFillbarText.Get()) text->SetText(engine::Format(CARDS_TEXT, currentCardsAmount, needed));
    if (engine::GameObject* panel = progressPanelObject.Get()) {
        // Starts at 0.8 so that the tween to full size reads as a pop.
        panel->transform()->SetLocalScale(engine::Vector3::one * 0.8f);
        TransformTweenCases::DOScale(panel->transform(), 1.0f, 0.15f)->SetEasing(Ease::Type::BackOut);
    }
    // A price of nothing is already paid.
    const float fill = needed <= 0 ? 1.0f : static_cast<float>(currentCardsAmount) / static_cast<float>(needed);
    engine::Image* fillImage = progressFillbarImage.Get();
    if (!fillImage) return;
    fillImage->SetFillAmount(0.0f);
    // Decided now and captured by value, so the callback acts on the same count the bar was drawn
    // for.
    const bool unlocked = currentCardsAmount >= needed;
    const engine::Ref<DroppedCardPanel> self(this);
    ImageTweenCases::DOFillAmount(fillImage, fill, 0.4f, 0.1f)->OnComplete([self, unlocked] {
        if (!unlocked) return;
        // Leaves the full bar visible for half a second before the button replaces it. The card is
        // looked up again inside, as it may have gone during the wait.
        Tween::DelayedCall(0.5f, [self] {
            DroppedCardPanel* card = self.Get();
            if (!card) return;
            ShowObject(card->progressFillbarObject, false);
            ShowObject(card->progressEquipButtonObject, true);
            if (engine::GameObject* equip = card->progressEquipButtonObject.Get()) {
                equip->transform()->SetLocalScale(engine::Vector3::one * 0.7f);
                TransformTweenCases::DOScale(equip->transform(), 1.0f, 0.25f)->SetEasing(Ease::Type::BackOut);
            }
        });
    });
}

void DroppedCardPanel::OnEquipButtonClicked() {
    if (weaponData) WeaponsController::SelectWeapon(weaponData->Type());
    ShowObject(progressEquipButtonObject, false);
    ShowObject(progressEquipedObject, true);
    SettingsButtonBase::PlayButtonSound();
}

}  // namespace Vornay
