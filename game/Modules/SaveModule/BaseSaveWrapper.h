#pragma once
// Where the save file lives: the default wrapper keeps it in the data folder.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vornay {

class GlobalSave;

class BaseSaveWrapper {
public:
    virtual ~BaseSaveWrapper() = default;

    // Never fails: a missing or unreadable file yields an empty save (an unreadable one is logged
    // and kept aside).
    virtual std::unique_ptr<GlobalSave> Load(const std::string& fileName) = 0;
    // Writes on the calling thread; false (with `error`) when the file could not be written.
    virtual bool Save(const GlobalSave& globalSave, const std::string& fileName, std::string& error) = 0;
    virtual bool Write(const std::vector<std::uint8_t>& bytes, const std::string& fileName, std::string& error) = 0;
    virtual void Delete(const std::string& fileName) = 0;
    [[nodiscard]] virtual bool UseThreads() const { return false; }

    static BaseSaveWrapper& ActiveWrapper();
    // Tests swap the back end.
    static void SetActiveWrapper(std::unique_ptr<BaseSaveWrapper> wrapper);
};

}  // namespace Vornay
