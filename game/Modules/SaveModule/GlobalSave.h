#pragma once
// The root of the save file: every save object's container, play time and the last exit time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Debug.h"
#include "engine/text/DateTime.h"
#include "game/Modules/SaveModule/SavedDataContainer.h"

namespace Vornay {

class GlobalSave {
public:
    // The class and library names the file's records carry.
    static constexpr const char* kClassName = "Vornay.GlobalSave";
    static constexpr const char* kContainerClassName = "Vornay.SavedDataContainer";
    static constexpr const char* kLibraryName = "Vornay, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    std::optional<std::string> buildId;
    std::int32_t levelId = 0;
    std::vector<std::shared_ptr<SavedDataContainer>> saveObjects;
    std::vector<std::shared_ptr<SavedDataContainer>> saveObjectsList;
    float gameTime = 0.0f;
    engine::DateTime lastExitTime;
    float lastFlushTime = 0.0f;
    float Time = 0.0f;

    void Init(float time);
    void Flush();
    void UpdateTime(float time) { Time = time; }

    // The live object for the hash: restored from its text once, or made new.
    template <class T>
    std::shared_ptr<T> GetSaveObject(std::int32_t hash);

    // The file's bytes (MS-NRBF, as the base library's binary formatter writes this graph).
    [[nodiscard]] std::vector<std::uint8_t> Serialize() const;
    // Reads a file's bytes; an error text instead when they are not a save file.
    static std::unique_ptr<GlobalSave> Deserialize(const std::vector<std::uint8_t>& bytes, std::string& error);

private:
    // The working list as the base library's list would hold it, so the bytes match.
    std::int32_t listCapacity_ = 0;
    std::int32_t listVersion_ = 0;
    void Append(std::shared_ptr<SavedDataContainer> container);
};

template <class T>
std::shared_ptr<T> GlobalSave::GetSaveObject(std::int32_t hash) {
    static_assert(std::is_base_of_v<ISaveObject, T>, "save objects implement ISaveObject");
    for (const auto& c : saveObjectsList) {
        if (c->hash != hash) continue;
        if (!c->Restored) {
            auto object = std::make_shared<T>();
            if (c->json && !c->json->empty() && !engine::FromJsonText(*c->json, *object)) {
                // A text that does not parse is kept in the log, and the object starts fresh.
                engine::Debug::LogError("[Save Controller]: Save object with hash " + std::to_string(hash) +
                                        " could not be read and starts from defaults: " + *c->json);
            }
            c->saveObject = object;
            c->writeJson = [](ISaveObject& o) { return engine::ToJsonText(static_cast<T&>(o)); };
            c->Restored = true;
            return object;
        }
        auto typed = std::dynamic_pointer_cast<T>(c->saveObject);
        if (!typed) {
            engine::Debug::LogError("[Save Controller]: Save object with hash " + std::to_string(hash) +
                                    " was asked for with another type");
        }
        return typed;
    }
    auto object = std::make_shared<T>();
    auto container = std::make_shared<SavedDataContainer>();
    container->hash = hash;
    container->Restored = true;
    container->json = std::string();
    container->saveObject = object;
    container->writeJson = [](ISaveObject& o) { return engine::ToJsonText(static_cast<T&>(o)); };
    Append(std::move(container));
    return object;
}

}  // namespace Vornay
