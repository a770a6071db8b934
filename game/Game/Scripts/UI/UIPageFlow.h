#pragma once
// The end of a page's hide: reported to the page controller when it asked for the hide, else the
// page only switches its canvas off (a page closing itself raises no close event).

#include "game/Modules/UIManager/UIController.h"
#include "game/Modules/UIManager/UIPage.h"

namespace Vornay {

inline void FinishPageHide(UIPage* page) {
    if (!page) return;
    if (page->IsHiding()) {
        UIController::OnPageClosed(page);
    } else {
        page->DisableCanvas();
    }
}

}  // namespace Vornay
