#pragma once
// Stand-in until the game pages land: what the level system calls on the in-game page.

#include <vector>

#include "game/Game/Scripts/LevelSystem/RoomData.h"
#include "game/Modules/UIManager/UIController.h"
#include "game/Modules/UIManager/UIPage.h"

namespace Vornay {

class UIGame : public UIPage {
public:
    void Initialise() override {}
    void PlayShowAnimation() override { UIController::OnPageOpened(this); }
    void PlayHideAnimation() override { UIController::OnPageClosed(this); }

    void InitRoomsUI(const std::vector<RoomData>& rooms) {}
    void UpdateReachedRoomUI(int roomReachedIndex) {}
    void UpdateCoinsText(int newAmount) {}
};

}  // namespace Vornay
