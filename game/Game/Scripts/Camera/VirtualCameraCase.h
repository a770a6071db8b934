#pragma once
// One virtual camera of the rig by type, with its noise for shakes.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/VirtualCameraNoise.h"
#include "game/Game/Scripts/Camera/CameraType.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class VirtualCameraCase {
public:
    CameraType cameraType = CameraType::Menu;
    engine::Ref<engine::VirtualCamera> virtualCamera;

    // Finds the noise component.
    void Init();
    // The amplitude rises from 0 to 2 x gain over fadeInTime, holds for duration and falls back to 0
    // over fadeOutTime; a new shake cuts the running one short.
    void Shake(float fadeInTime, float fadeOutTime, float duration, float gain);
    // Stops a running shake (the rig is going away).
    void StopShake();

    [[nodiscard]] CameraType GetCameraType() const { return cameraType; }
    [[nodiscard]] engine::VirtualCamera* VirtualCamera() const { return virtualCamera.Get(); }
    [[nodiscard]] engine::VirtualCameraNoise* CameraPerlin() const { return noise.Get(); }

    template <class V>
    void Fields(V& v) {
        v("cameraType", cameraType);
        v("virtualCamera", virtualCamera);
    }

private:
    engine::Ref<engine::VirtualCameraNoise> noise;
    std::shared_ptr<TweenCase> shakeTweenCase;
};

}  // namespace Vornay
