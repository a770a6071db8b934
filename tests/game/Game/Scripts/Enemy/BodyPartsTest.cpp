/*
 * Builds small scenes by hand to check the ragdoll, the weapon rig and the offscreen arrow against
 * figures worked out from each layout. The rig tests share a fixture that wires hands and grips
 * before Initialise, so a test only changes the pose and calls Update itself. The arrow is tested
 * twice: once as a pure mapping from viewport point to angle, and once through EnemyController,
 * following one enemy from Initialise to its death.
 */
#include <gtest/gtest.h>

#include "engine/core/TestWorld.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Game/Scripts/Enemy/EnemyController.h"
#include "game/Game/Scripts/Enemy/OffscreenEnemyIndicator.h"
#include "game/Game/Scripts/Enemy/RagdollBehavior.h"
#include "game/Game/Scripts/Enemy/WeaponRigBehavior.h"
#include "EnemyTestKit.h"

using namespace Vornay;
using namespace enemytest;
using engine::Quaternion;
using engine::Vector3;

namespace {

bool Near(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 1e-4f; }

// Both children carry a Rigidbody and differ in their layer, so a count of exactly one shows that
// the layer does the filtering.
TEST(RagdollBehavior, BuildsFrozenPartsFromTheRagdollLayerOnly) {
    engine::TestWorld world;
    engine::GameObject* root = world.Create("Body");
    engine::GameObject* limb = world.Create("Limb", root->transform());
    limb->SetLayer(RagdollBehavior::RAGDOLL_LAYER);
    auto* limbBody = limb->AddComponent<engine::Rigidbody>();
    auto* limbCollider = limb->AddComponent<engine::SphereCollider>();
    engine::GameObject* other = world.Create("Other", root->transform());
    other->AddComponent<engine::Rigidbody>();

    RagdollBehavior ragdoll;
    ragdoll.Initialise(root->transform());
    ASSERT_EQ(ragdoll.rbCases.size(), 1u);
    EXPECT_TRUE(limbBody->isKinematic());
    EXPECT_FALSE(limbBody->useGravity());
    EXPECT_FALSE(limbCollider->enabled());
    ragdoll.Activate();
    EXPECT_FALSE(limbBody->isKinematic());
    EXPECT_TRUE(limbCollider->enabled());
    engine::Object::Destroy(limb);
    ragdoll.Disable();  // a destroyed part is skipped

    // The body under this root is not on the ragdoll layer, so the list stays empty and the later
    // calls must cope with having no parts.
    RagdollBehavior empty;
    empty.Initialise(other->transform());
    EXPECT_TRUE(empty.rbCases.empty());
    empty.ActivateWithForce(Vector3::zero, 10.0f, 5.0f);
    empty.Disable();
}

// Members initialise in declaration order, so the world has to stay first, and the holder, the
// weapon and the grips must keep their sequence because each parent has to exist before its child.
struct RigFixture {
    engine::TestWorld world;
    TestEnemy* enemy = MakeEnemy<TestEnemy>();
    engine::GameObject* right = world.Create("RightHand");
    engine::GameObject* left = world.Create("LeftHand");
    engine::GameObject* weaponParent = world.Create("Holder");
    engine::GameObject* weapon = world.Create("Weapon", weaponParent->transform());
    engine::GameObject* grip = world.Create("Grip", weapon->transform());
    engine::GameObject* offGrip = world.Create("OffGrip", weapon->transform());
    WeaponRigBehavior* rig = weapon->AddComponent<WeaponRigBehavior>();

    RigFixture() {
        enemy->rightHandBone = right->transform();
        enemy->leftHandBone = left->transform();
        right->transform()->SetPosition({1.0f, 1.0f, 0.0f});
        right->transform()->SetRotation(Quaternion::Euler(0.0f, 30.0f, 10.0f));
        left->transform()->SetPosition({-1.0f, 1.0f, 0.0f});
        grip->transform()->SetLocalPosition({0.0f, 0.0f, 0.3f});
        offGrip->transform()->SetLocalPosition({0.0f, 0.0f, 0.7f});
        rig->primaryHandAnchor = grip->transform();
        rig->offHandAnchor = offGrip->transform();
        rig->Initialise(enemy);
    }
};

// The grip is turned 90 degrees inside the weapon, so copying the bone's rotation onto the weapon
// would fail: the grip's own turn has to be undone for the grip to line up with the hand.
TEST(WeaponRigBehavior, OneHandedPutsTheTurnedAnchorOnTheBone) {
    RigFixture f;
    f.grip->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    f.rig->Update();
    EXPECT_TRUE(Near(f.grip->transform()->position(), f.right->transform()->position()));
    const Quaternion gripTurn = f.grip->transform()->rotation();
    const Quaternion boneTurn = f.right->transform()->rotation();
    // A quaternion and its negation are the same rotation, so a dot product of -1 is as good a
    // match as 1.
    EXPECT_NEAR(std::abs(Quaternion::Dot(gripTurn, boneTurn)), 1.0f, 1e-4f);
}

TEST(WeaponRigBehavior, TwoHandedSitsBetweenTheHandsPointingFromTheOffHand) {
    // The anchors' midpoint lies 0.5 along the weapon's z axis. Under a parent scaled by 2 that
    // becomes 1.0 in the world, so a rig using unscaled offsets would pass the first round and
    // miss by 0.5 in the second.
    for (float parentScale : {1.0f, 2.0f}) {
        SCOPED_TRACE(parentScale);
        RigFixture f;
        f.weaponParent->transform()->SetLocalScale(Vector3::one * parentScale);
        f.rig->rigType = WeaponRigType::TwoHanded;
        f.rig->Update();  // first frame: turned; second: placed with that turn
        f.rig->Update();
        const Vector3 handsMid = (f.right->transform()->position() + f.left->transform()->position()) / 2.0f;
        const Vector3 anchorsMid = (f.grip->transform()->position() + f.offGrip->transform()->position()) / 2.0f;
        EXPECT_TRUE(Near(anchorsMid, handsMid)) << anchorsMid << " vs " << handsMid;
        EXPECT_TRUE(Near(f.weapon->transform()->forward(), Vector3::right));
    }
}

TEST(OffscreenEnemyIndicator, TurnsTowardTheZoneOfTheEnemy) {
    struct Case {
        engine::Vector2 viewport;
        bool turns;
        float angle;
    };
    // Angles run anticlockwise from the right and depend on which screen edges are passed, not on
    // the true bearing: (-0.2, -0.4) lies at about -128 degrees from the centre, yet the expected
    // angle is -135.
    const Case cases[] = {
        {{0.5f, 1.3f}, true, 90.0f},   {{-0.2f, -0.4f}, true, -135.0f}, {{-0.2f, 0.5f}, true, 180.0f},
        {{-0.2f, 1.2f}, true, 135.0f}, {{0.5f, -0.1f}, true, -90.0f},   {{1.4f, -0.1f}, true, -45.0f},
        {{1.4f, 0.5f}, true, 0.0f},    {{1.4f, 1.5f}, true, 45.0f},     {{0.5f, 0.5f}, false, 0.0f},
    };
    for (const Case& c : cases) {
        // No case expects 999, so a call that returns true without writing the angle fails the
        // comparison.
        float angle = 999.0f;
        EXPECT_EQ(OffscreenEnemyIndicator::ArrowAngle(c.viewport, angle), c.turns) << c.viewport.x << "," << c.viewport.y;
        if (c.turns) {
            EXPECT_EQ(angle, c.angle);
        }
    }
}

}  // namespace


namespace {

TEST(OffscreenEnemyIndicator, EachLiveEnemyHoldsAnArrowInsideTheContainerUntilItDies) {
    engine::TestWorld world;
    AddScheduler(world);
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* canvasRect = static_cast<engine::RectTransform*>(canvas->transform());
    canvasRect->SetSizeDelta({1000.0f, 500.0f});
    engine::GameObject* container = engine::GameObject::CreateWith<engine::RectTransform>("Indicators", canvas->transform());
    auto* containerRect = static_cast<engine::RectTransform*>(container->transform());
    containerRect->SetAnchorMin({0.0f, 0.0f});
    containerRect->SetAnchorMax({1.0f, 1.0f});
    // These insets give the viewport limits checked below: 50 / 1000 = 0.05 and 40 / 500 = 0.08 on
    // the low side, 0.95 and 0.92 on the high side.
    containerRect->SetOffsetMin({50.0f, 40.0f});
    containerRect->SetOffsetMax({-50.0f, -40.0f});

    // The template stays outside the container, so the search for the enemy's arrow cannot pick it
    // up.
    engine::GameObject* arrow = engine::GameObject::CreateWith<engine::RectTransform>("Arrow");
    auto* arrowImage = arrow->AddComponent<engine::Image>();
    arrow->AddComponent<OffscreenEnemyIndicator>()->image = arrowImage;
    arrow->SetActive(false);

    auto* controller = world.Create("Controllers")->AddComponent<EnemyController>();
    controller->indicatorTemplate = arrow;
    controller->indicatorsContainer = containerRect;
    controller->Initialise();

    auto* enemy = MakeEnemy<TestEnemy>();
    enemy->SetStats(PlainStats(10.0f));
    enemy->Initialise();
    world.Frame();
    OffscreenEnemyIndicator* held = nullptr;
    for (auto* a : container->GetComponentsInChildren<OffscreenEnemyIndicator>()) {
        if (a->enemy.Get() == enemy) held = a;
    }
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->gameObject()->activeSelf());
    EXPECT_NEAR(held->parentViewportMin.x, 0.05f, 1e-5f);
    EXPECT_NEAR(held->parentViewportMin.y, 0.08f, 1e-5f);
    EXPECT_NEAR(held->parentViewportMax.x, 0.95f, 1e-5f);
    EXPECT_NEAR(held->parentViewportMax.y, 0.92f, 1e-5f);
    EXPECT_FALSE(held->IsTransparent);  // no camera draws the enemy: the arrow fades in

    // Damage of 50 against 10 health kills at once. No frame runs before the checks, so the death
    // itself has to switch the arrow off and clear its enemy.
    enemy->TakeDamage(50.0f, Vector3::zero, Vector3::forward);
    EXPECT_FALSE(held->gameObject()->activeSelf());
    EXPECT_EQ(held->enemy.Get(), nullptr);
}

}  // namespace
