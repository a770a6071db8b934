/*
 * Checks how the gap between a level's power requirement and the player's power picks a
 * difficulty, and how the preset lookup falls back. The first test calls the static calculation
 * directly; the second needs a controller whose presets are filled before Initialise.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "game/Game/Scripts/Controllers/BalanceController.h"

using namespace Vornay;

namespace {

TEST(BalanceController, TheRequirementAgainstThePowerPicksTheDifficulty) {
    // (requirement, power, rounded difference, difficulty); halves round to the even integer.
    const std::vector<std::tuple<int, int, int, Difficulty>> cases = {
        {30, 27, 0, Difficulty::Easy},    {39, 30, 2, Difficulty::Easy},    {45, 30, 2, Difficulty::Easy},
        {51, 30, 4, Difficulty::Normal},  {48, 30, 3, Difficulty::Normal},  {66, 30, 6, Difficulty::Normal},
        {72, 30, 7, Difficulty::Medium},  {105, 30, 12, Difficulty::Medium}, {108, 30, 13, Difficulty::Hard},
        {20, 60, -7, Difficulty::Easy},
    };
    for (const auto& [requirement, power, difference, difficulty] : cases) {
        // 99 matches no expected difference, so a result that was never written fails.
        int got = 99;
        EXPECT_EQ(BalanceController::DifficultyFor(requirement, power, &got), difficulty) << requirement;
        EXPECT_EQ(got, difference) << requirement;
    }
}

TEST(BalanceController, WithoutALevelOrWithDifficultyOffTheDefaultPresetIsLookedUp) {
    engine::TestWorld world;
    auto* balance = world.Create("Scripts")->AddComponent<BalanceController>();
    balance->difficultyPresets = {{Difficulty::Easy, 0.8f, 0.8f, 1.2f}, {Difficulty::Normal, 1.0f, 1.0f, 1.0f}};
    balance->Initialise();
    BalanceController::UpdateDifficulty();
    EXPECT_EQ(BalanceController::CurrentDifficulty(), Difficulty::Default);
    EXPECT_EQ(BalanceController::PowerRequirement(), 1);
    engine::LogCapture log;
    // Default is not among the presets, so the first entry is returned and the miss is logged.
    EXPECT_EQ(BalanceController::GetActiveDifficultySettings(), &balance->difficultyPresets.front());
    EXPECT_TRUE(log.Contains("[Balance Controller] Difficulty preset not found for: Default"));
}

}  // namespace
