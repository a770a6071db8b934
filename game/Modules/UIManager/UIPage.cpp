/*
 * Default page behaviour around two cached components: isPageDisplayed is updated even when no
 * canvas was found, so the flag and the canvas are handled separately.
 */
#include "game/Modules/UIManager/UIPage.h"

#include "engine/assets/Registration.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

ENGINE_COMPONENT(UIPage);

void UIPage::Unload() {
    isPageDisplayed = false;
    isHiding = false;
    pendingCloseCallback = nullptr;
    if (auto* c = canvas.Get()) c->SetEnabled(false);
}

void UIPage::CacheComponents() {
    canvas = gameObject()->GetComponent<engine::Canvas>();
    graphicRaycaster = gameObject()->GetComponent<engine::GraphicRaycaster>();
}

void UIPage::EnableCanvas() {
    isPageDisplayed = true;
    if (auto* c = canvas.Get()) c->SetEnabled(true);
}

void UIPage::DisableCanvas() {
    isPageDisplayed = false;
    if (auto* c = canvas.Get()) c->SetEnabled(false);
    // Hiding through here turns the in-game page's input back on; Unload leaves it alone.
    UIController::SetGameUIInputState(true);
}

}  // namespace Vornay
