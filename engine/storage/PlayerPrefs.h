#pragma once
// Key-value preference storage. Entries are typed (int, float,
// string); a getter of another type than the stored one returns its default. Kept in one JSON file
// in the data folder, read on first use and written atomically by Save().

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    [[nodiscard]] static bool HasKey(std::string_view key);

    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);

    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);

    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the entries when they changed since the last load or save; false (and logged) when the
    // file could not be written.
    static bool Save();

    // Drops the entries in memory, unsaved changes included; the next use reads the file again
    // (a restart, for tests).
    static void Reload();

    // The file in use (for tests and diagnostics).
    [[nodiscard]] static std::filesystem::path FilePath();
};

}  // namespace engine
