/*
 * Checks the shotguner's pellet spread and the two ways a demo enemy's life can end. Animator
 * callbacks are called directly in place of animation clips: Hit fires a volley, whose pellets are
 * then read from the enemy's bullet pool, and HitFinish marks the end of the demo's fuse. The demo
 * tests share a fixture that wires up an inactive object, activates it, and then sets stats before
 * Initialise. One test kills the demo before the fuse ends and the other lets it explode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Game/Scripts/Enemy/Kinds/DemoEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/Kinds/ShotgunerEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/Projectiles/EnemyBulletBehavior.h"
#include "game/Game/Scripts/Enemy/RagdollBehavior.h"
#include "EnemyTestKit.h"

using namespace Vornay;
using namespace enemytest;
using engine::Vector3;

namespace {

// Gives the test direct access to the target and stats. Unlike the kit's enemy, SetStats here does
// not copy the vision range.
class TestShotguner : public ShotgunerEnemyBehavior {
public:
    void AimAt(engine::Transform* player) { target = player; }
    void SetStats(std::shared_ptr<EnemyStats> s) { stats = std::move(s); }
};

// Signed turn about the vertical from `from` to `to`, in degrees.
float Yaw(const Vector3& from, const Vector3& to) {
    // With x first and z second, the angle is 0 along +z and grows towards +x; height plays no
    // part.
    const float a = std::atan2(from.x, from.z);
    const float b = std::atan2(to.x, to.z);
    float d = (b - a) * 57.29578f;
    // Each angle lies within 180 degrees of zero, so one correction is enough: from 170 to -170
    // the difference is -340, which becomes a turn of 20.
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

TEST(ShotgunerEnemyBehavior, TheFirstPelletFliesAtThePlayerTheOthersFanOutByAQuarterToHalfTheSpread) {
    engine::TestWorld world(7);
    AddScheduler(world);
    engine::GameObject* bulletTemplate = world.Create("Pellet");
    bulletTemplate->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    bulletTemplate->AddComponent<EnemyBulletBehavior>();
    bulletTemplate->SetActive(false);

    engine::GameObject* go = engine::GameObject::Create("Shotguner");
    go->SetActive(false);  // wired up before it wakes, as a template is
    go->transform()->SetPosition({2.0f, 0.0f, 1.0f});
    auto* enemy = go->AddComponent<TestShotguner>();
    engine::GameObject* point = world.Create("ShootPoint", go->transform());
    point->transform()->SetLocalPosition({0.3f, 1.2f, 0.5f});
    enemy->shootPoint = point->transform();
    enemy->bulletTemplate = bulletTemplate;
    enemy->spreadAngle = 40.0f;
    // Equal ends fix the count, so each volley must have exactly 6 pellets.
    enemy->bulletsCount = DuoInt(6, 6);
    go->SetActive(true);
    enemy->SetStats(PlainStats(50.0f, {5, 8}));
    engine::GameObject* player = world.Create("Player");
    player->transform()->SetPosition({-4.0f, 0.0f, 9.0f});
    enemy->AimAt(player->transform());
    // The test never creates the pool, so the enemy must have built it by now.
    ASSERT_NE(enemy->BulletPool(), nullptr);

    // Sides are gathered over all the volleys, because a single volley need not send pellets both
    // ways.
    bool left = false;
    bool right = false;
    for (int volley = 0; volley < 8; ++volley) {
        SCOPED_TRACE(volley);
        // No frames run between volleys, so old pellets would still be active and would be counted
        // with the new ones.
        for (const auto& o : enemy->BulletPool()->pooledObjects()) o->SetActive(false);
        enemy->OnAnimatorCallback(EnemyCallbackType::Hit);
        const Vector3 from = point->transform()->position();
        // The shoot point is 1.2 above the player's position but pellets fly level, so the aim is
        // flattened before angles are compared.
        Vector3 aim = player->transform()->position() - from;
        aim.y = 0.0f;
        std::vector<EnemyBulletBehavior*> pellets;
        for (const auto& o : enemy->BulletPool()->pooledObjects()) {
            if (o->activeSelf()) pellets.push_back(o->GetComponent<EnemyBulletBehavior>());
        }
        ASSERT_EQ(pellets.size(), 6u);
        int straight = 0;
        for (EnemyBulletBehavior* pellet : pellets) {
            EXPECT_LT(Vector3::Distance(pellet->transform()->position(), from), 1e-4f);
            EXPECT_NEAR(pellet->transform()->forward().y, 0.0f, 1e-4f);  // level with the shoot point
            EXPECT_GE(pellet->Damage(), 5.0f);
            EXPECT_LE(pellet->Damage(), 8.0f);
            const float turn = Yaw(aim, pellet->transform()->forward());
            // Fanned pellets turn at least 10 degrees, so a turn this close to zero can only be
            // the straight pellet.
            if (std::fabs(turn) < 1e-2f) {
                ++straight;
                continue;
            }
            // A spread of 40 gives a quarter of 10 and a half of 20; the small slack absorbs float
            // rounding.
            EXPECT_GE(std::fabs(turn), 10.0f - 1e-3f);
            EXPECT_LE(std::fabs(turn), 20.0f + 1e-3f);
            left = left || turn < 0.0f;
            right = right || turn > 0.0f;
        }
        EXPECT_EQ(straight, 1);
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

class TestDemo : public DemoEnemyBehavior {
public:
    void SetStats(std::shared_ptr<EnemyStats> s) { stats = std::move(s); }
};

// A demo with a blast circle, a fuse and one ragdoll part, built as its template is.
struct DemoFixture {
    engine::TestWorld world;
    TestDemo* demo = nullptr;
    engine::GameObject* circle = nullptr;
    engine::GameObject* fuse = nullptr;
    engine::Rigidbody* part = nullptr;

    DemoFixture() {
        AddScheduler(world);
        engine::GameObject* go = engine::GameObject::Create("Demo");
        // The object stays inactive until its limb, circle, fuse and fields are in place, so the
        // demo wakes with everything it refers to.
        go->SetActive(false);
        go->AddComponent<engine::CapsuleCollider>();
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        go->AddComponent<engine::NavMeshAgent>()->SetSpeed(5.0f);
        engine::GameObject* limb = world.Create("Limb", go->transform());
        limb->SetLayer(RagdollBehavior::RAGDOLL_LAYER);
        limb->AddComponent<engine::SphereCollider>();
        part = limb->AddComponent<engine::Rigidbody>();
        circle = world.Create("Circle", go->transform());
        fuse = world.Create("Fuse", go->transform());
        demo = go->AddComponent<TestDemo>();
        demo->explosionCircle = circle;
        demo->fuseObj = fuse;
        go->SetActive(true);
        demo->SetStats(PlainStats(30.0f, {25, 35}));
        demo->Initialise();
    }
};

TEST(DemoEnemyBehavior, ShotBeforeItsFuseEndsItDoesNotExplodeHidesCircleAndFuseAndLeavesARagdoll) {
    DemoFixture f;
    // The fixture never hides the circle or the fuse, so the demo itself must have done so while
    // starting up.
    EXPECT_FALSE(f.circle->activeSelf());
    EXPECT_FALSE(f.fuse->activeSelf());
    f.demo->LightUpFuse();
    f.demo->Attack();
    EXPECT_TRUE(f.fuse->activeSelf());
    EXPECT_TRUE(f.circle->activeSelf());
    f.world.RunFor(0.5f);  // the circle is growing
    // Kept to compare with the scale after death: an exact match later shows that the growth
    // stopped at once.
    const Vector3 grown = f.circle->transform()->localScale();
    EXPECT_GT(grown.x, 0.0f);

    // The damage of 100 is well above the 30 health, so this single hit kills.
    f.demo->TakeDamage(100.0f, Vector3(0.0f, 1.0f, -1.0f), Vector3::forward);
    EXPECT_TRUE(f.demo->IsDead());
    EXPECT_FALSE(f.demo->Exploded());
    EXPECT_FALSE(f.circle->activeSelf());
    EXPECT_FALSE(f.fuse->activeSelf());
    EXPECT_TRUE(f.demo->gameObject()->activeSelf());  // its body stays in the room
    // The limb stops being kinematic at death, so physics can move it as a ragdoll.
    EXPECT_FALSE(f.part->isKinematic());

    // The end of the fuse clip, had it still played, sets nothing off; the circle stopped growing.
    f.demo->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    // Time since death reaches 1.5 s here, and the later 0.6 s takes it to 2.1 s, just past the 2
    // s freeze.
    f.world.RunFor(1.5f);
    EXPECT_FALSE(f.demo->Exploded());
    EXPECT_TRUE(f.demo->gameObject()->activeSelf());
    EXPECT_EQ(f.circle->transform()->localScale(), grown);
    // The ragdoll freezes where it lies 2 s after death, as for any shot enemy.
    f.world.RunFor(0.6f);
    EXPECT_TRUE(f.part->isKinematic());
}

TEST(DemoEnemyBehavior, AtTheEndOfItsFuseItExplodesAndEndsItsLife) {
    DemoFixture f;
    f.demo->LightUpFuse();
    f.demo->Attack();
    // The same callback does nothing once the demo has been shot dead; here it is still alive, so
    // the blast goes off.
    f.demo->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    EXPECT_TRUE(f.demo->Exploded());
    EXPECT_TRUE(f.demo->IsDead());
    EXPECT_FALSE(f.circle->activeSelf());
    // An exploded demo is deactivated whole, whereas a shot one stays active as a body in the
    // room.
    EXPECT_FALSE(f.demo->gameObject()->activeSelf());
}

}  // namespace
