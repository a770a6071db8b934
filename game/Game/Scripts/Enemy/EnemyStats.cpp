/*
 * Turns a kind's authored health, damage and healing into figures that fit the current player.
 * InitialiseStatsRelation stores ratios against the reference player, and SetCurrentCreatureStats
 * multiplies them by the current health and gun damage, so the ratios must be built first. Results
 * are kept as whole numbers without the difficulty, which the getters apply on reading. The
 * shorter overloads get their guns from EnemyController.
 */
#include "game/Game/Scripts/Enemy/EnemyStats.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/Game/Scripts/Enemy/EnemyController.h"

namespace Vornay {

namespace {

// A zero divisor gives 0 rather than an endless figure; the loaded data refuses such entries.
float Divide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// Drops the fraction toward zero, so 149.9 becomes 149.
int Truncate(float v) { return static_cast<int>(v); }

}  // namespace

void EnemyStats::InitialiseStatsRelation(int baseCreatureHealth, const std::vector<WeaponReference>& weapons) {
    const float damageMid = static_cast<float>(damage.Lerp(0.5f));
    enemyDmgToPlayerHp = Divide(static_cast<float>(baseCreatureHealth), damageMid);
    // Cleared first so that building again replaces the relations instead of adding duplicates.
    enemyHpToCreatureDmgRelations.clear();
    for (const WeaponReference& w : weapons) {
        // With hp 200 and a reference midpoint of 20 the ratio is 10; a current gun damage of 35
        // then gives 350 health, still ten middling hits.
        enemyHpToCreatureDmgRelations.emplace_back(w.weapon, Divide(hp, static_cast<float>(w.damageMidpoint)));
    }
    restoredHpToDamage = Divide(static_cast<float>(healForPlayer.Lerp(0.5f)), damageMid);
}

void EnemyStats::SetCurrentCreatureStats(int characterHealth, int weaponDmg, const DifficultySettings& preset,
                                         WeaponType equippedWeapon) {
    difficulty = preset;
    creatureDamage = static_cast<float>(weaponDmg);

    const HpToWeaponRelation* relation = nullptr;
    for (const auto& r : enemyHpToCreatureDmgRelations) {
        if (r.weapon == equippedWeapon) {
            relation = &r;
            break;
        }
    }
    if (relation) {
        calculatedHp = Truncate(creatureDamage * relation->enemyHpToCreatureDmg);
    } else if (enemyHpToCreatureDmgRelations.empty()) {
        // No guns are known (a scene without the weapons controller): the authored health stands.
        calculatedHp = Truncate(hp);
    } else {
        engine::Debug::LogError(engine::Format("[Enemy Stats] No health relation for weapon {0}; the authored hp is used.",
                                               equippedWeapon));
        calculatedHp = Truncate(hp);
    }

    // b is the new damage midpoint. Reference health 100 and damage 8 to 12 give a ratio of 10; at
    // 250 health b is 25, and the pair becomes 25 * 8 / 10 = 20 and 25 * 12 / 10 = 30.
    const float b = Divide(static_cast<float>(characterHealth), enemyDmgToPlayerHp);
    const float m = static_cast<float>(damage.Lerp(0.5f));
    calculatedDamage = DuoInt(Truncate(Divide(b * static_cast<float>(damage.firstValue), m)),
                              Truncate(Divide(b * static_cast<float>(damage.secondValue), m)));

    // Healing follows the rescaled damage. Healing of 4 to 6 against a damage midpoint of 10 has
    // ratio 0.5, so b = 25 gives r = 12.5 and a pair of 10 and 15.
    const float r = b * restoredHpToDamage;
    const float h = static_cast<float>(healForPlayer.Lerp(0.5f));
    calculatedHpForPlayer = DuoInt(Truncate(Divide(r * static_cast<float>(healForPlayer.firstValue), h)),
                                   Truncate(Divide(r * static_cast<float>(healForPlayer.secondValue), h)));
}

void EnemyStats::InitialiseStatsRelation(int baseCreatureHealth) {
    InitialiseStatsRelation(baseCreatureHealth, EnemyController::ReferenceWeapons());
}

void EnemyStats::SetCurrentCreatureStats(int characterHealth, int weaponDmg, const DifficultySettings& preset) {
    SetCurrentCreatureStats(characterHealth, weaponDmg, preset, EnemyController::EquippedWeapon());
}

}  // namespace Vornay
