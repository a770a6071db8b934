/*
 * Stores the save as a file with a backup and decides which copy a load uses. Load tries the main
 * file, then the backup, and ends with an empty save, so it returns an object in each case. Save
 * serializes and passes the bytes to Write. Callers reach the current back end through
 * ActiveWrapper.
 */
#include "game/Modules/SaveModule/DefaultSaveWrapper.h"

#include "engine/core/Debug.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"
#include "game/Modules/SaveModule/GlobalSave.h"

namespace Vornay {

namespace {

// A function-local static is built on first use, so it works whatever the order of static
// initialization.
std::unique_ptr<BaseSaveWrapper>& Active() {
    static std::unique_ptr<BaseSaveWrapper> wrapper = std::make_unique<DefaultSaveWrapper>();
    return wrapper;
}

std::unique_ptr<GlobalSave> ReadFile(const std::filesystem::path& path, std::string& error) {
    // The limit is 32 << 20, or 33,554,432 bytes, the same as the reader's own in GlobalSave.cpp.
    auto read = engine::FileSystem::ReadAll(path, std::uintmax_t{32} << 20);
    if (!read) {
        error = read.error;
        return nullptr;
    }
    return GlobalSave::Deserialize(read.bytes, error);
}

}  // namespace

BaseSaveWrapper& BaseSaveWrapper::ActiveWrapper() { return *Active(); }

void BaseSaveWrapper::SetActiveWrapper(std::unique_ptr<BaseSaveWrapper> wrapper) {
    // Null restores the default wrapper. The old one is destroyed, so references from
    // ActiveWrapper must not be kept across a swap.
    Active() = wrapper ? std::move(wrapper) : std::make_unique<DefaultSaveWrapper>();
}

std::unique_ptr<GlobalSave> DefaultSaveWrapper::Load(const std::string& fileName) {
    const auto path = engine::DataFolder::File(fileName);
    const auto backup = engine::DataFolder::File(fileName + ".bak");
    if (engine::FileSystem::Exists(path)) {
        std::string error;
        if (auto save = ReadFile(path, error)) return save;
        // Never overwrite progress that could not be read: keep the file aside, then try the backup.
        std::filesystem::path movedTo;
        engine::FileSystem::MoveAside(path, &movedTo);
        engine::Debug::LogError("[Save Controller]: The save file could not be read (" + error + "); it was kept as " +
                                movedTo.filename().string());
    }
    // Also reached when the main file is missing, not only when it was unreadable.
    if (engine::FileSystem::Exists(backup)) {
        std::string error;
        if (auto save = ReadFile(backup, error)) {
            engine::Debug::LogWarning("[Save Controller]: Save restored from " + backup.filename().string());
            return save;
        }
        engine::Debug::LogError("[Save Controller]: The backup save could not be read either (" + error + ")");
    }
    return std::make_unique<GlobalSave>();
}

bool DefaultSaveWrapper::Save(const GlobalSave& globalSave, const std::string& fileName, std::string& error) {
    return Write(globalSave.Serialize(), fileName, error);
}

bool DefaultSaveWrapper::Write(const std::vector<std::uint8_t>& bytes, const std::string& fileName, std::string& error) {
    // An empty buffer would replace a good save with an unreadable one.
    if (bytes.empty()) {
        error = "nothing to write";
        return false;
    }
    auto result = engine::FileSystem::WriteAtomic(engine::DataFolder::File(fileName), bytes, true);
    if (!result) error = result.error;
    return result.ok;
}

void DefaultSaveWrapper::Delete(const std::string& fileName) {
    // Both must go, or the next Load would restore the deleted progress from the backup.
    engine::FileSystem::Remove(engine::DataFolder::File(fileName));
    engine::FileSystem::Remove(engine::DataFolder::File(fileName + ".bak"));
}

std::unique_ptr<GlobalSave> WebGLSaveWrapper::Load(const std::string&) { return std::make_unique<GlobalSave>(); }

}  // namespace Vornay
