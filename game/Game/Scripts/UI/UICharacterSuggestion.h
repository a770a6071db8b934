#pragma once
// Stand-in until the game pages land: what the level system calls on the character suggestion.

#include "game/Modules/UIManager/UIController.h"
#include "game/Modules/UIManager/UIPage.h"

namespace Vornay {

class UICharacterSuggestion : public UIPage {
public:
    void Initialise() override {}
    void PlayShowAnimation() override { UIController::OnPageOpened(this); }
    void PlayHideAnimation() override { UIController::OnPageClosed(this); }

    void SetData(float lastProgression, float currentProgression) {}
};

}  // namespace Vornay
