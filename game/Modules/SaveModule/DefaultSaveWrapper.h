#pragma once
// The save file in the data folder, written to a temporary name and renamed over the old file,
// which is kept as "<name>.bak".

#include "game/Modules/SaveModule/BaseSaveWrapper.h"

namespace Vornay {

enum class SaveSerializeType { Binary = 0 };

class DefaultSaveWrapper : public BaseSaveWrapper {
public:
    static constexpr SaveSerializeType SAVE_SERIALIZE_TYPE = SaveSerializeType::Binary;

    std::unique_ptr<GlobalSave> Load(const std::string& fileName) override;
    bool Save(const GlobalSave& globalSave, const std::string& fileName, std::string& error) override;
    bool Write(const std::vector<std::uint8_t>& bytes, const std::string& fileName, std::string& error) override;
    void Delete(const std::string& fileName) override;
    [[nodiscard]] bool UseThreads() const override { return true; }
};

// For builds without a file system: every load is empty, saves go nowhere.
class WebGLSaveWrapper : public BaseSaveWrapper {
public:
    std::unique_ptr<GlobalSave> Load(const std::string& fileName) override;
    bool Save(const GlobalSave&, const std::string&, std::string&) override { return true; }
    bool Write(const std::vector<std::uint8_t>&, const std::string&, std::string&) override { return true; }
    void Delete(const std::string&) override {}
};

}  // namespace Vornay
