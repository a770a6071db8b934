/*
 * Implements whole-file reads and replacements directly on POSIX calls, turning failures into
 * results with a message. A write runs from WriteAtomic to WriteNew, which fills and flushes a
 * temporary beside the target, then through KeepBackup if asked, and ends with a rename and a
 * folder sync. The temporary's name carries the writer's process id: TemporaryName composes it and
 * RemoveStaleTemporaries reads it back through TemporaryOwner, so these must change together. The
 * one piece of state kept between calls is the counter that tells apart the names made by one
 * process.
 */
#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Describe(const char* what, const fs::path& path, int error) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(error);
}

FileResult Fail(std::string message) { return FileResult{false, std::move(message)}; }

// write may accept fewer bytes than asked, so the loop moves on by what was taken until nothing is
// left. On false, errno still holds write's error for the caller to report; size 0 succeeds
// without a call.
bool WriteAllBytes(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced is not an error of
// the write (some file systems refuse it), the data is already on disk.
void SyncFolder(const fs::path& folder) {
    // A bare name such as "save.json" has an empty parent path, which stands for the current
    // folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// ".<name>.tmp-<pid>-<n>": hidden, beside its target, naming the process that writes it.
fs::path TemporaryName(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    // Relaxed order is enough: each caller needs a different number, and no other data is
    // published through the counter.
    const unsigned n = counter.fetch_add(1, std::memory_order_relaxed);
    return path.parent_path() / ("." + path.filename().string() + std::string(kTemporaryMark) +
                                 std::to_string(::getpid()) + "-" + std::to_string(n));
}

// The writing process of a temporary name, or 0 when the name is not one of ours.
pid_t TemporaryOwner(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    // The last mark counts, since the target's own name may contain one. For
    // ".save.json.tmp-812-3" the mark is at 10, the rest is "812-3", the dash is at 3 and the
    // owner is 812.
    const auto mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark < 2) return 0;
    const std::string_view rest = std::string_view(name).substr(mark + kTemporaryMark.size());
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 >= rest.size()) return 0;
    auto digits = [](std::string_view s) {
        // With a 64-bit long, ten digits cannot overflow stol below; 9999999999 passes here and is
        // then turned down by the pid_t range check.
        return !s.empty() && s.size() <= 10 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return 0;
    const long pid = std::stol(std::string(rest.substr(0, dash)));
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(pid) : 0;
}

FileResult WriteNew(const fs::path& target, const std::uint8_t* data, std::size_t size, bool durable) {
    // O_EXCL refuses a name that already exists, so the unlinks below remove only a file this call
    // made. The rename keeps the file's mode, so a replaced target ends up as 0600 too, whatever
    // it had before.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(Describe("cannot create", target, errno));
    if (!WriteAllBytes(fd, data, size)) {
        // Saved first, because close and unlink may overwrite errno before the message is built.
        const int error = errno;
        ::close(fd);
        ::unlink(target.c_str());
        return Fail(Describe("cannot write", target, error));
    }
    // The data must reach the disk before the caller renames; otherwise a crash could leave the
    // final name on a file whose contents were lost.
    if (durable && ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(target.c_str());
        return Fail(Describe("cannot flush", target, error));
    }
    // Some file systems report a delayed write error only at close, so a failure here counts as a
    // failed write.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(target.c_str());
        return Fail(Describe("cannot close", target, error));
    }
    return FileResult{true, {}};
}

// Keeps the current file as "<name>.bak": a hard link when the file system has them (the target
// never disappears), else a copy written the same safe way.
FileResult KeepBackup(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // Nothing to keep on the first write of a file, which is a success.
        if (errno == ENOENT) return FileResult{true, {}};
        return Fail(Describe("cannot inspect", path, errno));
    }
    const fs::path backup = path.string() + ".bak";
    // link cannot replace an existing name, so the backup is staged under a temporary name and
    // renamed over the older ".bak". The staged name also has the form that RemoveStaleTemporaries
    // recognises.
    const fs::path staging = TemporaryName(backup);
    if (::link(path.c_str(), staging.c_str()) != 0) {
        // Any link failure leads to the copy. ReadAll's default limit of 1 GiB applies, and a
        // larger file fails the backup and with it the whole write.
        FileReadResult current = FileSystem::ReadAll(path);
        if (!current) return Fail(current.error);
        FileResult copied = WriteNew(staging, current.bytes.data(), current.bytes.size(), true);
        if (!copied) return copied;
    }
    if (::rename(staging.c_str(), backup.c_str()) != 0) {
        const int error = errno;
        ::unlink(staging.c_str());
        return Fail(Describe("cannot keep backup", backup, error));
    }
    return FileResult{true, {}};
}

}  // namespace

FileResult FileSystem::WriteAtomic(const fs::path& path, std::span<const std::uint8_t> data, bool keepBackup) {
    if (path.empty() || !path.has_filename()) return Fail("cannot write a file without a name");
    const fs::path temporary = TemporaryName(path);
    // The new content is complete on disk before the backup or the target is touched, so a full
    // disk fails here and leaves both as they were.
    FileResult written = WriteNew(temporary, data.data(), data.size(), true);
    if (!written) return written;
    if (keepBackup) {
        FileResult backup = KeepBackup(path);
        // Without the requested backup the write is given up, and the current file stays in place.
        if (!backup) {
            ::unlink(temporary.c_str());
            return backup;
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Fail(Describe("cannot replace", path, error));
    }
    SyncFolder(path.parent_path());
    return FileResult{true, {}};
}

FileResult FileSystem::WriteAtomic(const fs::path& path, std::string_view text, bool keepBackup) {
    return WriteAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), keepBackup);
}

FileReadResult FileSystem::ReadAll(const fs::path& path, std::uintmax_t maxBytes) {
    FileReadResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = Describe("cannot open", path, errno);
        return result;
    }
    struct stat info {};
    // Checked on the open descriptor rather than the path, so the answer concerns the very file
    // that is read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = "cannot read '" + path.string() + "': not a regular file";
        ::close(fd);
        return result;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.error = "cannot read '" + path.string() + "': " + std::to_string(info.st_size) +
                       " bytes is more than the limit of " + std::to_string(maxBytes);
        ::close(fd);
        return result;
    }
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = Describe("cannot read", path, errno);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        // The file may grow after fstat: with a limit of 100, one seen at 80 bytes that yields 120
        // is refused here. The bytes are cleared so that a failed result carries no partial
        // content.
        if (result.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            result.error = "cannot read '" + path.string() + "': larger than the limit of " + std::to_string(maxBytes);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    result.ok = true;
    return result;
}

bool FileSystem::Exists(const fs::path& path) {
    // The error_code overload does not throw; a folder, or a path that cannot be inspected, gives
    // false.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

FileResult FileSystem::Remove(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Fail(Describe("cannot delete", path, errno));
    return FileResult{true, {}};
}

FileResult FileSystem::MoveAside(const fs::path& path, fs::path* movedTo) {
    for (int n = 0; n < 1000; ++n) {
        fs::path aside = path.string() + ".corrupt";
        if (n > 0) aside += "." + std::to_string(n);
        struct stat info {};
        // lstat rather than stat, so a symbolic link whose target is gone still counts as a taken
        // name.
        if (::lstat(aside.c_str(), &info) == 0) continue;
        // link + unlink never replaces a file that appeared meanwhile, unlike a plain rename.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
        } else if (errno == EEXIST) {
            continue;
        } else if (::rename(path.c_str(), aside.c_str()) != 0) {
            // Reached when both link and rename failed, for example because the source does not
            // exist; errno is the one rename set.
            return Fail(Describe("cannot move aside", path, errno));
        }
        if (movedTo) *movedTo = aside;
        return FileResult{true, {}};
    }
    return Fail("cannot move aside '" + path.string() + "': too many earlier copies");
}

FileResult FileSystem::CreateDirectories(const fs::path& path) {
    std::error_code error;
    // Creates missing parents as well; a folder that already exists is not an error.
    fs::create_directories(path, error);
    if (error) return Fail("cannot create folder '" + path.string() + "': " + error.message());
    return FileResult{true, {}};
}

int FileSystem::RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    // A folder that cannot be opened gives an end iterator, so the loop is skipped and the result
    // is 0.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const pid_t owner = TemporaryOwner(entry.path().filename().string());
        // This process's own temporaries may belong to a write in progress on another thread.
        // Signal 0 below delivers nothing and only tests for the process; EPERM means it exists
        // under another user, so ESRCH alone proves it gone.
        if (owner == 0 || owner == ::getpid()) continue;
        // A process that still runs may yet rename its file; one that is gone never will.
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && ::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace engine
