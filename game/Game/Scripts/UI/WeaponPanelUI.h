/*
 * Declares the panel that shows a weapon either as locked, with its card progress, or as
 * upgradable, with level, power and price. The engine references are filled through the Fields
 * visitor, while the weapon itself arrives later through Init, which should run before the panel
 * is used. UpdateUI chooses between the two views and may be called whenever cards, currency or
 * level change. The pointers to the weapon's data and upgrade are borrowed, so both must outlive
 * the panel's use of them.
 */
#pragma once
// One weapon on the weapons page: locked with its cards, or its stage, price and buy button.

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

namespace Vornay {

class BaseWeaponUpgrade;
class WeaponData;
class WeaponsController;

class WeaponPanelUI : public UIUpgradeAbstractPanel {
public:
    static constexpr const char* MAXED_OUT_TEXT = "MAXED OUT";
    // Ends in a space because the level number is appended directly, as in "LEVEL 3".
    static constexpr const char* LEVEL_TEXT = "LEVEL ";

    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::Image> weaponImage;
    engine::Ref<engine::Image> weaponBackImage;
    engine::Ref<engine::Text> rarityText;
    // Shown while the level is 0; upgradeStateObject is its opposite, and the two are switched
    // together.
    engine::Ref<engine::GameObject> lockedStateObject;
    // Filled by the share of the unlock price already owned in cards.
    engine::Ref<engine::Image> cardsFillImage;
    engine::Ref<engine::Text> cardsAmountText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> upgradeStateObject;
    engine::Ref<engine::Text> upgradePriceText;
    // Hidden once no next stage is left, when the price text reads MAXED_OUT_TEXT.
    engine::Ref<engine::Image> upgradeCurrencyImage;
    engine::Color upgradeStateActiveColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color upgradeStateUnactiveColor = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
    std::vector<engine::Ref<engine::Image>> upgradesStatesImages;
    engine::Ref<engine::Button> upgradesBuyButton;
    engine::Ref<engine::Image> upgradesBuyButtonImage;
    engine::Ref<engine::Text> upgradesBuyButtonText;
    // Used while the next stage can be paid for; the disable sprite replaces it otherwise. The
    // sprite does not block the click, so UpgradeButton checks the balance itself.
    engine::Sprite* upgradesBuyButtonActiveSprite = nullptr;
    engine::Sprite* upgradesBuyButtonDisableSprite = nullptr;
    // Takes the place of the buy button when the weapon is maxed out or has no upgrade.
    engine::Ref<engine::GameObject> upgradesMaxObject;

    void OnDisable() override;
    void OnDestroy() override;

    void Init(WeaponsController* weaponController, BaseWeaponUpgrade* upgrade, WeaponData* data, int weaponIndex);
    [[nodiscard]] bool IsUnlocked() const override;
    void RedrawUpgradeButton() override;
    void OnPanelOpened() override {}
    void Select() override;

    void UpdateUI();
    void UpdateSelectionState();
    // False for a locked weapon even when enough cards are owned, since it answers for upgrades
    // and not for unlocks.
    [[nodiscard]] bool IsNextUpgradeCanBePurchased() const;
    void UpdateUpgradeState();
    void UpdateLockedState();
    void RedrawUpgradeElements();
    void UpgradeButton();

    [[nodiscard]] WeaponData* Data() const { return data; }
    [[nodiscard]] BaseWeaponUpgrade* Upgrade() const { return upgrade; }
    [[nodiscard]] int WeaponIndex() const { return weaponIndex; }

    template <class V>
    void Fields(V& v) {
        // Visits the base panel's fields before this panel's own.
        PanelFields(v);
        v("weaponName", weaponName);
        v("weaponImage", weaponImage);
        v("weaponBackImage", weaponBackImage);
        v("rarityText", rarityText);
        v("lockedStateObject", lockedStateObject);
        v("cardsFillImage", cardsFillImage);
        v("cardsAmountText", cardsAmountText);
        v("levelText", levelText);
        v("upgradeStateObject", upgradeStateObject);
        v("upgradePriceText", upgradePriceText);
        v("upgradeCurrencyImage", upgradeCurrencyImage);
        v("upgradeStateActiveColor", upgradeStateActiveColor);
        v("upgradeStateUnactiveColor", upgradeStateUnactiveColor);
        v("upgradesStatesImages", upgradesStatesImages);
        v("upgradesBuyButton", upgradesBuyButton);
        v("upgradesBuyButtonImage", upgradesBuyButtonImage);
        v("upgradesBuyButtonText", upgradesBuyButtonText);
        v("upgradesBuyButtonActiveSprite", upgradesBuyButtonActiveSprite);
        v("upgradesBuyButtonDisableSprite", upgradesBuyButtonDisableSprite);
        v("upgradesMaxObject", upgradesMaxObject);
    }

private:
    void Unsubscribe();

    WeaponData* data = nullptr;
    BaseWeaponUpgrade* upgrade = nullptr;
    // Compared with the controller's selected index to tell whether this panel is the selected
    // one, so both must count weapons in the same order.
    int weaponIndex = 0;
    WeaponsController* weaponController = nullptr;
    // Set only while subscribed to the selection event.
    std::optional<engine::EventToken> selectedToken;
    // Marks that the buy button already has its listener; Unsubscribe leaves it alone.
    std::optional<engine::EventToken> buyClickToken;
};

}  // namespace Vornay
