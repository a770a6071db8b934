/*
 * Specialises the base menu tab for UIWeaponPage by overriding its page hooks. The page is held as
 * a reference that is empty until FindPage fills it, so WeaponPage can return null.
 */
#pragma once
// The menu tab that opens the weapons page.

#include "engine/core/Ref.h"
#include "game/Game/Scripts/UI/BaseMenuTab.h"

namespace Vornay {

class UIWeaponPage;

class WeaponTab : public BaseMenuTab {
public:
    template <class V>
    void Fields(V& v) {
        BaseMenuTab::Fields(v);
    }

    [[nodiscard]] UIWeaponPage* WeaponPage() const { return weaponPage.Get(); }

protected:
    [[nodiscard]] std::type_index PageClass() const override;
    [[nodiscard]] bool IsAnyActionAvailable() const override;
    void FindPage() override;

private:
    engine::Ref<UIWeaponPage> weaponPage;
};

}  // namespace Vornay
