#pragma once
// Stand-in until the game pages land: the game-over page.

#include "game/Modules/UIManager/UIController.h"
#include "game/Modules/UIManager/UIPage.h"

namespace Vornay {

class UIGameOver : public UIPage {
public:
    void Initialise() override {}
    void PlayShowAnimation() override { UIController::OnPageOpened(this); }
    void PlayHideAnimation() override { UIController::OnPageClosed(this); }
};

}  // namespace Vornay
