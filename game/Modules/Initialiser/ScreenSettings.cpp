/*
 * Applies the sleep timeout, then picks the target frame rate from the display or the authored
 * default.
 */
#include "game/Modules/Initialiser/ScreenSettings.h"

#include "engine/core/Application.h"

namespace Vornay {

void ScreenSettings::Initialise() const {
    engine::Screen::SetSleepTimeout(sleepTimeout);
    const engine::RefreshRate rate = engine::Screen::currentResolution().refreshRateRatio;
    // A zero denominator would break the division, and a zero numerator would give a target of 0.
    if (setFrameRateAutomatically && rate.numerator != 0 && rate.denominator != 0) {
        // 60000/1001 gives 59.
        engine::Application::SetTargetFrameRate(static_cast<int>(rate.numerator / rate.denominator));
    } else {
        engine::Application::SetTargetFrameRate(static_cast<int>(defaultFrameRate));
    }
}

}  // namespace Vornay
