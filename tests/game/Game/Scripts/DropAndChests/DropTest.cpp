/*
 * Checks where thrown drops come to rest, using the real game scene and its navigation mesh. Each
 * test throws a batch of heals from one point, lets a second of simulated time pass and examines
 * the landing positions. One batch starts beside a wall and must end on walkable ground; the other
 * starts in the open and must keep to the animation's throwing distance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "game/Game/Scripts/DropAndChests/Drop.h"
#include "game/Game/Scripts/DropAndChests/DropData.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "support/GameScene.h"

using namespace Vornay;
using engine::Vector3;

namespace {

// The first room of the game: a floor 16 wide between walls at x = ±8.25, with its navigation mesh.
class DropTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::LoadGameScene(world);
        // Landings are judged against the mesh, so no drop is thrown before it has been
        // calculated.
        ASSERT_TRUE(world.RunUntil([] { return NavMeshController::IsNavMeshCalculated(); }, 120));
    }

    // Where `count` heals thrown from `from` come to rest.
    std::vector<Vector3> Throw(const Vector3& from, int count) {
        std::vector<engine::GameObject*> drops;
        for (int i = 0; i < count; ++i) {
            drops.push_back(Drop::DropItem(DropData(DropableItemType::Heal, CurrencyType::Coins, WeaponType::Minigun, 5),
                                           from, Vector3::zero, DropFallingStyle::Coin, 0.3f, -1.0f));
        }
        world.RunFor(1.0f);
        std::vector<Vector3> landings;
        for (engine::GameObject* drop : drops) {
            // A drop that is null adds no landing, so a caller has to check the count as well as
            // the positions.
            if (drop) landings.push_back(drop->transform()->position());
        }
        return landings;
    }
    static bool OnWalkableGround(const Vector3& point) {
        engine::NavMeshHit hit;
        // Height is ignored: the nearest mesh point may be up to 0.3 away, but must lie within
        // 0.05 horizontally.
        return engine::NavMesh::SamplePosition(point, hit, 0.3f, engine::NavMesh::AllAreas) &&
               Vector3::Distance(Vector3(hit.position.x, 0, hit.position.z), Vector3(point.x, 0, point.z)) < 0.05f;
    }

    engine::TestWorld world;
    test_support::GameDataFolder data;
};

TEST_F(DropTest, ADropThrownTowardAWallComesDownOnGroundThePlayerCanReach) {
    // An enemy killed with its back to the east wall.
    const std::vector<Vector3> landings = Throw({7.4f, 0.0f, 0.0f}, 30);
    ASSERT_EQ(landings.size(), 30u);
    for (const Vector3& landing : landings) {
        // Half the floor's width of 16. The throw starts at x = 7.4, only 0.6 from that edge.
        EXPECT_LT(landing.x, 8.0f);
        EXPECT_TRUE(OnWalkableGround(landing)) << landing.x << ", " << landing.z;
    }
}

TEST_F(DropTest, InTheOpenADropLandsAtItsThrowingDistance) {
    const DropAnimation* coin = Drop::GetAnimation(DropFallingStyle::Coin);
    ASSERT_NE(coin, nullptr);
    for (const Vector3& landing : Throw({0.0f, 0.0f, -4.0f}, 10)) {
        const float distance = Vector3::Distance(Vector3(landing.x, 0, landing.z), Vector3(0, 0, -4.0f));
        // The accepted band is 0.9 to 1.2 times the animation's radius, with 0.01 of slack at both
        // ends.
        EXPECT_GE(distance, 0.9f * coin->radius - 0.01f);
        EXPECT_LE(distance, 1.2f * coin->radius + 0.01f);
    }
}

}  // namespace
