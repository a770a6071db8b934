/*
 * Keeps typed settings in memory and mirrors them to preference storage. Initialise makes the
 * asset active and loads it; getters then read memory only, while each setter updates memory and
 * storage together. An access goes through two steps: Info finds the key's entry and checks its
 * type, then Slot follows the entry's index into the list for that type. Bool, long, double and
 * date values are stored as text, and float, int and string in their own form.
 */
#include "game/Modules/GameSettingsPrefs/PrefsSettings.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/StringUtil.h"

namespace Vornay {

using engine::PlayerPrefs;

ENGINE_ASSET(PrefsSettings);

namespace {

// Runs during static initialisation and hooks the engine's reset, so the active pointer does not
// outlive the run it was set in.
[[maybe_unused]] const bool resetHooked = [] {
    engine::Engine::onReset().Add([] { PrefsSettings::ResetActive(); });
    return true;
}();

[[noreturn]] void WrongType() { throw std::invalid_argument(std::string(PrefsSettings::INCORRECT_TYPE_ERROR_MESSAGE)); }

}  // namespace

// Gives the storage name, for example "settings_Volume" for Volume. Renaming a key therefore cuts
// it off from values already stored.
std::string PrefsSettings::PrefsKey(Key key) { return std::string(PREFS_PREFIX) + engine::EnumToString(key); }

PrefsSettings::SettingInfo& PrefsSettings::Info(Key key, FieldType expected) {
    if (!active_) throw std::logic_error("PrefsSettings is not initialised");
    auto& infos = active_->settings.settingInfos;
    // The key's number is its position in settingInfos: Volume is 1 and reads the second entry.
    // The entry's own key field is not compared.
    const auto i = static_cast<std::size_t>(key);
    if (i >= infos.size()) throw std::logic_error("PrefsSettings has no entry for " + engine::EnumToString(key));
    SettingInfo& info = infos[i];
    // Without this check an index meant for one list could pick an unrelated value from another.
    if (info.fieldType != expected) WrongType();
    return info;
}

// Turns an entry's index into a reference to its value and default. The index is authored data, so
// a negative or too large one throws here instead of reading outside the list.
template <class T>
PrefsSettings::Setting<T>& PrefsSettings::Slot(std::vector<Setting<T>>& list, const SettingInfo& info) {
    if (info.index < 0 || static_cast<std::size_t>(info.index) >= list.size()) {
        throw std::logic_error("PrefsSettings entry of " + engine::EnumToString(info.key) + " points past its list");
    }
    return list[static_cast<std::size_t>(info.index)];
}

void PrefsSettings::Initialise() {
    // Set before Load, which does nothing without an active asset.
    active_ = this;
    Load();
}

void PrefsSettings::LoadKey(Key key) {
    auto& s = active_->settings;
    const auto i = static_cast<std::size_t>(key);
    // A key without an entry is skipped while loading, whereas Info throws when code asks for it.
    if (i >= s.settingInfos.size()) return;
    const SettingInfo& info = s.settingInfos[i];
    const std::string pk = PrefsKey(key);
    const bool stored = PlayerPrefs::HasKey(pk);
    // A stored text that does not parse falls back to the default, with a line in the log.
    auto unparsable = [&](const std::string& text) {
        engine::Debug::LogWarning("[Prefs Settings]: Stored value '" + text + "' of " + pk +
                                  " could not be read; the default is used");
    };
    switch (info.fieldType) {
        case FieldType::Bool: {
            auto& set = Slot(s.boolSettings, info);
            // The default goes in first, so a missing or unreadable stored text leaves it in
            // place.
            set.value = set.defaultValue;
            if (!stored) break;
            const std::string text = PlayerPrefs::GetString(pk);
            if (auto b = engine::TryParseBool(text)) {
                set.value = *b;
            } else {
                unparsable(text);
            }
            break;
        }
        case FieldType::Float: {
            auto& set = Slot(s.floatSettings, info);
            set.value = stored ? PlayerPrefs::GetFloat(pk, set.defaultValue) : set.defaultValue;
            break;
        }
        case FieldType::Int: {
            auto& set = Slot(s.intSettings, info);
            set.value = stored ? PlayerPrefs::GetInt(pk, set.defaultValue) : set.defaultValue;
            break;
        }
        // Goes through text because 64-bit values may not fit an int: 3000000000 is already past a
        // 32-bit int's maximum of 2147483647.
        case FieldType::Long: {
            auto& set = Slot(s.longSettings, info);
            set.value = set.defaultValue;
            if (!stored) break;
            const std::string text = PlayerPrefs::GetString(pk);
            if (auto v = engine::TryParseInt64(text)) {
                set.value = *v;
            } else {
                unparsable(text);
            }
            break;
        }
        case FieldType::String: {
            auto& set = Slot(s.stringSettings, info);
            // A stored string is taken as it is, even when empty; the default serves only when the
            // key is absent.
            set.value = stored ? PlayerPrefs::GetString(pk) : set.defaultValue;
            break;
        }
        // Only the text is copied here; it is parsed on each GetDateTime, which also handles text
        // that cannot be read.
        case FieldType::DateTime: {
            auto& set = Slot(s.dateTimeSettings, info);
            set.value = stored ? PlayerPrefs::GetString(pk) : set.defaultValue;
            break;
        }
        case FieldType::Double: {
            auto& set = Slot(s.doubleSettings, info);
            set.value = set.defaultValue;
            if (!stored) break;
            const std::string text = PlayerPrefs::GetString(pk);
            if (auto v = engine::TryParseDouble(text)) {
                set.value = *v;
            } else {
                unparsable(text);
            }
            break;
        }
    }
}

void PrefsSettings::Load() {
    if (!active_) return;
    // Reading again replaces each listed value in memory with the stored one, or with its default
    // if nothing is stored.
    for (Key key : engine::EnumValues<Key>()) LoadKey(key);
}

// Passes each value in memory back through its own setter, which writes it to storage. Values
// still at their default are written too, so after a save HasKey is true for each key that has an
// entry, and a default changed later no longer reaches them.
void PrefsSettings::Save() {
    if (!active_) return;
    auto& s = active_->settings;
    for (Key key : engine::EnumValues<Key>()) {
        const auto i = static_cast<std::size_t>(key);
        if (i >= s.settingInfos.size()) continue;
        const SettingInfo& info = s.settingInfos[i];
        switch (info.fieldType) {
            case FieldType::Bool: SetBool(key, Slot(s.boolSettings, info).value); break;
            case FieldType::Float: SetFloat(key, Slot(s.floatSettings, info).value); break;
            case FieldType::Int: SetInt(key, Slot(s.intSettings, info).value); break;
            case FieldType::Long: SetLong(key, Slot(s.longSettings, info).value); break;
            case FieldType::String: SetString(key, Slot(s.stringSettings, info).value); break;
            case FieldType::DateTime: SetDateTime(key, Slot(s.dateTimeSettings, info).value); break;
            case FieldType::Double: SetDouble(key, Slot(s.doubleSettings, info).value); break;
        }
    }
}

bool PrefsSettings::GetBool(Key key) { return Slot(active_->settings.boolSettings, Info(key, FieldType::Bool)).value; }
float PrefsSettings::GetFloat(Key key) { return Slot(active_->settings.floatSettings, Info(key, FieldType::Float)).value; }
int PrefsSettings::GetInt(Key key) { return Slot(active_->settings.intSettings, Info(key, FieldType::Int)).value; }
std::int64_t PrefsSettings::GetLong(Key key) {
    return Slot(active_->settings.longSettings, Info(key, FieldType::Long)).value;
}
std::string PrefsSettings::GetString(Key key) {
    return Slot(active_->settings.stringSettings, Info(key, FieldType::String)).value;
}
double PrefsSettings::GetDouble(Key key) {
    return Slot(active_->settings.doubleSettings, Info(key, FieldType::Double)).value;
}

// Tries the current text, then the default text, and finally returns a default-constructed date,
// so unreadable text does not throw.
engine::DateTime PrefsSettings::GetDateTime(Key key) {
    const DateTimeSetting& set = Slot(active_->settings.dateTimeSettings, Info(key, FieldType::DateTime));
    // Culture-free: the invariant general format the setter writes.
    if (auto date = engine::DateTime::TryParse(set.value)) return *date;
    // Warns only about text that differs from the default; an empty value or the default itself
    // falls through quietly.
    if (!set.value.empty() && set.value != set.defaultValue) {
        engine::Debug::LogWarning("[Prefs Settings]: Stored value '" + set.value + "' of " + PrefsKey(key) +
                                  " could not be read; the default is used");
    }
    return engine::DateTime::TryParse(set.defaultValue).value_or(engine::DateTime());
}

void PrefsSettings::SetBool(Key key, bool value) {
    // The type check comes before both writes, so a call of the wrong type changes neither memory
    // nor storage.
    Slot(active_->settings.boolSettings, Info(key, FieldType::Bool)).value = value;
    PlayerPrefs::SetString(PrefsKey(key), value ? "True" : "False");
}

void PrefsSettings::SetFloat(Key key, float value) {
    Slot(active_->settings.floatSettings, Info(key, FieldType::Float)).value = value;
    PlayerPrefs::SetFloat(PrefsKey(key), value);
}

void PrefsSettings::SetInt(Key key, int value) {
    Slot(active_->settings.intSettings, Info(key, FieldType::Int)).value = value;
    PlayerPrefs::SetInt(PrefsKey(key), value);
}

void PrefsSettings::SetLong(Key key, std::int64_t value) {
    Slot(active_->settings.longSettings, Info(key, FieldType::Long)).value = value;
    PlayerPrefs::SetString(PrefsKey(key), std::to_string(value));
}

void PrefsSettings::SetString(Key key, std::string value) {
    Slot(active_->settings.stringSettings, Info(key, FieldType::String)).value = value;
    PlayerPrefs::SetString(PrefsKey(key), value);
}

void PrefsSettings::SetDouble(Key key, double value) {
    Slot(active_->settings.doubleSettings, Info(key, FieldType::Double)).value = value;
    PlayerPrefs::SetString(PrefsKey(key), engine::ToString(value));
}

// Formats the date with "G" and leaves both writes to the text overload.
void PrefsSettings::SetDateTime(Key key, const engine::DateTime& value) { SetDateTime(key, value.ToString("G")); }

// Takes the text unchecked; if it does not parse, that shows only when GetDateTime reads it.
void PrefsSettings::SetDateTime(Key key, std::string text) {
    Slot(active_->settings.dateTimeSettings, Info(key, FieldType::DateTime)).value = text;
    PlayerPrefs::SetString(PrefsKey(key), text);
}

// Asks storage, not memory, so a setting running on its default counts as absent.
bool PrefsSettings::HasKey(Key key) { return PlayerPrefs::HasKey(PrefsKey(key)); }
// Leaves the value in memory alone: getters return it until the next Load brings back the default,
// and a Save before that stores it again.
void PrefsSettings::RemoveKey(Key key) { PlayerPrefs::DeleteKey(PrefsKey(key)); }

}  // namespace Vornay
