#pragma once
// Placeholder of the authored level record: the values the enemies read.

namespace Vornay {

class LevelData {
public:
    int enemiesLevel = 0;
    float healSpawnPercent = 0.5f;

    [[nodiscard]] int EnemiesLevel() const { return enemiesLevel; }
    [[nodiscard]] float HealSpawnPercent() const { return healSpawnPercent; }
};

}  // namespace Vornay
