/*
 * Switches one canvas on and off through static calls. The canvas reference is shared by the whole
 * class and set by Initialise; while it is empty, showing and hiding do nothing and IsShown
 * answers false.
 */
#include "game/Game/Scripts/UI/OverlayUI.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(OverlayUI);

void OverlayUI::Initialise() { canvas = gameObject()->GetComponent<engine::Canvas>(); }

void OverlayUI::ShowOverlay() {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
}

void OverlayUI::HideOverlay() {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
}

bool OverlayUI::IsShown() {
    engine::Canvas* c = canvas.Get();
    return c && c->enabled();
}

}  // namespace Vornay
