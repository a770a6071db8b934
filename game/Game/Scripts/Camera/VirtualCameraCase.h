#pragma once
// Placeholder of one virtual camera of the rig.

namespace Vornay {

class VirtualCameraCase {
public:
    [[nodiscard]] float FarClipPlane() const { return 0.0f; }
};

}  // namespace Vornay
