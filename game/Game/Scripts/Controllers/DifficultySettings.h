/*
 * Holds one authored preset, which BalanceController picks by comparing its difficulty with the
 * current one.
 */
#pragma once
// The enemy multipliers of one difficulty.

#include "game/Game/Scripts/Controllers/Difficulty.h"

namespace Vornay {

struct DifficultySettings {
    Difficulty difficulty = Difficulty::Default;
    // A multiplier of 1 leaves the value as it is, so a preset that sets none of the three is
    // neutral.
    float healthMult = 1.0f;
    float damageMult = 1.0f;
    float restoredHpMult = 1.0f;

    [[nodiscard]] Difficulty GetDifficulty() const { return difficulty; }
    [[nodiscard]] float HealthMult() const { return healthMult; }
    [[nodiscard]] float DamageMult() const { return damageMult; }
    [[nodiscard]] float RestoredHpMult() const { return restoredHpMult; }

    template <class V>
    void Fields(V& v) {
        v("difficulty", difficulty);
        v("healthMult", healthMult);
        v("damageMult", damageMult);
        v("restoredHpMult", restoredHpMult);
    }
};

}  // namespace Vornay
