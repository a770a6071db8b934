#pragma once
// The player's experience: a saved point total and level, raised by completed levels. A gain shows
// "+N" over the character, flies stars to the menu's experience widget and raises the level by at
// most one, never past the last authored level.

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Game/ExperienceModule/ExperienceDatabase.h"
#include "game/Game/ExperienceModule/ExperienceSave.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class ExperienceUIController;

class ExperienceController : public engine::Behaviour {
public:
    static constexpr const char* SAVE_NAME = "Experience";
    static constexpr const char* FLOATING_TEXT_STYLE = "Stars";

    ExperienceDatabase* database = nullptr;

    void Initialise();
    void OnDestroy() override;

    [[nodiscard]] static int CurrentLevel();
    static void SetCurrentLevel(int level);
    [[nodiscard]] static int ExperiencePoints();
    static void SetExperiencePoints(int points);
    [[nodiscard]] static const ExperienceLevelData* CurrentLevelData();
    [[nodiscard]] static const ExperienceLevelData* NextLevelData();

    // Adds to the saved points, stopping at the int range.
    static void AddExperiencePoints(int amount);
    // Shows the points already added at completion and checks the level.
    static void GainXPPoints(int amount);
    // Adds the points, then shows them and checks the level.
    void GainExperience(int amount);
    // Shows a gain whose points were added already, then checks the level.
    void ShowGainedExperience(int amount);
    [[nodiscard]] static int GetXpPointsRequiredForLevel(int level);
#if GAME_DEVELOPMENT
    void SetLevelDev(int level);
#endif

    [[nodiscard]] static ExperienceController* Instance() { return instance.Get(); }
    [[nodiscard]] ExperienceSave* SaveObject() const { return save.get(); }
    [[nodiscard]] static std::int32_t SaveHash();
    [[nodiscard]] static std::int32_t FloatingTextHash();
    static SimpleEvent& OnExperienceGained() { return onExperienceGained; }
    static SimpleEvent& OnLevelIncreased() { return onLevelIncreased; }

    static void Reset();

    template <class V>
    void Fields(V& v) {
        v("database", database);
    }

private:
    void CheckLevel();

    std::shared_ptr<ExperienceSave> save;
    engine::Ref<ExperienceUIController> expUI;

    static inline engine::Ref<ExperienceController> instance;
    static inline SimpleEvent onExperienceGained;
    static inline SimpleEvent onLevelIncreased;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
