/*
 * Links the menu tab to UIWeaponPage: FindPage caches the page, and the action check asks that
 * cached page, answering false while there is none.
 */
#include "game/Game/Scripts/UI/WeaponTab.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/UI/UIWeaponPage.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

ENGINE_COMPONENT(WeaponTab);

std::type_index WeaponTab::PageClass() const { return typeid(UIWeaponPage); }

bool WeaponTab::IsAnyActionAvailable() const {
    UIWeaponPage* page = weaponPage.Get();
    return page && page->IsAnyActionAvailable();
}

void WeaponTab::FindPage() { weaponPage = UIController::GetPage<UIWeaponPage>(); }

}  // namespace Vornay
