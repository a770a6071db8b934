/*
 * Builds a small physics scene for each table row and checks which state a ranged enemy's state
 * machine settles in. The distance to the player and a wall across the line of sight are the
 * inputs. The enemy takes its ranges from test stats, gets its target by hand, and the state is
 * read after the world has run a few frames.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/Game/Scripts/Enemy/Kinds/RangeEnemyBehaviour.h"
#include "game/Game/Scripts/Enemy/Kinds/RangeStateMachine.h"
#include "EnemyTestKit.h"

using namespace Vornay;
using namespace enemytest;
using engine::Vector3;

namespace {

class TestPistol : public RangeEnemyBehaviour {
public:
    void AimAt(engine::Transform* player) { target = player; }
    void SetStats(std::shared_ptr<EnemyStats> s) {
        // The ranges must be read through the member, because the parameter is empty once it has
        // been moved from. The pointer must not be null.
        stats = std::move(s);
        visionRange = stats->VisionRange();
    }
    void Attack() override { ++attacks; }
    int attacks = 0;
};

TEST(RangeStateMachine, NoticesThenFollowsAttacksInSightAndFleesWhenClose) {
    using S = RangeStateMachine::State;
    struct Case {
        Vector3 player;
        bool wall;
        S expected;
    };
    // Vision 10, attack 8, flee 3.
    const Case cases[] = {
        {{0.0f, 0.0f, 12.0f}, false, S::Patrolling},
        {{0.0f, 0.0f, 9.5f}, false, S::Following},
        {{0.0f, 0.0f, 6.0f}, false, S::Attacking},
        {{0.0f, 0.0f, 6.0f}, true, S::Following},
        {{0.0f, 0.0f, 2.0f}, false, S::Fleeing},
    };
    // At 9.5 the player is inside vision 10 but beyond attack 8, so the enemy follows. At 6 it
    // attacks, unless the wall blocks its sight, and 2 is under the flee distance 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.player << " wall " << c.wall);
        engine::TestWorld world;
        AddScheduler(world);
        engine::GameObject* player = world.Create("Player");
        player->SetLayer(engine::LayerMask::NameToLayer("Player"));
        player->AddComponent<engine::CapsuleCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
        player->transform()->SetPosition(c.player);
        if (c.wall) {
            engine::GameObject* wall = world.Create("Wall");
            wall->SetLayer(engine::LayerMask::NameToLayer("Obstacle"));
            // Centred at z 3 and 0.5 thick, the wall fills z 2.75 to 3.25, halfway to the player
            // at z 6.
            wall->transform()->SetPosition({0.0f, 1.0f, 3.0f});
            wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 2.0f, 0.5f});
        }
        engine::GameObject* go = engine::GameObject::Create("Pistol");
        auto* machine = go->AddComponent<RangeStateMachine>();
        auto* pistol = go->AddComponent<TestPistol>();
        pistol->SetStats(PlainStats(40.0f));
        pistol->Initialise();
        pistol->AimAt(player->transform());
        world.Frames(2);
        EXPECT_EQ(machine->CurrentState(), c.expected);
    }
}

}  // namespace
