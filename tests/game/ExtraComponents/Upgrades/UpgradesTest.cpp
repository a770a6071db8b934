/*
 * Checks how a staged upgrade climbs through an attached save and how the registry ties saves to
 * upgrades by type. MakeUpgrade builds an upgrade in code and SavedAt builds a level record; the
 * StagedUpgrade tests join the two with SetSave before they read or raise the level. The registry
 * test takes its saves from SaveController instead, so the saved level has to be written before
 * the registry is initialised.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "game/ExtraComponents/Upgrades/ExampleUpgrade.h"
#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "support/TestFolder.h"

using namespace Vornay;

namespace {

ExampleUpgrade* MakeUpgrade(UpgradeType type, int stages) {
    // Adopt takes over the raw pointer, so the tests use the upgrade without deleting it.
    auto* upgrade = static_cast<ExampleUpgrade*>(engine::Resources::Adopt(new ExampleUpgrade()));
    upgrade->upgradeType = type;
    for (int i = 0; i < stages; ++i) {
        ExampleUpgrade::Stage stage;
        // Prices run 100, 200, 300, so a cost shows which stage it came from.
        stage.price = 100 * (i + 1);
        upgrade->upgrades.push_back(stage);
    }
    return upgrade;
}

std::shared_ptr<UpgradeSavableObject> SavedAt(int level) {
    auto save = std::make_shared<UpgradeSavableObject>();
    save->upgradeLevel = level;
    return save;
}

TEST(StagedUpgrade, RisesStageByStageUntilMaxedOut) {
    ExampleUpgrade* upgrade = MakeUpgrade(UpgradeType::Minigun, 3);
    upgrade->SetSave(SavedAt(0));
    int raised = 0;
    upgrade->OnUpgraded.Add([&] { ++raised; });
    EXPECT_EQ(upgrade->NextStage(), &upgrade->upgrades[1]);
    EXPECT_EQ(upgrade->GetUpgradeCost(0), 100);
    // Three stages have indices 0 to 2, so 3 is the first index past the end; it gives -1, as a
    // negative index does.
    EXPECT_EQ(upgrade->GetUpgradeCost(3), -1);
    EXPECT_EQ(upgrade->GetUpgradeCost(-1), -1);
    EXPECT_FALSE(upgrade->IsMaxedOut());
    upgrade->UpgradeStage();
    upgrade->UpgradeStage();
    EXPECT_TRUE(upgrade->IsMaxedOut());
    EXPECT_EQ(upgrade->NextStage(), nullptr);
    // The level is already at the last index, 2, so this call changes nothing and fires no event:
    // raised stays at 2.
    upgrade->UpgradeStage();
    EXPECT_EQ(upgrade->UpgradeLevel(), 2);
    EXPECT_EQ(raised, 2);
    upgrade->ResetUpgrade();
    EXPECT_EQ(upgrade->UpgradeLevel(), 0);
    // A reset announces itself through the same event as a raise.
    EXPECT_EQ(raised, 3);
}

TEST(StagedUpgrade, ASavedIndexOutsideTheStagesIsRepairedWhenTheSaveAttaches) {
    struct Case {
        int saved;
        int repaired;
        bool logged;
    };
    // Four stages allow indices 0 to 3: 7 drops to 3 and -2 rises to 0, both logged, while 2 is
    // kept silently.
    for (const Case c : {Case{7, 3, true}, Case{-2, 0, true}, Case{2, 2, false}}) {
        ExampleUpgrade* upgrade = MakeUpgrade(UpgradeType::Shotgun, 4);
        // The capture has to exist before SetSave, because the repair and its message happen
        // inside that call.
        engine::LogCapture log;
        upgrade->SetSave(SavedAt(c.saved));
        EXPECT_EQ(upgrade->UpgradeLevel(), c.repaired) << c.saved;
        EXPECT_EQ(log.Contains("[Perks]: Perk level is out of range!"), c.logged) << c.saved;
        EXPECT_EQ(upgrade->GetCurrentStage(), &upgrade->upgrades[static_cast<std::size_t>(c.repaired)]);
    }
}

#if GAME_DEVELOPMENT
TEST(StagedUpgrade, TheDevelopmentShortcutsMaxAndStepTheUpgrade) {
    ExampleUpgrade* upgrade = MakeUpgrade(UpgradeType::Tesla, 4);
    upgrade->SetSave(SavedAt(0));
    upgrade->TestUpgrade();
    EXPECT_EQ(upgrade->UpgradeLevel(), 1);
    upgrade->TestMaxUpgrade();
    EXPECT_EQ(upgrade->UpgradeLevel(), 3);
}
#endif

TEST(UpgradesRegistry, AttachesSavesByTypeNameAndFindsTheFirstUpgradeOfAType) {
    test_support::TestFolder folder;
    engine::TestWorld world;
    engine::DataFolder::SetPath(folder.Path());
    SaveController::Initialise(false);
    // The save key is "upgrades:" followed by the type name, so both Minigun upgrades below read
    // this one level.
    SaveController::GetSaveObject<UpgradeSavableObject>("upgrades:Minigun")->upgradeLevel = 2;

    auto* database = static_cast<UpgradesDatabase*>(engine::Resources::Adopt(new UpgradesDatabase()));
    ExampleUpgrade* first = MakeUpgrade(UpgradeType::Minigun, 4);
    ExampleUpgrade* second = MakeUpgrade(UpgradeType::Minigun, 4);
    database->upgrades = {first, second};
    auto* registry = world.Create("Scripts")->AddComponent<UpgradesController>();
    registry->upgradesDatabase = database;
    registry->Initialise();

    // Both entries have the same type, and the earlier one in the database list wins.
    EXPECT_EQ(UpgradesController::GetUpgradeByType(UpgradeType::Minigun), first);
    EXPECT_EQ(UpgradesController::GetUpgrade<ExampleUpgrade>(UpgradeType::Minigun), first);
    EXPECT_EQ(first->UpgradeLevel(), 2);
    EXPECT_EQ(second->UpgradeLevel(), 2);  // it gets its save, though it is not registered
    engine::LogCapture log;
    EXPECT_EQ(UpgradesController::GetUpgradeByType(UpgradeType::None), nullptr);
    EXPECT_TRUE(log.Contains("[Perks]: Upgrade with type None isn't registered!"));

    SaveController::Reset();
    engine::DataFolder::SetPath({});
}

}  // namespace
