#pragma once
// Placeholder of one virtual camera of the rig: shakes do nothing yet.

namespace Vornay {

class VirtualCameraCase {
public:
    void Shake(float fadeInTime, float fadeOutTime, float duration, float gain) {}
};

}  // namespace Vornay
