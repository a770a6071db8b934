/*
 * Checks the ring drawn around the player and the health bar that floats over an owner. The ring
 * tests set the stripe, gap and step count, call SetRadius, which builds the mesh, and compare its
 * vertices with hand-computed points. The bar tests attach a bar to an enemy, change that enemy's
 * health or position, tell the bar about it and then run time forward to see it fade in or out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/Game/Scripts/Player/AimRingBehavior.h"
#include "game/Game/Scripts/Player/HealthbarBehaviour.h"
#include "support/PlayerWorld.h"

using namespace Vornay;
using test_support::PlayerWorld;
using test_support::TestEnemy;

namespace {

// The mesh components are added before the ring, and the fields are filled before the caller sets
// a radius, because SetRadius draws with them. With 36 steps, each one covers 10 degrees.
AimRingBehavior* MakeRing(PlayerWorld& game, float stripe, float gap) {
    engine::GameObject* object = game.world.Create("Ring");
    object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::MeshRenderer>();
    auto* ring = object->AddComponent<AimRingBehavior>();
    ring->width = 0.5f;
    ring->detalisation = 36;
    ring->stripeLength = stripe;
    ring->gapLength = gap;
    return ring;
}

TEST(AimRing, ADashedRingHasSixVerticesAndTwoTrianglesPerSegment) {
    PlayerWorld game(false);
    AimRingBehavior* ring = MakeRing(game, 6.0f, 4.0f);
    // The circle of 2π × 10 = 62.8 units has steps of 1.75, so a stripe of 6 comes to 3 steps and
    // a gap of 4 to 2. Seven rounds of 5 use 35 steps and draw 21 segments; step 36 starts another
    // dash, and 22 × 6 = 132.
    ring->SetRadius(10.0f);
    // Dashes of 3 steps and gaps of 2 around 36 steps: 7 full rounds and one more segment.
    ASSERT_EQ(ring->Vertices().size(), 132u);
    ASSERT_EQ(ring->Triangles().size(), 132u);
    // Vertices are not shared between triangles, so the indices simply run on, in reverse within
    // each triangle, which sets the side the ring is seen from.
    EXPECT_EQ((std::vector<int>(ring->Triangles().begin(), ring->Triangles().begin() + 6)),
              (std::vector<int>{2, 1, 0, 5, 4, 3}));
    const engine::Vector3 first = ring->Vertices()[0];
    const engine::Vector3 outer = ring->Vertices()[1];
    EXPECT_NEAR(first.x, 10.0f, 1e-4f);
    EXPECT_NEAR(outer.x, 10.5f, 1e-4f);
    const engine::Vector3 next = ring->Vertices()[2];
    // The third vertex is the inner edge one step on, at 10 degrees. The given radius is the inner
    // edge, and the width of 0.5 is added outwards.
    EXPECT_NEAR(next.x, 10.0f * std::cos(10.0f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_NEAR(next.z, 10.0f * std::sin(10.0f * 3.14159265f / 180.0f), 1e-4f);

    // The one mesh of the ring is refilled, not replaced.
    engine::Mesh* mesh = ring->RingMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 132);
    ring->SetRadius(3.0f);
    EXPECT_EQ(ring->RingMesh(), mesh);
    EXPECT_EQ(ring->GetComponent<engine::MeshFilter>()->sharedMesh(), mesh);
}

TEST(AimRing, ShortDashesStillDrawOneSegmentAndSmallRadiiDrawAtOne) {
    PlayerWorld game(false);
    AimRingBehavior* ring = MakeRing(game, 0.01f, 0.01f);
    // The radius is raised to 1, where a step is about 0.17 long. A stripe of 0.01 would come to
    // no step at all, so both stripe and gap are held at one step, and 18 of the 36 segments are
    // drawn.
    ring->SetRadius(0.5f);
    EXPECT_FLOAT_EQ(ring->Radius(), 1.0f);
    EXPECT_EQ(ring->Vertices().size(), 18u * 6u);  // one step on, one off
    engine::LogCapture log;
    // Zero is reported in the log as well, and the radius still reads 1 afterwards.
    ring->SetRadius(0.0f);
    EXPECT_TRUE(log.Contains("Aiming radius can't be 0!"));
    EXPECT_FLOAT_EQ(ring->Radius(), 1.0f);
}

TEST(AimRing, FewerThanThreeStepsAreRefused) {
    PlayerWorld game(false);
    // The check needs only the fields, so the ring is made without a game object. Two steps would
    // fold into a line and enclose no area.
    AimRingBehavior ring;
    ring.detalisation = 2;
    EXPECT_THROW(ring.OnAfterFieldsRead(), engine::ContentError);
}

// Holds a bar from the real prefab, bound to an enemy at the origin with an offset of 2 upwards
// and level 3. No player is spawned, so the bar under test is the enemy's.
class EnemyBar : public ::testing::Test {
protected:
    void SetUp() override {
        enemy = game.AddEnemy({0, 0, 0});
        bar = engine::Instantiate(engine::Resources::LoadTemplate("prefabs/player/Healthbar"))->GetComponent<HealthbarBehaviour>();
        bar->Initialise(enemy->transform(), enemy, false, {0, 2, 0}, 3, true);
    }
    float Alpha() const { return bar->healthBarCanvasGroup->alpha(); }
    PlayerWorld game{false};
    TestEnemy* enemy = nullptr;
    HealthbarBehaviour* bar = nullptr;
};

TEST_F(EnemyBar, StaysHiddenAtFullHealthFadesInWhenHurtAndOutWhenHealed) {
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(bar->healthText->text(), "3");  // the level badge
    EXPECT_TRUE(bar->shieldImage->gameObject()->activeSelf());
    EXPECT_EQ(bar->healthFillImage->color(), bar->specialHealthbarColor);
    EXPECT_EQ(bar->HealthBarTransform()->parent(), nullptr);

    enemy->health = 40.0f;
    bar->OnHealthChanged();
    // The bar does not watch the health; it reads it when OnHealthChanged is called. The fill
    // jumps to 40 / 100 at once, while the mask and the fade are checked only after 0.6 s.
    EXPECT_FLOAT_EQ(bar->healthFillImage->fillAmount(), 0.4f);
    game.world.RunFor(0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(bar->maskFillImage->fillAmount(), 0.4f);

    enemy->health = 100.0f;
    bar->OnHealthChanged();
    game.world.RunFor(0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(EnemyBar, FollowsItsOwnerAndDisablingTwiceFadesOnce) {
    enemy->transform()->SetPosition({3, 0, 4});
    bar->FollowUpdate();
    // Owner position plus offset: (3, 0, 4) + (0, 2, 0). FollowUpdate is called directly, so no
    // frame is needed.
    EXPECT_EQ(bar->HealthBarTransform()->position(), (engine::Vector3{3, 2, 4}));

    bar->EnableBar();  // not disabled: nothing
    bar->DisableBar();
    game.world.RunFor(0.15f);
    // The second call comes in the middle of the fade. At the check 0.35 s have passed since the
    // first call but only 0.2 s since this one, so a restarted fade would have less time to
    // finish.
    bar->DisableBar();
    game.world.RunFor(0.2f);
    EXPECT_FALSE(bar->HealthBarTransform()->gameObject()->activeSelf());
    bar->EnableBar();
    EXPECT_TRUE(bar->HealthBarTransform()->gameObject()->activeSelf());
    game.world.RunFor(0.35f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    bar->Destroy();
    game.world.Frame();
    EXPECT_EQ(bar->HealthBarTransform(), nullptr);
}

}  // namespace
