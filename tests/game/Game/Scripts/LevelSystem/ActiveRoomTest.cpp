#include <gtest/gtest.h>

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/EnemyData.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Modules/Tween/Tween.h"

using namespace Vornay;

namespace {

// An enemy that may still be waiting for its entrance (a hidden boss).
class WaitingEnemy : public BaseEnemyBehavior {
public:
    bool awaiting = false;
    void OnAnimatorCallback(EnemyCallbackType) override {}
    void Attack() override {}
    [[nodiscard]] bool IsAwaitingEntrance() const override { return awaiting; }
};
ENGINE_COMPONENT(WaitingEnemy);

TEST(ActiveRoom, ARoomWithABossStillToEnterIsNotClear) {
    engine::TestWorld world;
    world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
    ActiveRoom::Initialise(world.Create("[LEVEL]"));
    EXPECT_TRUE(ActiveRoom::AreAllEnemiesDead());  // an empty room

    engine::GameObject* enemyTemplate = world.Create("Boss");
    enemyTemplate->SetActive(false);
    enemyTemplate->AddComponent<WaitingEnemy>();
    EnemyData data;
    data.prefab = enemyTemplate;
    EnemyEntityData entity(EnemyType::BossBomber, {0, 0, 5}, engine::Quaternion::identity, {1, 1, 1}, false,
                           {{-2, 0, 4}, {2, 0, 8}});
    auto* boss = dynamic_cast<WaitingEnemy*>(ActiveRoom::SpawnEnemy(&data, entity, false));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->transform()->position(), engine::Vector3(0, 0, 6));  // between its first two patrol points
    EXPECT_EQ(boss->patrollingPoints.size(), 2u);
    // Not started yet, the enemy counts as down; one still to make its entrance keeps the room shut.
    ASSERT_TRUE(boss->IsDead());
    EXPECT_TRUE(ActiveRoom::AreAllEnemiesDead());
    boss->awaiting = true;
    EXPECT_FALSE(ActiveRoom::AreAllEnemiesDead());
    ActiveRoom::Unload();
    EXPECT_TRUE(ActiveRoom::Enemies().empty());
    EXPECT_TRUE(ActiveRoom::AreAllEnemiesDead());
}

}  // namespace
