#pragma once
// The authored list of enemy kinds, Pistol first; every kind is looked up here by the level code.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/Game/Scripts/Enemy/EnemyData.h"

namespace Vornay {

class EnemiesDatabase : public engine::Asset {
public:
    std::vector<EnemyData> enemies;

    [[nodiscard]] const std::vector<EnemyData>& Enemies() const { return enemies; }

    void InitialiseStatsRealation(int baseCharacterHealth);
    void SetCurrentCharacterStats(int characterHealth, int weaponDmg);
    // The first entry of that kind; an unknown kind logs and gives the first entry, an empty database
    // logs and gives none.
    [[nodiscard]] const EnemyData* GetEnemyData(EnemyType type) const;

    // Refuses kinds whose stats would divide by zero or stand still.
    void OnLoaded() override;
    // The problem with one entry's stats, or empty when they are usable.
    [[nodiscard]] static std::string CheckStats(const EnemyStats& stats);

    template <class V>
    void Fields(V& v) {
        v("enemies", enemies);
    }
};

}  // namespace Vornay
