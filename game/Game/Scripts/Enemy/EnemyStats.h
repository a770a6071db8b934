#pragma once
// A kind's stats, authored against a reference player (first character at its first upgrade, every
// gun at its second stage) and rescaled at each level start to the current character and gun, then
// multiplied by the chosen difficulty preset when read. All arithmetic is single precision, left to
// right, as the authored figures were balanced with it.

#include <vector>

#include "game/Game/Scripts/Controllers/DifficultySettings.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"
#include "game/Scripts/Utils/DuoInt.h"

namespace Vornay {

class EnemyStats {
public:
    // Enemy health per unit of one gun's reference damage.
    class HpToWeaponRelation {
    public:
        HpToWeaponRelation(WeaponType weapon, float enemyHpToCreatureDmg)
            : weapon(weapon), enemyHpToCreatureDmg(enemyHpToCreatureDmg) {}
        WeaponType weapon;
        float enemyHpToCreatureDmg;
    };

    // One gun's reference damage: the midpoint of its second stage's damage pair.
    struct WeaponReference {
        WeaponType weapon = WeaponType::Minigun;
        int damageMidpoint = 0;
    };

    // Authored.
    float hp = 0.0f;
    float visionRange = 0.0f;
    float attackDistance = 0.0f;
    float fleeDistance = 0.0f;
    DuoInt damage;
    float aimDuration = 0.0f;
    float moveSpeed = 0.0f;
    float patrollingSpeed = 0.0f;
    float patrollingMutliplier = 0.0f;
    float patrollingIdleDuration = 0.0f;
    float angularSpeed = 0.0f;
    float preferedDistanceToPlayer = 0.0f;
    int level = 0;
    float eliteHealthMult = 1.0f;
    float eliteDamageMult = 1.0f;
    DuoInt healForPlayer;
    float targetRingSize = 1.0f;
    float hitTextOffsetY = 17.0f;
    float hitTextOffsetForward = 0.0f;

    // Computed.
    int calculatedHp = 0;
    DuoInt calculatedDamage;
    DuoInt calculatedHpForPlayer;
    float enemyDmgToPlayerHp = 0.0f;
    std::vector<HpToWeaponRelation> enemyHpToCreatureDmgRelations;
    float restoredHpToDamage = 0.0f;
    float creatureDamage = 0.0f;
    DifficultySettings difficulty;

    // Builds the ratios against the reference character health and every gun of the database.
    void InitialiseStatsRelation(int baseCreatureHealth);
    void InitialiseStatsRelation(int baseCreatureHealth, const std::vector<WeaponReference>& weapons);
    // Rescales to the current character health and gun damage, for the equipped gun.
    void SetCurrentCreatureStats(int characterHealth, int weaponDmg, const DifficultySettings& difficulty);
    void SetCurrentCreatureStats(int characterHealth, int weaponDmg, const DifficultySettings& difficulty,
                                 WeaponType equippedWeapon);

    [[nodiscard]] float Hp() const { return static_cast<float>(calculatedHp) * difficulty.HealthMult(); }
    [[nodiscard]] DuoInt Damage() const { return calculatedDamage * difficulty.DamageMult(); }
    [[nodiscard]] DuoInt HpForPlayer() const { return calculatedHpForPlayer * difficulty.RestoredHpMult(); }
    [[nodiscard]] float Level() const { return static_cast<float>(level); }
    [[nodiscard]] float VisionRange() const { return visionRange; }
    [[nodiscard]] float AttackDistance() const { return attackDistance; }
    [[nodiscard]] float FleeDistance() const { return fleeDistance; }
    [[nodiscard]] float AimDuration() const { return aimDuration; }
    [[nodiscard]] float MoveSpeed() const { return moveSpeed; }
    [[nodiscard]] float PatrollingSpeed() const { return patrollingSpeed; }
    [[nodiscard]] float PatrollingMutliplier() const { return patrollingMutliplier; }
    [[nodiscard]] float PatrollingIdleDuration() const { return patrollingIdleDuration; }
    [[nodiscard]] float AngularSpeed() const { return angularSpeed; }
    [[nodiscard]] float PreferedDistanceToPlayer() const { return preferedDistanceToPlayer; }
    [[nodiscard]] float EliteHealthMult() const { return eliteHealthMult; }
    [[nodiscard]] float EliteDamageMult() const { return eliteDamageMult; }
    [[nodiscard]] float TargetRingSize() const { return targetRingSize; }
    [[nodiscard]] float HitTextOffsetY() const { return hitTextOffsetY; }
    [[nodiscard]] float HitTextOffsetForward() const { return hitTextOffsetForward; }

    template <class V>
    void Fields(V& v) {
        v("hp", hp);
        v("visionRange", visionRange);
        v("attackDistance", attackDistance);
        v("fleeDistance", fleeDistance);
        v("damage", damage);
        v("aimDuration", aimDuration);
        v("moveSpeed", moveSpeed);
        v("patrollingSpeed", patrollingSpeed);
        v("patrollingMutliplier", patrollingMutliplier);
        v("patrollingIdleDuration", patrollingIdleDuration);
        v("angularSpeed", angularSpeed);
        v("preferedDistanceToPlayer", preferedDistanceToPlayer);
        v("level", level);
        v("eliteHealthMult", eliteHealthMult);
        v("eliteDamageMult", eliteDamageMult);
        v("healForPlayer", healForPlayer);
        v("targetRingSize", targetRingSize);
        v("hitTextOffsetY", hitTextOffsetY);
        v("hitTextOffsetForward", hitTextOffsetForward);
    }
};

}  // namespace Vornay
