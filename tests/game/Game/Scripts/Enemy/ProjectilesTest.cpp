/*
 * Checks how enemy projectiles end: grenades, plain bullets, sniper bullets that follow a path,
 * and boss bombs. Most tests launch one object in a fresh world with a scheduler, run time to just
 * before the expected end and then just past it, and use the active flag as the sign that it is
 * gone. The remaining ones check the flight time formula and the validation of the launch angle
 * without running any frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/ContentError.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/math/Mathf.h"
#include "game/Game/Scripts/Enemy/Bosses/BossBomberBehaviour.h"
#include "game/Game/Scripts/Enemy/Projectiles/BossSniperBulletBehavior.h"
#include "game/Game/Scripts/Enemy/Projectiles/EnemyBulletBehavior.h"
#include "game/Game/Scripts/Enemy/Projectiles/GrenadeBehavior.h"
#include "EnemyTestKit.h"

using namespace Vornay;
using namespace enemytest;
using engine::Vector3;

namespace {

TEST(GrenadeBehavior, FlightTimeFollowsTheLaunchAngleAndGravity) {
    struct Case {
        float distance;
        float angle;
        float gravity;
        float expected;
    };
    // The cosine needs radians, while FlightDuration is given the angle in degrees.
    const float theta = 45.0f * engine::Mathf::Deg2Rad;
    const Case cases[] = {
        {10.0f, 45.0f, 150.0f, 10.0f / (std::cos(theta) * std::sqrt(10.0f * 150.0f))},
        {0.0f, 45.0f, 150.0f, 0.0f},
        {5e-6f, 45.0f, 150.0f, 0.0f},
    };
    // The first row gives 10 / (0.7071 * 38.73), about 0.365 s. At distance zero the formula would
    // be 0 / 0, so zero is expected outright. For 5e-6 it would give about 2.6e-4, well over the
    // tolerance, so that row proves that tiny distances are cut to zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(GrenadeBehavior::FlightDuration(c.distance, c.angle, c.gravity), c.expected, 1e-5f);
    }
}

TEST(GrenadeBehavior, RefusesALaunchAngleOutsideTheQuarterTurn) {
    engine::TestWorld world;
    auto* grenade = world.Create("Grenade")->AddComponent<GrenadeBehavior>();
    // Both ends of the range are refused too: 0 and 90 throw just like -10 and 120.
    for (float angle : {0.0f, 90.0f, -10.0f, 120.0f}) {
        grenade->angle = angle;
        EXPECT_THROW(grenade->OnAfterFieldsRead(), engine::ContentError) << angle;
    }
    grenade->angle = 45.0f;
    EXPECT_NO_THROW(grenade->OnAfterFieldsRead());
}

TEST(GrenadeBehavior, ThrownOnTheSpotItFallsAndExplodesWithoutAFlight) {
    engine::TestWorld world;
    AddScheduler(world);
    auto* grenade = world.Create("Grenade")->AddComponent<GrenadeBehavior>();
    grenade->Throw({1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, 10.0f);
    // Start and target are the same point, so the flight takes no time, yet the grenade must stay
    // active for a while: still there at 0.45 s, gone by 0.55 s.
    EXPECT_EQ(grenade->Duration(), 0.0f);
    world.RunFor(0.45f);
    EXPECT_TRUE(grenade->gameObject()->activeSelf());
    world.RunFor(0.1f);
    EXPECT_FALSE(grenade->gameObject()->activeSelf());
}

TEST(EnemyBulletBehavior, DisappearsAtItsTravelLimit) {
    engine::TestWorld world;
    AddScheduler(world);
    auto* bullet = world.Create("Bullet")->AddComponent<EnemyBulletBehavior>();
    bullet->Initialise(5.0f, 20.0f, 200.0f);
    // At 20 units a second the limit of 200 is reached after 10 s, so the two runs stop at 9.9 s
    // and 10.1 s. The tolerance on the distance allows for a part of a frame.
    world.RunFor(9.9f);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    EXPECT_NEAR(bullet->DistanceTraveled(), 200.0f, 0.5f);
}

TEST(BossSniperBulletBehavior, FollowsItsPathAndEndsAtTheLastPoint) {
    engine::TestWorld world;
    AddScheduler(world);
    auto* bullet = world.Create("Bullet")->AddComponent<BossSniperBulletBehavior>();
    const std::vector<Vector3> path = {{0.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 0.0f}};
    bullet->InitialiseBullet(5.0f, 25.0f, 1000.0f, path);
    int turns = 0;
    int last = 0;
    // The three legs of 5 units take about 0.6 s at speed 25, far below the travel limit of 1000.
    // The frame cap keeps the loop finite if the bullet never ends.
    for (int i = 0; i < 200 && bullet->gameObject()->activeSelf(); ++i) {
        world.Frame();
        // A changed id means the point before it has just been reached: when it becomes 1, the
        // bullet must stand exactly on path[0]. An id of 3 is past the last point, so it is not
        // counted as a turn, which leaves two.
        if (bullet->NextHitPointId() != last) {
            last = bullet->NextHitPointId();
            if (last < 3) {
                ++turns;
                EXPECT_EQ(bullet->transform()->position(), path[static_cast<std::size_t>(last - 1)]);
            }
        }
    }
    EXPECT_EQ(turns, 2);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    EXPECT_EQ(bullet->transform()->position(), path.back());
}

TEST(BossSniperBulletBehavior, WithoutAPathItFliesStraightToItsLimit) {
    engine::TestWorld world;
    AddScheduler(world);
    auto* bullet = world.Create("Bullet")->AddComponent<BossSniperBulletBehavior>();
    bullet->InitialiseBullet(5.0f, 100.0f, 1000.0f, {});
    // Speed 100 brings it to about z 500 after 5 s. The limit of 1000 falls at 10 s, inside the
    // second run.
    world.RunFor(5.0f);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    EXPECT_GT(bullet->transform()->position().z, 400.0f);
    world.RunFor(5.5f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

TEST(BossBombBehaviour, ABombWithoutItsThrowerStillExplodesAfterItsFuse) {
    engine::TestWorld world;
    AddScheduler(world);
    auto* bomb = world.Create("Bomb")->AddComponent<BossBombBehaviour>();
    bomb->Initialise(nullptr, 1.2f, 20.0f, 2.5f);
    bomb->OnPlaced();
    // The fuse of 1.2 s lies between the two checks at 1.1 s and 1.3 s. Just before the end the
    // bomb must have grown beyond its normal size.
    world.RunFor(1.1f);
    EXPECT_TRUE(bomb->gameObject()->activeSelf());
    EXPECT_GT(bomb->transform()->localScale().x, 1.0f);
    world.RunFor(0.2f);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
}

}  // namespace
