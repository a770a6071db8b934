#pragma once
// From the third level on, once the first weapon's next stage is affordable: the weapon tab is
// lifted with a pointer (or a gamepad highlight), then that weapon's panel on the weapons page,
// until the stage is bought. Both tabs wait disabled meanwhile.

#include <optional>

#include "game/Game/Scripts/Tutorial/BaseUpgradeTutorial.h"

namespace Vornay {

class BaseWeaponUpgrade;
class UIWeaponPage;
class WeaponData;

class WeaponUpgradeTutorial : public BaseUpgradeTutorial {
public:
    static constexpr int FIRST_WEAPON_TYPE = 0;

    WeaponUpgradeTutorial();
    ~WeaponUpgradeTutorial() override;

    [[nodiscard]] Vornay::TutorialID TutorialID() const override { return Vornay::TutorialID::WeaponUpgrade; }

    void OnMainMenuPageOpened(UIPage* page, std::type_index type) { OnPageOpened(page, type); }
    void OnWeaponTabOpened() { OnTabOpened(); }
    void OnWeaponPageOpened(UIPage* page, std::type_index type) { OnItemPageOpened(page, type); }
    void OnWeaponUpgraded();

protected:
    [[nodiscard]] engine::Vector3 TabPointerOffset() const override { return engine::Vector3(0.0f, 0.1f, 0.0f); }
    void FetchItem() override;
    void OnWaitingPageOpened(bool isMainMenu) override;
    void SubscribeToUpgrade() override;
    void UnsubscribeFromUpgrade() override;
    void OnStarted() override;
    void OnCompleted() override;

private:
    WeaponData* weaponData = nullptr;
    BaseWeaponUpgrade* weaponUpgrade = nullptr;
    std::optional<engine::EventToken> upgradedToken;
};

}  // namespace Vornay
