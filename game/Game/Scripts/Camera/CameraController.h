#pragma once
// Placeholder of the camera rig.

#include "engine/core/Enum.h"
#include "game/Game/Scripts/Camera/VirtualCameraCase.h"

namespace Vornay {

ENGINE_ENUM(CameraType, Menu = 0, Main = 1)

class CameraController {
public:
    static VirtualCameraCase* GetCamera(CameraType type) { return nullptr; }
    static void EnableCamera(CameraType type) {}
    static void SetCameraShiftState(bool state) {}
};

}  // namespace Vornay
