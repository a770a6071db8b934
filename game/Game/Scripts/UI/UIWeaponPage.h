/*
 * Declares the page that keeps one WeaponPanelUI per WeaponType on top of the shared upgrades page
 * template. It borrows the weapons controller through a plain pointer, which stays null until
 * SetWeaponsController is called, and its visitor passes on the base page's fields alone.
 */
#pragma once
// The weapons page: one panel per weapon of the database.

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/Game/Scripts/UI/UIUpgradesPageBase.h"
#include "game/Game/Scripts/UI/WeaponPanelUI.h"

namespace Vornay {

enum class WeaponType : int;

class UIWeaponPage : public UIUpgradesAbstractPage<WeaponPanelUI, WeaponType> {
public:
    void Initialise() override;
    void PlayShowAnimation() override;
    void OnDestroy() override;

    void HidePage(SimpleCallback onFinish) override;
    [[nodiscard]] int SelectedIndex() const override;
    [[nodiscard]] WeaponPanelUI* GetPanel(WeaponType type) const override;

    void SetWeaponsController(WeaponsController* controller) { weaponController = controller; }
    void UpdateUI();
    [[nodiscard]] bool IsAnyActionAvailable() const;

    template <class V>
    void Fields(V& v) {
        PageFields(v);
    }

protected:
    void FinishHide() override;

private:
    WeaponsController* weaponController = nullptr;
    std::vector<engine::EventToken> weaponTokens;
    // Empty while no token is held, which is distinct from holding one.
    std::optional<engine::EventToken> upgradedToken;
};

}  // namespace Vornay
