#pragma once
// The camera rig (declared here until the camera lands: only what the player's code calls).

#include "game/Game/Scripts/Camera/CameraType.h"
#include "game/Game/Scripts/Camera/VirtualCameraCase.h"

namespace Vornay {

class BaseEnemyBehavior;

class CameraController {
public:
    static VirtualCameraCase* GetCamera(CameraType type) { return nullptr; }
    static void SetEnemyTarget(BaseEnemyBehavior* enemy) {}
};

}  // namespace Vornay
