/*
 * Plays the Android side of the Java bridge: class lookups yield small JavaObject subclasses whose
 * Call and Field match member names and argument kinds by hand. A launch runs from the player
 * class's currentActivity to the activity, its package manager, an intent and finally
 * startActivity, which records it. Apart from the intent's launch data, the objects keep no state
 * of their own; they read answers from the AndroidDevice singleton and leave records there. Its
 * settings are loaded on first use and again after a reset.
 */
#include "engine/sdk/AndroidDevice.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/sdk/ContentProviderHelperStandIn.h"
#include "engine/sdk/JavaObject.h"
#include "engine/sdk/StandInSettings.h"

namespace engine::sdk {

namespace {

constexpr const char* kActivityClass = "android.app.Activity";
constexpr const char* kContentResolverClass = "android.content.ContentResolver";
constexpr const char* kPackageManagerClass = "android.content.pm.PackageManager";
constexpr const char* kIntentClass = "android.content.Intent";
constexpr const char* kVibratorClass = "android.os.Vibrator";

// Makes a new object on each call, owned by the handles to it. Two getPackageManager calls
// therefore give different objects that behave alike.
template <class T, class... A>
JavaValue NewObject(A&&... args) {
    return JavaValue(AndroidJavaObject(std::make_shared<T>(std::forward<A>(args)...)));
}

// Carries nothing but its class name, by which the plug-in recognises the resolver passed as its
// last argument.
class ContentResolverObject : public JavaObject {
public:
    [[nodiscard]] std::string className() const override { return kContentResolverClass; }
};

class IntentObject : public JavaObject {
public:
    explicit IntentObject(std::shared_ptr<AndroidDevice::Launch> launch) : launch_(std::move(launch)) {}
    [[nodiscard]] std::string className() const override { return kIntentClass; }
    [[nodiscard]] const AndroidDevice::Launch& launch() const { return *launch_; }

    JavaValue Call(std::string_view method, std::span<const JavaValue> args, bool isStatic) override {
        if (!isStatic && method == "putExtra" && Matches(args, {JavaValue::String, JavaValue::String})) {
            // A Java null becomes empty text, because std::get<std::string> would throw
            // std::bad_variant_access on it.
            const auto text = [](const JavaValue& v) { return v.kind() == JavaValue::Null ? std::string() : std::get<std::string>(v); };
            // Putting the same key twice keeps both pairs, in call order.
            launch_->extras.emplace_back(text(args[0]), text(args[1]));
            return NewObject<IntentObject>(launch_);  // putExtra returns the intent itself
        }
        NoSuchMethod(method, args);
    }

private:
    // Shared by the intent handles that putExtra returns, so an extra added through one of them is
    // seen through the others.
    std::shared_ptr<AndroidDevice::Launch> launch_;
};

class PackageManagerObject : public JavaObject {
public:
    [[nodiscard]] std::string className() const override { return kPackageManagerClass; }

    JavaValue Call(std::string_view method, std::span<const JavaValue> args, bool isStatic) override {
        if (!isStatic && method == "getLaunchIntentForPackage" && Matches(args, {JavaValue::String})) {
            if (args[0].kind() == JavaValue::Null) throw AndroidJavaException("java.lang.NullPointerException: package name");
            const std::string& package = std::get<std::string>(args[0]);
            // The null result turns into an empty handle in Call<AndroidJavaObject>, which callers
            // can test before starting the activity.
            if (!AndroidDevice::Get().IsInstalled(package)) return {};
            auto launch = std::make_shared<AndroidDevice::Launch>();
            launch->package = package;
            return NewObject<IntentObject>(std::move(launch));
        }
        NoSuchMethod(method, args);
    }
};

class VibratorObject : public JavaObject {
public:
    [[nodiscard]] std::string className() const override { return kVibratorClass; }

    JavaValue Call(std::string_view method, std::span<const JavaValue> args, bool isStatic) override {
        AndroidDevice& device = AndroidDevice::Get();
        // Relies on NoSuchMethod throwing; if it returned, a static call would run into the
        // instance methods below.
        if (isStatic) NoSuchMethod(method, args);
        if (method == "hasVibrator" && args.empty()) return JavaValue(device.state().hasVibrator);
        if (method == "cancel" && args.empty()) {
            device.RecordVibrator({"cancel", 0, {}, -1});
            return {};
        }
        // Kinds must match exactly: a 32-bit integer argument arrives as Int and does not fit, so
        // callers pass a 64-bit one.
        if (method == "vibrate" && Matches(args, {JavaValue::Long})) {
            device.RecordVibrator({"vibrate", std::get<std::int64_t>(args[0]), {}, -1});
            return {};
        }
        if (method == "vibrate" && Matches(args, {JavaValue::LongArray, JavaValue::Int})) {
            if (args[0].kind() == JavaValue::Null) throw AndroidJavaException("java.lang.NullPointerException: pattern");
            const auto& pattern = std::get<std::vector<std::int64_t>>(args[0]);
            const int repeat = std::get<std::int32_t>(args[1]);
            // -1 means no repeat; other values are an index into the pattern. With 4 entries -1 to
            // 3 are accepted, with none just -1. The cast keeps the comparison signed, as -1
            // converted to an unsigned size would be huge and refused.
            if (repeat < -1 || repeat >= static_cast<int>(pattern.size())) {
                throw AndroidJavaException("java.lang.ArrayIndexOutOfBoundsException: repeat " + std::to_string(repeat));
            }
            device.RecordVibrator({"vibrate", 0, pattern, repeat});
            return {};
        }
        NoSuchMethod(method, args);
    }
};

class ActivityObject : public JavaObject {
public:
    [[nodiscard]] std::string className() const override { return kActivityClass; }

    JavaValue Call(std::string_view method, std::span<const JavaValue> args, bool isStatic) override {
        if (isStatic) NoSuchMethod(method, args);
        if (method == "getContentResolver" && args.empty()) return NewObject<ContentResolverObject>();
        if (method == "getPackageManager" && args.empty()) return NewObject<PackageManagerObject>();
        if (method == "getPackageName" && args.empty()) return JavaValue(Application::identifier());
        if (method == "getSystemService" && Matches(args, {JavaValue::String})) {
            // The kind is tested before std::get, so a null name gets the same null answer as an
            // unknown service.
            if (args[0].kind() == JavaValue::String && std::get<std::string>(args[0]) == "vibrator") {
                return NewObject<VibratorObject>();
            }
            return {};
        }
        if (method == "startActivity" && args.size() == 1 && IsObjectOf(args[0], kIntentClass)) {
            // The class name alone does not give access to the launch data, hence the cast; an
            // object that merely reports the intent class ends in NoSuchMethod.
            if (const auto* intent = dynamic_cast<const IntentObject*>(std::get<AndroidJavaObject>(args[0]).object().get())) {
                // Records a copy, so extras put on the intent afterwards do not change the
                // recorded launch.
                AndroidDevice::Get().RecordLaunch(intent->launch());
                return {};
            }
        }
        NoSuchMethod(method, args);
    }
};

class PlayerClass : public JavaObject {
public:
    [[nodiscard]] std::string className() const override { return AndroidDevice::kPlayerClass; }

    JavaValue Field(std::string_view field, bool isStatic) override {
        if (isStatic && field == "currentActivity") return NewObject<ActivityObject>();
        NoSuchField(field);
    }
};

}  // namespace

AndroidDevice& AndroidDevice::Get() {
    static AndroidDevice device;
    return device;
}

AndroidDevice::AndroidDevice() {
    Engine::onReset().Add([this] { Reset(); });
}

// Returns the live settings, so a change made through the reference lasts until the next reset.
// loaded_ is set before reading, which means the file is tried once per reset, whatever the
// outcome.
AndroidBridgeSettings& AndroidDevice::state() {
    if (!loaded_) {
        loaded_ = true;
        state_ = AndroidBridgeSettings{};
        StandInSettings::Read(kSettingsPath, state_);
    }
    return state_;
}

// An empty name counts as not installed, so an empty parentAppPackage makes the parent app
// missing. This app itself is recognised without loading the settings.
bool AndroidDevice::IsInstalled(std::string_view package) {
    if (package.empty()) return false;
    if (package == Application::identifier()) return true;
    const auto& installed = state().installedPackages;
    return std::find(installed.begin(), installed.end(), package) != installed.end();
}

std::shared_ptr<JavaObject> AndroidDevice::FindClass(std::string_view className) {
    if (className == kPlayerClass) return std::make_shared<PlayerClass>();
    if (className == kPluginClass) return std::make_shared<ContentProviderHelperStandIn>();
    return nullptr;
}

// state_ keeps its old values until the next state() call reloads it; a reference obtained earlier
// shows them until then.
void AndroidDevice::Reset() {
    loaded_ = false;
    launches_.clear();
    vibratorCalls_.clear();
    pluginCalls_.clear();
}

}  // namespace engine::sdk
