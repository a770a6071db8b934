/*
 * Holds the reported screen values in one shared state that the getters read and the setters
 * overwrite. Changes of size, safe area and orientation are stored first and then announced
 * through one event, so listeners read the new values. Density, refresh rate and sleep timeout
 * change silently. A hook registered during static initialisation restores the defaults on an
 * engine reset.
 */
#include "engine/core/Screen.h"

#include <optional>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 440.0f;
    std::optional<Rect> safeArea;  // none: the whole screen
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int sleepTimeout = -2;  // the system setting
    RefreshRate refresh;
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

[[maybe_unused]] const bool resetHooked = [] {
    Engine::onReset().Add([] { Screen::Reset(); });
    return true;
}();

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }

Rect Screen::safeArea() {
    const auto& s = S();
    // Without a set area the result follows the size: after SetSize(800, 600) it is (0, 0, 800,
    // 600). A set area stays as it was when the size changes.
    return s.safeArea ? *s.safeArea : Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

ScreenOrientation Screen::orientation() { return S().orientation; }
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { S().sleepTimeout = timeout; }

Resolution Screen::currentResolution() {
    const auto& s = S();
    return Resolution{s.width, s.height, s.refresh};
}

void Screen::SetSize(int width, int height) {
    auto& s = S();
    if (width <= 0 || height <= 0 || (width == s.width && height == s.height)) return;
    s.width = width;
    s.height = height;
    changed().Invoke();
}

void Screen::SetDpi(float dpi) { S().dpi = dpi; }

void Screen::SetSafeArea(const Rect& area) {
    S().safeArea = area;
    changed().Invoke();
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (S().orientation == orientation) return;
    S().orientation = orientation;
    changed().Invoke();
}

void Screen::SetRefreshRate(RefreshRate rate) { S().refresh = rate; }

// Puts the values back without raising the event; its listeners stay subscribed.
void Screen::Reset() { S() = ScreenState{}; }

Event<>& Screen::changed() {
    static Event<> e;
    return e;
}

}  // namespace engine
