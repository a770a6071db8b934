#pragma once
// The stand-in Android device behind AndroidJavaObject / AndroidJavaClass: the player class with
// the current activity, the activity's content resolver, package manager, launches and vibrator,
// and the publisher's plug-in class with its content-provider calls and payload cipher. Answers
// come from assets/settings/android_bridge.json; what the game asks is recorded for tests.
// Plug-in queries throw (as the missing content provider does) while the parent app is not
// installed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sdk/AndroidBridgeSettings.h"
#include "engine/sdk/AndroidJavaObject.h"

namespace engine::sdk {

class AndroidDevice {
public:
    // The player class: GetStatic<AndroidJavaObject>("currentActivity").
    static constexpr const char* kPlayerClass = "com.vornay.engine.Player";
    static constexpr const char* kPluginClass = "com.pindwell.androidplugin.ContentProviderHelper";
    static constexpr const char* kSettingsPath = "settings/android_bridge";

    struct Launch {
        std::string package;
        std::vector<std::pair<std::string, std::string>> extras;
    };
    struct VibratorCall {
        std::string method;  // "vibrate" or "cancel"
        std::int64_t milliseconds = 0;
        std::vector<std::int64_t> pattern;
        int repeat = -1;
    };
    struct PluginCall {
        std::string method;
        std::vector<JavaValue> args;
    };

    static AndroidDevice& Get();

    // What the device answers now; the plug-in's setters change it, and tests may too.
    [[nodiscard]] AndroidBridgeSettings& state();
    [[nodiscard]] bool IsInstalled(std::string_view package);
    [[nodiscard]] bool parentAppInstalled() { return IsInstalled(state().parentAppPackage); }

    [[nodiscard]] const std::vector<Launch>& launches() const { return launches_; }
    [[nodiscard]] const std::vector<VibratorCall>& vibratorCalls() const { return vibratorCalls_; }
    [[nodiscard]] const std::vector<PluginCall>& pluginCalls() const { return pluginCalls_; }

    // The class behind an AndroidJavaClass of that name; null when the device has none.
    std::shared_ptr<JavaObject> FindClass(std::string_view className);

    // Answers from the settings file again, records cleared (the world was reset).
    void Reset();

    // Used by the device's objects.
    void RecordLaunch(Launch launch) { launches_.push_back(std::move(launch)); }
    void RecordVibrator(VibratorCall call) { vibratorCalls_.push_back(std::move(call)); }
    void RecordPluginCall(PluginCall call) { pluginCalls_.push_back(std::move(call)); }

private:
    AndroidDevice();
    AndroidBridgeSettings state_;
    bool loaded_ = false;
    std::vector<Launch> launches_;
    std::vector<VibratorCall> vibratorCalls_;
    std::vector<PluginCall> pluginCalls_;
};

}  // namespace engine::sdk
