#pragma once
// One virtual camera of the rig (declared here until the camera lands).

namespace Vornay {

class VirtualCameraCase {
public:
    void Shake(float fadeInTime, float fadeOutTime, float duration, float gain) {}
};

}  // namespace Vornay
