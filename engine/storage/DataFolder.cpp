#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
    std::mutex mutex;
    fs::path pinned;
    std::string gameName = "vornay";
    fs::path created;  // the last path known to exist
};

State& GetState() {
    static State state;
    return state;
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return fs::current_path();
}

fs::path DefaultPath(const std::string& gameName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / gameName;
    return HomeFolder() / ".local" / "share" / gameName;
}

}  // namespace

fs::path DataFolder::Path() {
    State& state = GetState();
    int removed = 0;
    fs::path path;
    {
        std::lock_guard lock(state.mutex);
        path = state.pinned.empty() ? DefaultPath(state.gameName) : state.pinned;
        if (path != state.created) {
            if (FileResult made = FileSystem::CreateDirectories(path)) {
                state.created = path;
                // Writes cut short by a kill or a crash left their temporary files; the files they
                // were replacing are whole, so the leftovers go at the first use of the folder.
                removed = FileSystem::RemoveStaleTemporaries(path);
            } else {
                Debug::LogError("Data folder unavailable: " + made.error);
                state.created = path;  // said once; the writes that follow report their own failures
            }
        }
    }
    if (removed > 0) {
        Debug::Log("Data folder: removed " + std::to_string(removed) + " temporary file(s) of interrupted writes");
    }
    return path;
}

fs::path DataFolder::File(std::string_view name) { return Path() / fs::path(name); }

void DataFolder::SetPath(const fs::path& path) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    std::error_code error;
    fs::path absolute = path.empty() ? fs::path() : fs::absolute(path, error);
    state.pinned = error ? path : absolute;
}

void DataFolder::SetGameName(std::string name) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.gameName = std::move(name);
}

}  // namespace engine
