#pragma once
// Short haptic pulses on the device's vibrator, only on a mobile device and while the player's
// vibration switch is on.

#include <cstdint>
#include <vector>

#include "game/ExtraComponents/Vibration/VibrationIntensity.h"

namespace Vornay {

class Vibration {
public:
    static constexpr std::int64_t LIGHT_INTENSITY_DURATION = 15;
    static constexpr std::int64_t MEDIUM_INTENSITY_DURATION = 15;
    static constexpr std::int64_t HARD_INTENSITY_DURATION = 15;

    static void Vibrate(VibrationIntensity intensity);
    static void Vibrate(std::int64_t milliseconds);
    // Alternating off / on durations in milliseconds; repeat is the index to loop from, -1 for once.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    [[nodiscard]] static bool HasVibrator();
    static void Cancel();
};

}  // namespace Vornay
