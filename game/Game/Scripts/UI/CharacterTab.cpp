/*
 * Links a menu tab to the characters page: FindPage stores the page, and IsAnyActionAvailable
 * forwards to it, answering false while no page is held.
 */
#include "game/Game/Scripts/UI/CharacterTab.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/UI/UICharactersPanel.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

ENGINE_COMPONENT(CharacterTab);

std::type_index CharacterTab::PageClass() const { return typeid(UICharactersPanel); }

bool CharacterTab::IsAnyActionAvailable() const {
    UICharactersPanel* page = characterPanel.Get();
    return page && page->IsAnyActionAvailable();
}

void CharacterTab::FindPage() { characterPanel = UIController::GetPage<UICharactersPanel>(); }

}  // namespace Vornay
