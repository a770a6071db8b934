/*
 * Drives the Android vibrator service through the Java bridge. Each request fetches the service
 * anew from the current activity, so no Java object is kept between calls. Starting a pulse needs
 * both a mobile platform and the player's switch, while HasVibrator and Cancel need only the
 * platform. Java exceptions are logged and end the request quietly, so callers need no handling of
 * their own.
 */
#include "game/ExtraComponents/Vibration/Vibration.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/sdk/AndroidDevice.h"
#include "engine/sdk/AndroidJavaClass.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

using engine::sdk::AndroidJavaObject;

namespace {

// The platform is tested first, so elsewhere the audio settings aren't even asked.
bool CanVibrate() { return engine::Application::isMobilePlatform() && AudioController::IsVibrationEnabled(); }

// The activity's vibrator service; a Java null when the device has none or the bridge fails.
AndroidJavaObject Vibrator() {
    try {
        const engine::sdk::AndroidJavaClass player(engine::sdk::AndroidDevice::kPlayerClass);
        const auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
        if (!activity) return {};
        return activity.Call<AndroidJavaObject>("getSystemService", "vibrator");
    } catch (const engine::sdk::AndroidJavaException& e) {
        engine::Debug::LogError(std::string("[Vibration]: ") + e.what());
        return {};
    }
}

// Passes the arguments on with their C++ types, which lets one helper serve both forms of the Java
// vibrate method as well as cancel. A missing service makes the call do nothing.
template <class... A>
void CallVibrator(const char* method, const A&... args) {
    const AndroidJavaObject vibrator = Vibrator();
    if (!vibrator) return;
    try {
        vibrator.Call(method, args...);
    } catch (const engine::sdk::AndroidJavaException& e) {
        engine::Debug::LogError(std::string("[Vibration]: ") + e.what());
    }
}

}  // namespace

// Turns the intensity into a duration and leaves the platform and switch checks to the overload
// that takes milliseconds.
void Vibration::Vibrate(VibrationIntensity intensity) {
    switch (intensity) {
        case VibrationIntensity::Light:
            Vibrate(LIGHT_INTENSITY_DURATION);
            break;
        case VibrationIntensity::Medium:
            Vibrate(MEDIUM_INTENSITY_DURATION);
            break;
        case VibrationIntensity::Hard:
            Vibrate(HARD_INTENSITY_DURATION);
            break;
    }
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (CanVibrate()) CallVibrator("vibrate", milliseconds);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (CanVibrate()) CallVibrator("vibrate", pattern, repeat);
}

// Makes its own call instead of using CallVibrator, because it needs the result. No service and a
// Java exception both count as having no vibrator.
bool Vibration::HasVibrator() {
    if (!engine::Application::isMobilePlatform()) return false;
    const AndroidJavaObject vibrator = Vibrator();
    if (!vibrator) return false;
    try {
        return vibrator.Call<bool>("hasVibrator");
    } catch (const engine::sdk::AndroidJavaException& e) {
        engine::Debug::LogError(std::string("[Vibration]: ") + e.what());
        return false;
    }
}

// Ignores the player's switch, so a repeating pattern can still be stopped after vibration has
// been turned off.
void Vibration::Cancel() {
    if (engine::Application::isMobilePlatform()) CallVibrator("cancel");
}

}  // namespace Vornay
