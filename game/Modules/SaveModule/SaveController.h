#pragma once
// The save system: one save file holds every save object's JSON text under the hash of its name.
// Objects are fetched once by unique name and changed in place; Save writes the file on the writer
// thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "game/Modules/SaveModule/GlobalSave.h"
#include "game/Scripts/Utils/SimpleCallback.h"
#include "game/Scripts/Utils/StringHash.h"

namespace Vornay {

class SaveController {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "save";
    static constexpr float SAVE_DELAY = 30.0f;

    // overrideTime -1: the current engine time.
    static void Initialise(bool useAutoSave, bool clearSave = false, float overrideTime = -1.0f);
    static void Load(float time);
    static void InitClear(float time);

    template <class T>
    static std::shared_ptr<T> GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(StringHash::Of(uniqueName));
    }
    template <class T>
    static std::shared_ptr<T> GetSaveObject(std::int32_t hash) {
        if (!globalSave_ || !isSaveLoaded_) {
            engine::Debug::LogError("Save controller has not been initialized");
            return nullptr;
        }
        return globalSave_->GetSaveObject<T>(hash);
    }

    static void MarkAsSaveIsRequired();
    // Writes when forced or marked. The mark clears, and "Game is saved!" is logged, only once the
    // file was written.
    static void Save(bool forceSave = false);
    // Flushes the given save and writes it on the calling thread.
    static bool SaveCustom(GlobalSave& save);
    // Writes the loaded save under another file name (a plain name, no folders).
    static bool PresetsSave(std::string_view fullFileName);
    static void DeleteSaveFile();
    // The file's save, read fresh, without touching the loaded one.
    static std::unique_ptr<GlobalSave> GetGlobalSave();
    static void Info();
    static void UpdateTime(float time);

    [[nodiscard]] static bool IsSaveLoaded() { return isSaveLoaded_; }
    [[nodiscard]] static bool IsSaveRequired() { return isSaveRequired_; }
    [[nodiscard]] static int LevelId();
    static void SetLevelId(int id);
    [[nodiscard]] static float GameTime();
    [[nodiscard]] static engine::DateTime LastExitTime();

    static SimpleEvent& OnSaveLoaded();

    // Waits until every requested write reached the disk; their results arrive on a later frame.
    static void WaitForWrites();
    // Back to "no save loaded" (the world was reset).
    static void Reset();

private:
    static engine::Routine AutoSave();

    static inline std::unique_ptr<GlobalSave> globalSave_;
    static inline bool isSaveLoaded_ = false;
    static inline bool isSaveRequired_ = false;
    // Counts marks, so a write finishing after a newer change keeps the save marked.
    static inline std::uint64_t markCount_ = 0;
    static inline engine::Coroutine autoSave_;
};

}  // namespace Vornay
