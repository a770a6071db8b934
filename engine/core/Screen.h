#pragma once
// The device screen: size, density, safe area, orientation, refresh rate and sleep timeout.
// Headless it holds settable values (a portrait phone by default); the window front end sets the
// window's size.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;
    [[nodiscard]] double value() const { return denominator ? static_cast<double>(numerator) / denominator : 0.0; }
};

struct Resolution {
    int width = 1080;
    int height = 1920;
    RefreshRate refreshRateRatio;
};

class Screen {
public:
    static constexpr int kNeverSleep = -1;

    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    [[nodiscard]] static float dpi();
    // In pixels, origin bottom-left; the whole screen unless a notch or bar takes part of it.
    [[nodiscard]] static Rect safeArea();
    [[nodiscard]] static ScreenOrientation orientation();
    [[nodiscard]] static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    [[nodiscard]] static Resolution currentResolution();

    // The front end or a test sets what the device reports. Raises `changed`.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
    static void SetOrientation(ScreenOrientation orientation);
    static void SetRefreshRate(RefreshRate rate);
    // Back to the defaults (TestWorld teardown).
    static void Reset();

    // Raised when size, safe area or orientation changes.
    static Event<>& changed();
};

}  // namespace engine
