/*
 * Checks how experience points turn into levels, using a three-entry table built in code. The
 * fixture gives the controller its database before Initialise and then records the two events by
 * name, so tests can compare their order as well as their number. Points and level are read
 * through static calls and live in the save, which TearDown resets before clearing the data folder
 * path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "game/Game/ExperienceModule/ExperienceController.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "support/TestFolder.h"

using namespace Vornay;

namespace {

class ExperienceControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(folder.Path());
        SaveController::Initialise(false);
        auto* database = static_cast<ExperienceDatabase*>(engine::Resources::Adopt(new ExperienceDatabase()));
        // Position decides the level, counted from 1: level 1 needs 0 points, level 2 needs 100
        // and level 3 needs 250.
        for (int required : {0, 100, 250}) database->experienceData.push_back({required, 0});
        controller = world.Create("Scripts")->AddComponent<ExperienceController>();
        controller->database = database;
        controller->Initialise();
        ExperienceController::OnLevelIncreased().Add([this] { events.push_back("level"); });
        ExperienceController::OnExperienceGained().Add([this] { events.push_back("gained"); });
    }
    void TearDown() override {
        SaveController::Reset();
        engine::DataFolder::SetPath({});
    }

    test_support::TestFolder folder;
    engine::TestWorld world;
    ExperienceController* controller = nullptr;
    std::vector<std::string> events;
};

TEST_F(ExperienceControllerTest, AGainRaisesTheLevelByOneAtMostAndNeverPastTheLastEntry) {
    EXPECT_EQ(ExperienceController::CurrentLevel(), 1);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 0);
    // 300 points pass both 100 and 250, yet one gain lifts the level by one step, with the level
    // event ahead of the gain event.
    controller->GainExperience(300);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"level", "gained"}));
    // A gain of zero still runs the level check: the stored 300 covers the 250 that level 3 needs.
    controller->GainExperience(0);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 3);
    controller->GainExperience(1000);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 3);
    // Points keep adding up after the last level: 300 + 0 + 1000.
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 1300);
    EXPECT_EQ(SaveController::GetSaveObject<ExperienceSave>("Experience")->currentLevel, 3);
}

TEST_F(ExperienceControllerTest, TheMenuShowsPointsBankedAtCompletionWithoutAddingThemAgain) {
    ExperienceController::SetExperiencePoints(120);  // banked when the level was completed
    // The total stays at 120 rather than 240, but this path still brings the level rise and both
    // events.
    ExperienceController::GainXPPoints(120);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 120);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"level", "gained"}));
}

TEST_F(ExperienceControllerTest, LevelDataIsClampedToTheAuthoredList) {
    EXPECT_EQ(ExperienceController::GetXpPointsRequiredForLevel(2), 100);
    // Level 0 falls back to the first entry and level 9 to the last.
    EXPECT_EQ(ExperienceController::GetXpPointsRequiredForLevel(0), 0);
    EXPECT_EQ(ExperienceController::GetXpPointsRequiredForLevel(9), 250);
    EXPECT_EQ(controller->database->experienceData[2].Level, 3);
#if GAME_DEVELOPMENT
    controller->SetLevelDev(3);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 250);
    // At the last level there is no further entry, so the next level's data is the current one.
    EXPECT_EQ(ExperienceController::CurrentLevelData(), ExperienceController::NextLevelData());
#endif
}

}  // namespace
