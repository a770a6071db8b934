/*
 * Describes settings as authored data plus a static interface over the one active asset. Each key
 * has a SettingInfo that names a type and a position, and the value sits in the container's list
 * for that type. Adding a key takes an enum value, an entry at the same position and a slot in the
 * matching list.
 */
#pragma once
// Typed player settings kept in preference storage under "settings_" + the key's name.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "engine/text/DateTime.h"

namespace Vornay {

class PrefsSettings : public engine::Asset {
public:
    // Part of each stored name; changing it leaves previously saved values unread.
    static constexpr std::string_view PREFS_PREFIX = "settings_";
    static constexpr std::string_view INCORRECT_TYPE_ERROR_MESSAGE = "Incorrect settings type";

    // The numbers double as positions in settingInfos, so reordering keys means reordering the
    // entries with them.
    ENGINE_NESTED_ENUM(Key, Vibration = 0, Volume = 1)
    ENGINE_NESTED_ENUM(FieldType, Bool = 0, Float = 1, Int = 2, Long = 3, String = 4, DateTime = 5, Double = 6)

    struct SettingInfo {
        // Used to name the entry in Slot's error text; lookup goes by position instead.
        Key key = Key::Vibration;
        FieldType fieldType = FieldType::Bool;
        // Position in the list chosen by fieldType: Float with index 0 means floatSettings[0].
        // Indices count separately for each list.
        int index = 0;
        template <class V>
        void Fields(V& v) {
            v("key", key);
            v("fieldType", fieldType);
            v("index", index);
        }
    };

    // One value with its fallback. String and date settings are the same C++ type, so only the
    // entry's fieldType tells them apart.
    template <class T>
    struct Setting {
        T defaultValue{};
        // The current value; loading overwrites whatever the asset carried here.
        T value{};
        template <class V>
        void Fields(V& v) {
            v("defaultValue", defaultValue);
            v("value", value);
        }
    };
    using BoolSetting = Setting<bool>;
    using FloatSetting = Setting<float>;
    using IntSetting = Setting<int>;
    using LongSetting = Setting<std::int64_t>;
    using StringSetting = Setting<std::string>;
    using DateTimeSetting = Setting<std::string>;  // the date as its text
    using DoubleSetting = Setting<double>;

    struct SettingsContainer {
        bool needsUpdate = false;
        std::vector<SettingInfo> settingInfos;
        std::vector<BoolSetting> boolSettings;
        std::vector<FloatSetting> floatSettings;
        std::vector<IntSetting> intSettings;
        std::vector<LongSetting> longSettings;
        std::vector<StringSetting> stringSettings;
        std::vector<DateTimeSetting> dateTimeSettings;
        std::vector<DoubleSetting> doubleSettings;
        template <class V>
        void Fields(V& v) {
            v("needsUpdate", needsUpdate);
            v("settingInfos", settingInfos);
            v("boolSettings", boolSettings);
            v("floatSettings", floatSettings);
            v("intSettings", intSettings);
            v("longSettings", longSettings);
            v("stringSettings", stringSettings);
            v("dateTimeSettings", dateTimeSettings);
            v("doubleSettings", doubleSettings);
        }
    };

    SettingsContainer settings;

    // Publishes this asset as the active settings and loads every key.
    void Initialise();
    // Load and Save both do nothing while no asset is active.
    static void Load();
    static void Save();

    // A getter or setter of the wrong type throws "Incorrect settings type" (a programming error).
    static bool GetBool(Key key);
    static float GetFloat(Key key);
    static int GetInt(Key key);
    static std::int64_t GetLong(Key key);
    static std::string GetString(Key key);
    static double GetDouble(Key key);
    static engine::DateTime GetDateTime(Key key);
    static void SetBool(Key key, bool value);
    static void SetFloat(Key key, float value);
    static void SetInt(Key key, int value);
    static void SetLong(Key key, std::int64_t value);
    static void SetString(Key key, std::string value);
    static void SetDouble(Key key, double value);
    static void SetDateTime(Key key, const engine::DateTime& value);
    // Stores a date already in text form, without checking that it parses.
    static void SetDateTime(Key key, std::string text);

    static bool HasKey(Key key);
    static void RemoveKey(Key key);
    static std::string PrefsKey(Key key);

    // Null before Initialise and again after an engine reset.
    [[nodiscard]] static PrefsSettings* Active() { return active_; }
    static void ResetActive() { active_ = nullptr; }

    template <class V>
    void Fields(V& v) {
        v("settings", settings);
    }

private:
    static SettingInfo& Info(Key key, FieldType expected);
    template <class T>
    static Setting<T>& Slot(std::vector<Setting<T>>& list, const SettingInfo& info);
    static void LoadKey(Key key);

    // Points at the asset without owning it.
    static inline PrefsSettings* active_ = nullptr;
};

}  // namespace Vornay
