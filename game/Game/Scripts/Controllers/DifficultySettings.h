#pragma once
// Placeholder of a difficulty preset's multipliers.

namespace Vornay {

class DifficultySettings {
public:
    float healthMult = 1.0f;
    float damageMult = 1.0f;
    float restoredHpMult = 1.0f;

    [[nodiscard]] float HealthMult() const { return healthMult; }
    [[nodiscard]] float DamageMult() const { return damageMult; }
    [[nodiscard]] float RestoredHpMult() const { return restoredHpMult; }
};

}  // namespace Vornay
