#pragma once
// Screen and camera questions the UI asks.

namespace engine {
class Camera;
}

namespace Vornay {

class UIUtils {
public:
    // Wider than 9:16 (tablets); exactly 9:16 is a phone. No camera: false, with an error.
    [[nodiscard]] static bool IsWideScreen(const engine::Camera* camera);
    // The screen's diagonal from its pixel size and density; 0 (with an error) when the density
    // is unknown.
    [[nodiscard]] static float GetDeviceDiagonalSizeInInches();
};

}  // namespace Vornay
