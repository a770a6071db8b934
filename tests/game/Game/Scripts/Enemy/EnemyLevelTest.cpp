#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "game/Game/Scripts/Enemy/EnemyController.h"
#include "game/Game/Scripts/Enemy/Kinds/DemoEnemyBehavior.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/EnemyEntityData.h"
#include "game/Game/Scripts/LevelSystem/ExitPointBehaviour.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Player/EnemyDetector.h"
#include "support/GameScene.h"

using namespace Vornay;
using engine::Vector3;

namespace {

// The game scene playing a level past the tutorial, its first room's exit shut by its enemies.
class EnemyLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::WriteLevelSave(world, 0, 1);
        test_support::LoadGameScene(world);
        ASSERT_TRUE(world.RunUntil([] { return LevelController::IsLevelLoaded(); }, 10));
        LevelController::OnGameStarted(false);
        ASSERT_TRUE(world.RunUntil([] { return !ActiveRoom::GetAliveEnemies().empty(); }, 120));
        player = LevelController::GetCharacterBehaviour();
        ASSERT_NE(player, nullptr);
    }

    static ExitPointBehaviour* Exit() {
        const auto exits = ActiveRoom::ExitPoints();
        return exits.empty() ? nullptr : exits.front();
    }

    engine::TestWorld world;
    test_support::GameDataFolder dataFolder;  // after the world, so it goes first
    CharacterBehaviour* player = nullptr;
};

TEST_F(EnemyLevelTest, ABlastKillingThePlayerAndTheLastEnemyKeepsTheExitShut) {
    ASSERT_NE(Exit(), nullptr);
    ASSERT_FALSE(Exit()->IsExitActivated());
    // The player holds its fire, so the demo reaches it.
    player->EnemyDetector()->gameObject()->SetActive(false);
    const Vector3 at = player->transform()->position() + Vector3(0.0f, 0.0f, 3.0f);
    const EnemyData* data = EnemyController::Database()->GetEnemyData(EnemyType::Demo);
    EnemyEntityData entity(EnemyType::Demo, at, engine::Quaternion::identity, Vector3::one, false, {at});
    auto* demo = static_cast<DemoEnemyBehavior*>(ActiveRoom::SpawnEnemy(data, entity, true));
    ASSERT_NE(demo, nullptr);
    // The room's own enemies fall; the demo is the last one.
    for (BaseEnemyBehavior* enemy : ActiveRoom::GetAliveEnemies()) {
        if (enemy != demo) enemy->TakeDamage(1.0e9f, enemy->Position(), Vector3::zero);
    }
    ASSERT_FALSE(Exit()->IsExitActivated());
    // One blast is enough to kill the player.
    player->TakeDamage(player->CurrentHealth() - 1.0f);
    ASSERT_FALSE(player->IsDead());

    ASSERT_TRUE(world.RunUntil([&] { return demo->IsDead(); }, 60 * 10));
    EXPECT_TRUE(demo->Exploded());
    EXPECT_TRUE(player->IsDead());
    EXPECT_TRUE(ActiveRoom::AreAllEnemiesDead());
    world.RunFor(1.0f);
    EXPECT_FALSE(Exit()->IsExitActivated());
    EXPECT_FALSE(LevelController::IsGameplayActive());
    EXPECT_EQ(LevelController::GetLevelSave()->LevelIndex, 1);  // not completed
}

}  // namespace
