/*
 * Holds the enemy entries, passes character and difficulty values on to their stats, and looks
 * entries up by type. Loading checks each entry's stats and stops at the first bad one with an
 * error that names the field. Entries without stats are skipped throughout.
 */
#include "game/Game/Scripts/Enemy/EnemiesDatabase.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Enum.h"
#include "game/Game/Scripts/Controllers/BalanceController.h"

namespace Vornay {

ENGINE_ASSET(EnemiesDatabase);

void EnemiesDatabase::InitialiseStatsRealation(int baseCharacterHealth) {
    for (EnemyData& data : enemies) {
        if (EnemyStats* stats = data.Stats()) stats->InitialiseStatsRelation(baseCharacterHealth);
    }
}

void EnemiesDatabase::SetCurrentCharacterStats(int characterHealth, int weaponDmg) {
    const DifficultySettings* active = BalanceController::GetActiveDifficultySettings();
    // Without an active difficulty, default settings are used, so the stats are still updated.
    const DifficultySettings difficulty = active ? *active : DifficultySettings{};
    for (EnemyData& data : enemies) {
        if (EnemyStats* stats = data.Stats()) stats->SetCurrentCreatureStats(characterHealth, weaponDmg, difficulty);
    }
}

// An unknown type logs an error and falls back to the first entry, so the caller gets some enemy.
// Null comes back just for an empty database, and callers must handle it. The pointer refers into
// the list and is invalid once that list is changed.
const EnemyData* EnemiesDatabase::GetEnemyData(EnemyType type) const {
    for (const EnemyData& data : enemies) {
        if (data.enemyType == type) return &data;
    }
    if (enemies.empty()) {
        engine::Debug::LogError("[Enemies Database] The database holds no enemies; " + engine::EnumToString(type) +
                                " is skipped.");
        return nullptr;
    }
    engine::Debug::LogError("[Enemies Database] Enemy of type " + engine::EnumToString(type) + " + is not found!");
    return &enemies.front();
}

std::string EnemiesDatabase::CheckStats(const EnemyStats& stats) {
    if (stats.damage.Lerp(0.5f) == 0) return "damage: the midpoint of the damage range must not be 0";
    if (stats.healForPlayer.Lerp(0.5f) == 0) return "healForPlayer: the midpoint of the heal range must not be 0";
    // Written as a negated comparison so that NaN is rejected too.
    if (!(stats.moveSpeed > 0.0f)) return "moveSpeed: must be above 0";
    return {};
}

void EnemiesDatabase::OnLoaded() {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const EnemyStats* stats = enemies[i].Stats();
        if (!stats) continue;
        const std::string problem = CheckStats(*stats);
        if (problem.empty()) continue;
        // Each CheckStats message must have the form "field: text". For "moveSpeed: must be above
        // 0" the colon is at 9, so the path ends in stats.moveSpeed and the text starts at 11,
        // past the space.
        const auto colon = problem.find(':');
        throw engine::ContentError(assetPath(), "enemies[" + std::to_string(i) + "].stats." + problem.substr(0, colon),
                                   problem.substr(colon + 2));
    }
}

}  // namespace Vornay
