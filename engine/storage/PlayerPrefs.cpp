/*
 * Holds typed preferences in one process-wide map and mirrors them to a JSON file. Every public
 * call locks the store's mutex, and all but Save and Reload then run EnsureLoaded, so the file is
 * read on first use and again after a Reload. Setters and deletes change only the map and raise a
 * dirty flag; Save turns the whole map into text and replaces the file. A file that cannot be read
 * or parsed is moved aside with a logged error, and the map starts empty.
 */
#include "engine/storage/PlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <map>
#include <mutex>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/core/Debug.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Entry = std::variant<int, float, std::string>;

// The other fields are touched only while the mutex is held. The path stays empty until
// EnsureLoaded sets it, which is why Save checks `loaded` first.
struct Store {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    fs::path file;
    // The transparent comparator lets find() take a string_view without building a string. The
    // map's order is also the order of keys in the written file.
    std::map<std::string, Entry, std::less<>> entries;
};

// A function-local static is built on the first call, under the language's own lock, so
// preferences can be used even from another file's static initialisers.
Store& GetStore() {
    static Store store;
    return store;
}

// JSON numbers are doubles: a float goes through its shortest decimal text so that the file reads
// "0.3" rather than the double nearest to the float, and still comes back bit for bit.
double FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc()) return static_cast<double>(value);
    double widened = 0.0;
    const auto parsed = std::from_chars(text, end, widened);
    // The text is used only if it narrows back to the very same float; otherwise the plain widened
    // value is written, which is exact but longer.
    if (parsed.ec != std::errc() || static_cast<float>(widened) != value) return static_cast<double>(value);
    return widened;
}

// The match is exact and case-sensitive. Any other text gives nullopt, which ParseEntries reports
// as a value of the wrong kind.
std::optional<float> NonFinite(const std::string& text) {
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Expects entries shaped like {"volume": {"float": 0.5}}. It stops at the first bad entry with the
// earlier ones already in the map, so the caller must clear the map on failure.
bool ParseEntries(const std::string& text, std::map<std::string, Entry, std::less<>>& entries, std::string& error) {
    nlohmann::json document = ParsePlainJson(text);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!document.is_object()) {
        error = "the top level is not an object";
        return false;
    }
    for (auto it = document.begin(); it != document.end(); ++it) {
        const nlohmann::json& value = it.value();
        // The single inner key names the type. Exactly one member is required, which also makes
        // the begin() below valid.
        if (!value.is_object() || value.size() != 1) {
            error = "entry '" + it.key() + "' is not one typed value";
            return false;
        }
        const auto typed = value.begin();
        const std::string& type = typed.key();
        const nlohmann::json& content = typed.value();
        // A number written as 5.0 is not an integer to the JSON library, so under "int" it falls
        // through to the last error.
        if (type == "int" && content.is_number_integer()) {
            // Unsigned values above the signed range would wrap when read as signed.
            const bool tooLarge = content.is_number_unsigned() && content.get<std::uint64_t>() > INT32_MAX;
            // The zero is only a placeholder, since tooLarge alone rejects the entry. 3000000000
            // is refused by that flag, -3000000000 by the INT32_MIN test.
            const auto number = tooLarge ? std::int64_t{0} : content.get<std::int64_t>();
            if (tooLarge || number < INT32_MIN || number > INT32_MAX) {
                error = "entry '" + it.key() + "' is out of the int range";
                return false;
            }
            entries[it.key()] = static_cast<int>(number);
        } else if (type == "float" && content.is_number()) {
            const double number = content.get<double>();
            // The range test must precede the cast below, because narrowing a double outside
            // float's range is undefined. Integers such as 3 are accepted here too.
            if (!FitsFloat(number)) {
                error = "entry '" + it.key() + "' is out of the float range";
                return false;
            }
            entries[it.key()] = static_cast<float>(number);
        } else if (type == "float" && content.is_string() && NonFinite(content.get<std::string>())) {
            entries[it.key()] = *NonFinite(content.get<std::string>());
        } else if (type == "string" && content.is_string()) {
            entries[it.key()] = content.get<std::string>();
        } else {
            error = "entry '" + it.key() + "' has an unknown type or a value of the wrong kind";
            return false;
        }
    }
    return true;
}

std::string Serialise(const std::map<std::string, Entry, std::less<>>& entries) {
    // An ordered object keeps insertion order, so equal maps give identical text.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, entry] : entries) {
        if (const int* i = std::get_if<int>(&entry)) {
            // The nested braces build an object with one member, {"int": 5}, the shape
            // ParseEntries requires.
            document[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&entry)) {
            // JSON has no infinities or NaN; they are stored as text the reader maps back.
            if (std::isfinite(*f))
                document[key] = {{"float", FloatForJson(*f)}};
            else
                document[key] = {{"float", std::isnan(*f) ? "NaN" : (*f > 0 ? "Infinity" : "-Infinity")}};
        } else {
            document[key] = {{"string", std::get<std::string>(entry)}};
        }
    }
    return document.dump(1, '\t') + "\n";
}

// Called with the lock held.
void EnsureLoaded(Store& store) {
    if (store.loaded) return;
    // Set before reading, so a bad file is handled and logged once instead of on every call.
    store.loaded = true;
    store.dirty = false;
    store.entries.clear();
    store.file = DataFolder::File(PlayerPrefs::kFileName);
    // A missing file is the normal first run: empty preferences and no log entry.
    if (!FileSystem::Exists(store.file)) return;

    std::string problem;
    FileReadResult read = FileSystem::ReadAll(store.file, 16u << 20);
    if (read) {
        const std::string text(read.bytes.begin(), read.bytes.end());
        if (ParseEntries(text, store.entries, problem)) return;
        // Drops the entries parsed before the bad one, so a damaged file never loads in part.
        store.entries.clear();
    } else {
        problem = read.error;
    }
    fs::path aside;
    // Save writes to this same path, so the bad file is moved away first to keep its content for
    // recovery.
    if (FileResult moved = FileSystem::MoveAside(store.file, &aside)) {
        Debug::LogError("PlayerPrefs: '" + store.file.string() + "' is unreadable (" + problem +
                        "); kept as '" + aside.string() + "', starting with empty preferences");
    } else {
        Debug::LogError("PlayerPrefs: '" + store.file.string() + "' is unreadable (" + problem +
                        ") and could not be moved aside (" + moved.error + ")");
    }
}

// Null means either no such key or a value of another type. The pointer leads into the map, so
// callers copy the value before they release the lock.
template <class T>
const T* Find(Store& store, std::string_view key) {
    auto it = store.entries.find(key);
    if (it == store.entries.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

// Replaces the type along with the value, so SetInt on a string entry makes it an int. Storing an
// equal value still marks the store dirty.
void Put(Store& store, std::string_view key, Entry value) {
    auto it = store.entries.find(key);
    if (it == store.entries.end()) {
        store.entries.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    store.dirty = true;
}

}  // namespace

// True for an entry of any type, so GetInt can still return its default for a key that exists.
bool PlayerPrefs::HasKey(std::string_view key) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    EnsureLoaded(store);
    return store.entries.find(key) != store.entries.end();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    EnsureLoaded(store);
    const int* value = Find<int>(store, key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    EnsureLoaded(store);
    Put(store, key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    EnsureLoaded(store);
    const float* value = Find<float>(store, key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    EnsureLoaded(store);
    Put(store, key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    EnsureLoaded(store);
    const std::string* value = Find<std::string>(store, key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    EnsureLoaded(store);
    Put(store, key, std::string(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    EnsureLoaded(store);
    auto it = store.entries.find(key);
    // Removing an absent key leaves the dirty flag alone, so it causes no write.
    if (it == store.entries.end()) return;
    store.entries.erase(it);
    store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    EnsureLoaded(store);
    if (store.entries.empty()) return;
    store.entries.clear();
    store.dirty = true;
}

// Returns true without touching the disk when nothing was loaded or nothing changed.
bool PlayerPrefs::Save() {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    if (!store.loaded || !store.dirty) return true;
    const FileResult written = FileSystem::WriteAtomic(store.file, Serialise(store.entries));
    if (!written) {
        Debug::LogError("PlayerPrefs: preferences not saved: " + written.error);
        return false;
    }
    // Cleared only after a successful write, so a failed Save can simply be called again.
    store.dirty = false;
    return true;
}

void PlayerPrefs::Reload() {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.loaded = false;
    store.dirty = false;
    store.entries.clear();
}

// Loads first, because the path is only known once EnsureLoaded has run.
fs::path PlayerPrefs::FilePath() {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    EnsureLoaded(store);
    return store.file;
}

}  // namespace engine
