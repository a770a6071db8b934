#pragma once
// Turns a level's upgrade requirement into a required power, compares it with the player's general
// power (character upgrade + weapon stage) and picks the difficulty preset.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Game/Scripts/Controllers/DifficultySettings.h"

namespace Vornay {

class BaseUpgrade;

class BalanceController : public engine::Behaviour {
public:
    static constexpr const char* DEV_TEXT_NAME = "[BALANCE DEV TEXT]";

    bool showDevText = false;
    bool disableDifficulty = false;
    std::vector<DifficultySettings> difficultyPresets;

    void Initialise();
    void OnDestroy() override;

    [[nodiscard]] static int CurrentGeneralPower();
    [[nodiscard]] static int BaseCreaturePower();
    [[nodiscard]] static int BaseWeaponPower();
    [[nodiscard]] static Difficulty CurrentDifficulty() { return currentDifficulty; }
    [[nodiscard]] static int PowerRequirement() { return powerRequirement; }
    [[nodiscard]] static int UpgradesDifference() { return upgradesDifference; }

    static void UpdateDifficulty();
    // The difficulty for a requirement and a power: (requirement - power) / 6, rounded half to even.
    [[nodiscard]] static Difficulty DifficultyFor(int requirement, int power, int* difference = nullptr);
    void OnCharacterSelectedOrUpgraded();
    void OnWeaponUpgraded(BaseUpgrade* upgrade);
    // The preset of the current difficulty; the first preset (logged) when none matches.
    [[nodiscard]] static const DifficultySettings* GetActiveDifficultySettings();
    static void UpdateDevText();

    [[nodiscard]] static BalanceController* Instance() { return instance.Get(); }
    static void Reset();

    template <class V>
    void Fields(V& v) {
        v("showDevText", showDevText);
        v("disableDifficulty", disableDifficulty);
        v("difficultyPresets", difficultyPresets);
    }

private:
    engine::Ref<engine::Text> devText;

    static inline engine::Ref<BalanceController> instance;
    static inline Difficulty currentDifficulty = Difficulty::Default;
    static inline int powerRequirement = 1;
    static inline int upgradesDifference = 0;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
