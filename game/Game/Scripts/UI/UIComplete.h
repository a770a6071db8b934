#pragma once
// Stand-in until the game pages land: what the game flow calls on the level-complete page.

#include <vector>

#include "game/Game/Scripts/WeaponSystem/WeaponType.h"
#include "game/Modules/UIManager/UIController.h"
#include "game/Modules/UIManager/UIPage.h"

namespace Vornay {

class UIComplete : public UIPage {
public:
    void Initialise() override {}
    void PlayShowAnimation() override { UIController::OnPageOpened(this); }
    void PlayHideAnimation() override { UIController::OnPageClosed(this); }

    void SetData(int currentWorld, int currentLevel, int collectedMoney, int collectedExperience,
                 const std::vector<WeaponType>& collectedCards) {}
    void UpdateExperienceLabel(int experienceGained) {}
};

}  // namespace Vornay
