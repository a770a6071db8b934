#pragma once
// The app's persistent data folder: the save file, the preference file and the analytics log live
// here. Chosen by `--data-dir`, else $XDG_DATA_HOME/<game name>, else ~/.local/share/<game name>.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // The folder, created on first use (a folder that cannot be created is logged once per path).
    static std::filesystem::path Path();

    // A file inside the folder.
    static std::filesystem::path File(std::string_view name);

    // Pins the folder (the executable's `--data-dir`, tests); an empty path goes back to the default.
    static void SetPath(const std::filesystem::path& path);

    // The folder name under the XDG data home.
    static void SetGameName(std::string name);
};

}  // namespace engine
