#pragma once
// Whole-file reads and crash-safe writes: a write goes to a temporary name in the same folder, is
// flushed to disk and then renamed over the target, so a reader sees the old file or the new one,
// never half of either. Failures come back as results with a readable error, never as exceptions.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileResult {
    bool ok = false;
    std::string error;  // empty when ok

    explicit operator bool() const { return ok; }
};

struct FileReadResult {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty when ok

    explicit operator bool() const { return ok; }
};

class FileSystem {
public:
    // Replaces `path` atomically. With `keepBackup` the previous content (when there is one) is
    // kept as "<name>.bak" beside it. The folder must exist.
    static FileResult WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                                  bool keepBackup = false);
    static FileResult WriteAtomic(const std::filesystem::path& path, std::string_view text,
                                  bool keepBackup = false);

    // Reads the whole file; files larger than `maxBytes` are refused rather than loaded.
    static FileReadResult ReadAll(const std::filesystem::path& path,
                                  std::uintmax_t maxBytes = std::uintmax_t{1} << 30);

    [[nodiscard]] static bool Exists(const std::filesystem::path& path);

    // Deletes the file; a file that is already gone counts as removed.
    static FileResult Remove(const std::filesystem::path& path);

    // Renames an unusable file out of the way ("<name>.corrupt", then "<name>.corrupt.1", ...), so it
    // is neither read again nor lost. `movedTo` receives the new path.
    static FileResult MoveAside(const std::filesystem::path& path, std::filesystem::path* movedTo = nullptr);

    static FileResult CreateDirectories(const std::filesystem::path& path);

    // Deletes the temporary files that writes in `folder` left behind when their process died
    // before the rename (killed, or the machine went down). Files of a process still running are
    // left alone. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
};

}  // namespace engine
