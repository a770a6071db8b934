/*
 * Turns remote-config text into typed records in four steps: fetch and parse, rename the members
 * to field names, read them into a record, pick one field. Remote does the first, RenamedObject
 * and RenamedApps the second, ReadRecord the third and Policy the last. A failure travels as a
 * discarded JSON value, then as an empty optional, which Policy swaps for the getter's fallback.
 * No parsed state is kept, so each getter repeats the whole path. ParseGames joins midway with
 * text from its caller and renames nothing.
 */
#include "game/publisher/ConfigurationManager.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"
#include "engine/assets/Registration.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/publisher/TambleGamesConfigurationsArrayWrapper.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::ConfigurationManager);

namespace {

using Renames = std::span<const std::pair<std::string_view, std::string_view>>;

// Human-readable keys and their field names, replaced in this order (key 11 before its prefix 12).
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kAdSetupKeys{{
    {"Is inter before level enabled", "isInterstitialLevelStartEnabled"},
    {"Inter interval", "interstitialDelayDuration"},
    {"Inter CPM drop multiplier", "interstitialRevenueDropMultiplier"},
    {"Min inter number before CPM", "interstitialsMinNumberBeforeDropMultiplier"},
    {"Inter shutdown period", "interstitialDisablePeriod"},
    {"Game on fire period", "gameOnFirePeriod"},
    {"Game shutdown period", "gamePlayDuration"},
    {"On fire alert enabled", "onFireAlertEnabled"},
    {"On fire alert spot skip counter", "onFireAlertSkipCount"},
    {"On fire default alert", "onFireDefaultAlertType"},
    {"On fire additional alert frequency", "onFireAdditionalAlertSkipCount"},
    {"On fire additional alert", "onFireAdditionalAlertType"},
    {"Our games App Store", "allGamesAppStoreURLString"},
    {"Our games Google Play", "allGamesGooglePlayURLString"},
}};
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kBlockingKeys{{
    {"Is enabled", "isEnabled"}, {"Title", "title"}, {"Description", "description"}}};
// Members outside this table keep their remote names, so those must already equal the field names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kAppsKeys{{
    {"app_store", "AppStoreURL"}, {"google_play", "GooglePlayURL"}, {"icon_url", "iconURL"}}};

// Plain, case-sensitive replacement of every occurrence, one rename after the other.
std::string RenameKey(std::string key, Renames renames) {
    // The search resumes behind the inserted text, so one rename never scans its own output again.
    // "On fire additional alert frequency" meets the longer entry first and becomes
    // "onFireAdditionalAlertSkipCount"; with the shorter entry first it would end as
    // "onFireAdditionalAlertType frequency", which matches no field. A key without a match passes
    // through unchanged.
    for (const auto& [from, to] : renames) {
        for (std::size_t at = key.find(from); at != std::string::npos; at = key.find(from, at + to.size())) {
            key.replace(at, from.size(), to);
        }
    }
    return key;
}

// Member names are renamed after parsing, so values (a title "Inter interval") stay as written.
engine::Json RenameMembers(const engine::Json& object, Renames renames) {
    // Only the top level is renamed; nested objects keep their names. If two members end up with
    // the same name, the one visited last wins.
    engine::Json out = engine::Json::object();
    for (const auto& [key, value] : object.items()) out[RenameKey(key, renames)] = value;
    return out;
}

// The remote value parsed; discarded when it has none or is malformed.
engine::Json Remote(const char* key) {
    const std::string text = engine::sdk::RemoteConfig::DefaultInstance().GetValue(key).StringValue();
    // An empty text gets the same marker that parse returns for malformed text. The `false` passed
    // to parse turns exceptions off, so callers need just one is_discarded check.
    if (text.empty()) return engine::Json(engine::Json::value_t::discarded);
    return engine::Json::parse(text, nullptr, false);
}

std::optional<engine::Json> RenamedObject(const char* key, Renames renames) {
    const engine::Json json = Remote(key);
    // Valid JSON of another kind, such as an array or a bare number, counts as no configuration
    // too.
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return RenameMembers(json, renames);
}

std::optional<engine::Json> RenamedApps() {
    const engine::Json json = Remote(ConfigurationManager::TambleAppsConfigurationKey);
    if (json.is_discarded() || !json.is_array()) return std::nullopt;
    engine::Json out = engine::Json::array();
    // Elements that are not objects are copied as they are, so the count and the positions match
    // the remote array.
    for (const auto& element : json) out.push_back(element.is_object() ? RenameMembers(element, kAppsKeys) : element);
    return out;
}

// T must be default-constructible and have a Fields method that names its members to the reader.
// `context` is declared before `reader`, so it outlives it.
template <class T>
T ReadRecord(const engine::Json& json) {
    T record;
    engine::ReadContext context;
    context.mode = engine::ReadContext::Mode::Runtime;
    engine::FieldReader reader(json, context);
    record.Fields(reader);
    return record;
}

// `absent` is returned only when the whole object is unusable. If the object parses but lacks one
// key, the result is whatever the record holds for that field. R is deduced from `absent`, so the
// type of the fallback decides the type returned.
template <class F, class R>
R Policy(F field, R absent) {
    const auto configuration = ConfigurationManager::AdsConfigurationValue();
    return configuration ? field(*configuration) : absent;
}

}  // namespace

void ConfigurationManager::Awake() {
    // The first object keeps the slot across scene loads; a later duplicate removes its own game
    // object and leaves `instance` alone.
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
}

// The result is the renamed object written out again by dump(), so it carries field names and not
// the remote wording or spacing. Malformed text or another JSON kind also gives none.
std::optional<std::string> ConfigurationManager::AdsConfigurationString() {
    const auto json = RenamedObject(AdsConfigurationKey, kAdSetupKeys);
    return json ? std::optional(json->dump()) : std::nullopt;
}

std::optional<std::string> ConfigurationManager::BlockingConfigurationString() {
    const auto json = RenamedObject(BlockingConfigurationKey, kBlockingKeys);
    return json ? std::optional(json->dump()) : std::nullopt;
}

// The text has the array form and the field names that ParseGames reads, so it can be stored and
// parsed again later.
std::optional<std::string> ConfigurationManager::TambleAppsConfigurationString() {
    const auto json = RenamedApps();
    return json ? std::optional(json->dump()) : std::nullopt;
}

std::optional<AdsConfiguration> ConfigurationManager::AdsConfigurationValue() {
    const auto json = RenamedObject(AdsConfigurationKey, kAdSetupKeys);
    if (!json) return std::nullopt;
    return ReadRecord<AdsConfiguration>(*json);
}

// Without a usable object this getter gives false and the numeric ones give 0, which a caller
// cannot tell from a configured false or 0. AdsConfigurationValue shows the difference, and also
// yields several fields from one reading.
bool ConfigurationManager::AdsIsInterstitialLevelStartEnabled() {
    return Policy([](const AdsConfiguration& c) { return c.isInterstitialLevelStartEnabled; }, false);
}
float ConfigurationManager::AdsInterstitialDelayDuration() {
    return Policy([](const AdsConfiguration& c) { return c.interstitialDelayDuration; }, 0.0f);
}
// The fallback has to be 0.0: a plain 0 would make R an int and cut a multiplier of 1.5 down to 1.
double ConfigurationManager::AdsInterstitialRevenueDropMultiplier() {
    return Policy([](const AdsConfiguration& c) { return c.interstitialRevenueDropMultiplier; }, 0.0);
}
int ConfigurationManager::AdsInterstitialsMinNumberBeforeDropMultiplier() {
    return Policy([](const AdsConfiguration& c) { return c.interstitialsMinNumberBeforeDropMultiplier; }, 0);
}
int ConfigurationManager::AdsInterstitialDisablePeriod() {
    return Policy([](const AdsConfiguration& c) { return c.interstitialDisablePeriod; }, 0);
}
int ConfigurationManager::GameOnFirePeriod() {
    return Policy([](const AdsConfiguration& c) { return c.gameOnFirePeriod; }, 0);
}
int ConfigurationManager::GamePlayDuration() {
    return Policy([](const AdsConfiguration& c) { return c.gamePlayDuration; }, 0);
}
bool ConfigurationManager::IsRewardedEnabled() {
    return Policy([](const AdsConfiguration& c) { return c.isRewardedEnabled; }, false);
}
bool ConfigurationManager::OnFireAlertEnabled() {
    return Policy([](const AdsConfiguration& c) { return c.onFireAlertEnabled; }, false);
}
int ConfigurationManager::OnFireAlertSkipCount() {
    return Policy([](const AdsConfiguration& c) { return c.onFireAlertSkipCount; }, 0);
}
// The fallback is spelled as an optional so that R matches the field's type and a configured
// object without this key can still return none.
std::optional<std::string> ConfigurationManager::OnFireDefaultAlertType() {
    return Policy([](const AdsConfiguration& c) { return c.onFireDefaultAlertType; }, std::optional<std::string>("games"));
}
std::optional<std::string> ConfigurationManager::OnFireAdditionalAlertType() {
    return Policy([](const AdsConfiguration& c) { return c.onFireAdditionalAlertType; }, std::optional<std::string>("tasks"));
}
// The fallback 0 has an effect: OnFireAlert::Show then picks the additional type for each alert.
int ConfigurationManager::OnFireAdditionalAlertSkipCount() {
    return Policy([](const AdsConfiguration& c) { return c.onFireAdditionalAlertSkipCount; }, 0);
}
std::optional<std::string> ConfigurationManager::AllGamesAppStoreURLString() {
    return Policy([](const AdsConfiguration& c) { return c.allGamesAppStoreURLString; }, std::optional<std::string>());
}
std::optional<std::string> ConfigurationManager::AllGamesGooglePlayURLString() {
    return Policy([](const AdsConfiguration& c) { return c.allGamesGooglePlayURLString; }, std::optional<std::string>());
}

std::optional<BlockingConfiguration> ConfigurationManager::GetBlockingConfiguration() {
    const auto json = RenamedObject(BlockingConfigurationKey, kBlockingKeys);
    if (!json) return std::nullopt;
    return ReadRecord<BlockingConfiguration>(*json);
}

std::optional<std::vector<TambleGameConfiguration>> ConfigurationManager::TambleGamesConfigurations() {
    const auto json = RenamedApps();
    if (!json) return std::nullopt;
    // The reader works on named members, so the bare array is placed under the one name the
    // wrapper record reads.
    engine::Json wrapper = engine::Json::object();
    wrapper["configurations"] = *json;
    return ReadRecord<TambleGamesConfigurationsArrayWrapper>(wrapper).configurations;
}

// No renaming happens here: the elements must already use field names such as "AppStoreURL", not
// "app_store". An empty or malformed text gives none without throwing.
std::optional<std::vector<TambleGameConfiguration>> ConfigurationManager::ParseGames(const std::string& arrayText) {
    const engine::Json json = engine::Json::parse(arrayText, nullptr, false);
    if (json.is_discarded() || !json.is_array()) return std::nullopt;
    engine::Json wrapper = engine::Json::object();
    wrapper["configurations"] = json;
    return ReadRecord<TambleGamesConfigurationsArrayWrapper>(wrapper).configurations;
}

}  // namespace Ostrel
