#pragma once
// The screen's sleep timeout and the frame-rate choice applied at start-up.

#include "engine/core/Screen.h"
#include "game/Modules/Initialiser/AllowedFrameRates.h"

namespace Vornay {

struct ScreenSettings {
    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    // Kept with the authored data; nothing reads it.
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
    // -1: the screen never sleeps.
    int sleepTimeout = engine::Screen::kNeverSleep;

    // Sets the sleep timeout and the target frame rate (the display's whole rate when automatic
    // and the display reports one).
    void Initialise() const;

    template <class V>
    void Fields(V& v) {
        v("setFrameRateAutomatically", setFrameRateAutomatically);
        v("defaultFrameRate", defaultFrameRate);
        v("batterySaveFrameRate", batterySaveFrameRate);
        v("sleepTimeout", sleepTimeout);
    }
};

}  // namespace Vornay
