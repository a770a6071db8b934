#pragma once
// Stand-in until the game pages land: what the level system calls on the main menu.

#include "game/Modules/UIManager/UIController.h"
#include "game/Modules/UIManager/UIPage.h"

namespace Vornay {

class UIMainMenu : public UIPage {
public:
    void Initialise() override {}
    void PlayShowAnimation() override { UIController::OnPageOpened(this); }
    void PlayHideAnimation() override { UIController::OnPageClosed(this); }

    void UpdateLevelText() {}
    // The level strip reloads for the loaded level.
    void ReloadLevelProgression() {}
};

}  // namespace Vornay
