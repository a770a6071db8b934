/*
 * Checks how an enemy's health, damage and heal are scaled to the player and difficulty, and how
 * the database finds and validates its entries. Scaling takes two steps in a fixed order:
 * InitialiseStatsRelation stores ratios against a reference player, then SetCurrentCreatureStats
 * applies them to the current character, gun and preset. Elite multipliers come later, from the
 * enemy that holds the stats.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentError.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "game/Game/Scripts/Enemy/EnemiesDatabase.h"
#include "game/Game/Scripts/Enemy/EnemyStats.h"
#include "EnemyTestKit.h"

using namespace Vornay;
using namespace enemytest;

namespace {

// The reference player: health 100, every gun's second stage (4, 6).
EnemyStats ReferenceStats() {
    // The gun range (4, 6) has midpoint 5, so 50 health gives a ratio of 10 health per point of
    // gun damage. Damage and heal are tied to the character's 100 health instead.
    EnemyStats s;
    s.hp = 50.0f;
    s.damage = {8, 12};
    s.healForPlayer = {10, 20};
    s.eliteHealthMult = 2.0f;
    s.eliteDamageMult = 1.5f;
    s.InitialiseStatsRelation(100, {{WeaponType::Minigun, DuoInt(4, 6).Lerp(0.5f)}});
    return s;
}

// All three parameters are floats, so swapped arguments would compile: the order is health,
// damage, heal.
DifficultySettings Preset(float health, float damage, float heal) {
    DifficultySettings d;
    d.healthMult = health;
    d.damageMult = damage;
    d.restoredHpMult = heal;
    return d;
}

TEST(EnemyStats, RescalesToTheCurrentCharacterGunAndPreset) {
    // The calculated fields hold values before the difficulty preset, while hp, damage and heal
    // are what the accessors return after it.
    struct Case {
        int characterHealth;
        int gunMidpoint;
        DifficultySettings preset;
        int calculatedHp;
        DuoInt calculatedDamage;
        DuoInt calculatedHeal;
        float hp;
        DuoInt damage;
        DuoInt heal;
    };
    // In the second row the gun midpoint is 8, so health is 10 * 8 = 80, and the preset's 1.5
    // makes it 120. Character health doubles from 100 to 200, so damage becomes {16, 24}, then
    // {32, 48} with the preset's 2. Heal doubles to {20, 40} and the preset's 0.5 brings it back
    // to {10, 20}.
    const Case cases[] = {
        // The reference player sees the authored figures.
        {100, 5, Preset(1, 1, 1), 50, {8, 12}, {10, 20}, 50.0f, {8, 12}, {10, 20}},
        // Health 200, gun (7, 9), preset 1.5 / 2 / 0.5.
        {200, DuoInt(7, 9).Lerp(0.5f), Preset(1.5f, 2.0f, 0.5f), 80, {16, 24}, {20, 40}, 120.0f, {32, 48}, {10, 20}},
        // Doubling the gun's midpoint doubles the health only.
        {100, 10, Preset(1, 1, 1), 100, {8, 12}, {10, 20}, 100.0f, {8, 12}, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "health " << c.characterHealth << " gun " << c.gunMidpoint);
        // Fresh stats for each row keep one row's scaling from leaking into the next.
        EnemyStats s = ReferenceStats();
        s.SetCurrentCreatureStats(c.characterHealth, c.gunMidpoint, c.preset, WeaponType::Minigun);
        EXPECT_EQ(s.calculatedHp, c.calculatedHp);
        EXPECT_EQ(s.calculatedDamage, c.calculatedDamage);
        EXPECT_EQ(s.calculatedHpForPlayer, c.calculatedHeal);
        EXPECT_FLOAT_EQ(s.Hp(), c.hp);
        EXPECT_EQ(s.Damage(), c.damage);
        EXPECT_EQ(s.HpForPlayer(), c.heal);
    }
}

TEST(EnemyStats, EliteHealthAndDamageComeFromTheEnemy) {
    engine::TestWorld world;
    EnemyStats reference = ReferenceStats();
    reference.SetCurrentCreatureStats(200, 8, Preset(1.5f, 2.0f, 0.5f), WeaponType::Minigun);
    auto* enemy = MakeEnemy();
    auto shared = std::make_shared<EnemyStats>(reference);
    // The enemy shares this object, so the edits made through the pointer further down reach it
    // without another SetStats.
    enemy->SetStats(shared);
    enemy->SetEnemyData(nullptr, true);
    // The scaled 80 becomes 120 with the preset's 1.5, and the elite multiplier of 2 doubles that.
    EXPECT_FLOAT_EQ(enemy->MaxHealth(), 240.0f);
    // A draw of 33 is 49.5 for an elite, truncated.
    shared->calculatedDamage = {33, 33};
    // A neutral preset leaves the elite multiplier as the only factor, and the equal ends of the
    // damage pair leave the draw a single possible value.
    shared->difficulty = Preset(1, 1, 1);
    EXPECT_EQ(enemy->GetCurrentDamage(), 49);
    enemy->SetEnemyData(nullptr, false);
    EXPECT_EQ(enemy->GetCurrentDamage(), 33);
}

TEST(EnemyStats, ZeroDivisorsGiveZeroAndAMissingRelationUsesTheAuthoredHp) {
    engine::TestWorld world;
    engine::LogCapture log;
    EnemyStats s;
    s.hp = 40.0f;
    s.damage = {0, 0};
    s.healForPlayer = {0, 0};
    // Zero damage and a zero gun midpoint make the divisors zero, and the ratios must then come
    // out as 0, not infinity or NaN.
    s.InitialiseStatsRelation(100, {{WeaponType::Minigun, 0}});
    EXPECT_EQ(s.enemyDmgToPlayerHp, 0.0f);
    EXPECT_EQ(s.restoredHpToDamage, 0.0f);
    EXPECT_EQ(s.enemyHpToCreatureDmgRelations.at(0).enemyHpToCreatureDmg, 0.0f);
    // Only the minigun has a relation, so asking for the shotgun falls back to the authored 40 and
    // logs the weapon.
    s.SetCurrentCreatureStats(100, 5, Preset(1, 1, 1), WeaponType::Shotgun);
    EXPECT_EQ(s.calculatedHp, 40);
    EXPECT_EQ(s.calculatedDamage, DuoInt(0, 0));
    EXPECT_TRUE(log.ContainsSubstring("[Enemy Stats] No health relation for weapon Shotgun"));

    // An enemy never has a maximum below 1, so its bar and its death stay sound.
    auto* enemy = MakeEnemy();
    auto zero = PlainStats(0.0f);
    enemy->SetStats(zero);
    EXPECT_EQ(enemy->MaxHealth(), 1.0f);
}

TEST(EnemiesDatabase, UnknownKindLogsAndGivesTheFirstEntryEmptyGivesNone) {
    engine::TestWorld world;
    engine::LogCapture log;
    EnemiesDatabase db;
    EXPECT_EQ(db.GetEnemyData(EnemyType::Sniper), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("[Enemies Database] The database holds no enemies"));

    EnemyData pistol;
    pistol.enemyType = EnemyType::Pistol;
    EnemyData demo;
    demo.enemyType = EnemyType::Demo;
    db.enemies = {pistol, demo};
    // The result points into the database's own vector, so it stays valid only until that vector
    // reallocates or is replaced.
    EXPECT_EQ(db.GetEnemyData(EnemyType::Demo), &db.enemies[1]);
    // An unknown kind gets the first entry, here the pistol, so a caller cannot take a non-null
    // result as proof of a match.
    EXPECT_EQ(db.GetEnemyData(EnemyType::Sniper), &db.enemies[0]);
    EXPECT_TRUE(log.Contains("[Enemies Database] Enemy of type Sniper + is not found!"));
}

TEST(EnemiesDatabase, RefusesStatsThatWouldDivideByZeroOrStandStill) {
    struct Case {
        DuoInt damage;
        DuoInt heal;
        float moveSpeed;
        const char* field;
    };
    // A heal of {0, 1} is refused although its upper end is above zero, so one non-zero end is not
    // enough.
    const Case cases[] = {
        {{0, 0}, {10, 20}, 3.5f, "enemies[1].stats.damage"},
        {{8, 12}, {0, 1}, 3.5f, "enemies[1].stats.healForPlayer"},
        {{8, 12}, {10, 20}, 0.0f, "enemies[1].stats.moveSpeed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EnemiesDatabase db;
        // Only the second entry is spoiled, so the reported field must carry index 1 and the first
        // entry must pass.
        db.enemies.resize(2);
        for (auto& e : db.enemies) {
            e.stats = std::make_shared<EnemyStats>(*PlainStats(10.0f));
        }
        db.enemies[1].stats->damage = c.damage;
        db.enemies[1].stats->healForPlayer = c.heal;
        db.enemies[1].stats->moveSpeed = c.moveSpeed;
        try {
            db.OnLoaded();
            // Reached only when OnLoaded returns without throwing, which would otherwise let the
            // row pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.field(), c.field);
        }
    }
    EnemiesDatabase fine;
    fine.enemies.resize(1);
    fine.enemies[0].stats = PlainStats(10.0f);
    EXPECT_NO_THROW(fine.OnLoaded());
}

}  // namespace
