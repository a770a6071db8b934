/*
 * Answers layout questions from the camera's aspect and the screen's pixel size and density,
 * logging an error when the source value is missing.
 */
#include "game/Scripts/UI/UIUtils.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace Vornay {

namespace {
// Exact in binary floating point, so a true 9:16 aspect compares equal and not wider.
constexpr float kPhoneAspect = 0.5625f;  // 9:16
}

bool UIUtils::IsWideScreen(const engine::Camera* camera) {
    if (!camera) {
        engine::Debug::LogError("[UIUtils] IsWideScreen needs a camera.");
        return false;
    }
    return camera->aspect() > kPhoneAspect;
}

float UIUtils::GetDeviceDiagonalSizeInInches() {
    const float dpi = engine::Screen::dpi();
    // Written as a negated comparison so that a NaN density is refused along with zero and
    // negatives.
    if (!(dpi > 0.0f)) {
        engine::Debug::LogError("[UIUtils] The screen density is unknown, so its size in inches is too.");
        return 0.0f;
    }
    const float w = static_cast<float>(engine::Screen::width()) / dpi;
    const float h = static_cast<float>(engine::Screen::height()) / dpi;
    // 1080 x 1920 at 480 dpi is 2.25 by 4 inches, so about 4.59.
    return std::sqrt(w * w + h * h);
}

}  // namespace Vornay
