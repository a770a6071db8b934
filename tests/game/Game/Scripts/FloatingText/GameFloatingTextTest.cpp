/*
 * Plays the floating texts of the game through their whole life: pop or drift, settle or fade,
 * then switch off. The fixture sets up a world with a tween runner, spawns texts from their
 * prefabs and advances time in fixed steps, so that each check falls between two phases of an
 * animation. A last test, which needs no world, looks the text classes up in the type registry by
 * name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeindex>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Game/Scripts/FloatingText/FloatingTextFollowBehaviour.h"
#include "game/Game/Scripts/FloatingText/FloatingTextHitBehaviour.h"
#include "game/Game/Scripts/FloatingText/FloatingTextUpgradesBehaviour.h"
#include "game/Modules/Tween/Tween.h"

using namespace Vornay;

namespace {

class GameFloatingTextTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 20.0f;

    // The world member is already constructed when this body runs, so the tween host exists before
    // a test body spawns or activates a text.
    GameFloatingTextTest() {
        engine::GameObject* host = world.Create("Tween");
        host->AddComponent<Tween>()->Initialise(300, 30, 10, false);
    }

    // The result can be null when the prefab's object has no such component, so callers assert on
    // it before use.
    template <class T>
    T* Spawn(const std::string& templatePath) {
        engine::GameObject* go = engine::Instantiate(engine::Resources::LoadTemplate(templatePath));
        return go->GetComponent<T>();
    }

    // The signed z tilt in (-180, 180].
    static float TiltZ(const engine::Transform* t) {
        float z = t->localEulerAngles().z;
        // Angles above 180 wrap to negative ones: 342 becomes -18, which lets the test tell a left
        // tilt from a right one.
        return z > 180.0f ? z - 360.0f : z;
    }

    engine::TestWorld world;
};

}  // namespace

TEST_F(GameFloatingTextTest, HitTextPopsTiltedEitherWayThenSettlesAtItsOwnSize) {
    auto* hit = Spawn<Brellix::FloatingTextHitBehaviour>("prefabs/ui/game/FloatingTextHit");
    ASSERT_NE(hit, nullptr);
    // Taken before the first activation, since the pop changes the scale that later checks compare
    // against.
    const engine::Vector3 base = hit->DefaultScale();
    int left = 0, right = 0;
    for (int i = 0; i < 40; ++i) {
        // The same object is reused, and the previous round left it switched off.
        hit->gameObject()->SetActive(true);
        hit->Activate("12", 2.0f);
        EXPECT_NEAR(hit->transform()->localEulerAngles().x, 70.0f, 1e-3f);
        const float z = TiltZ(hit->transform());
        EXPECT_NEAR(std::fabs(z), 18.0f, 1e-3f);
        (z > 0 ? right : left)++;
        // The pop: the spawn scale times the authored factor.
        EXPECT_NEAR(hit->transform()->localScale().x, base.x * 2.0f * 1.5f, 1e-4f);
        // Stands 0.1 s, straightens in 0.2 s, switches off 0.3 s later.
        world.RunFor(0.35f, kStep);
        // Standing and straightening end at 0.1 + 0.2 = 0.3 s, so at 0.35 s the text is upright
        // and back at its own size. The switch-off is due at 0.6 s, and the next run goes on to
        // 0.7 s.
        EXPECT_NEAR(TiltZ(hit->transform()), 0.0f, 1e-3f);
        EXPECT_NEAR(hit->transform()->localScale().x, base.x, 1e-4f);
        EXPECT_TRUE(hit->gameObject()->activeSelf());
        world.RunFor(0.35f, kStep);
        EXPECT_FALSE(hit->gameObject()->activeSelf());
    }
    // The side varies from one activation to the next. An even pick would average 20 of 40 on each
    // side, so more than 5 leaves wide room for chance.
    EXPECT_GT(left, 5);
    EXPECT_GT(right, 5);
}

TEST_F(GameFloatingTextTest, HitTextWithoutDelayStraightensFromTheSpawnItself) {
    auto* hit = Spawn<Brellix::FloatingTextHitBehaviour>("prefabs/ui/game/FloatingTextHit");
    hit->delay = 0.0f;
    hit->disableDelay = 0.0f;
    hit->Activate("5", 1.0f);
    // With both delays at zero just the 0.2 s of straightening remain. The extra step lets the
    // text finish and switch off.
    world.RunFor(0.2f + kStep, kStep);
    EXPECT_NEAR(TiltZ(hit->transform()), 0.0f, 1e-3f);
    EXPECT_FALSE(hit->gameObject()->activeSelf());
}

TEST_F(GameFloatingTextTest, FollowTextOfScaleZeroStaysInvisibleYetDriftsAndEnds) {
    engine::GameObject* go = world.Create("Follow");
    auto* follow = go->AddComponent<Brellix::FloatingTextFollowBehaviour>();
    follow->offset = {0, 2, 0};
    follow->time = 0.5f;
    follow->scaleTime = 0.1f;
    follow->Activate("+5", 0.0f);
    // At 0.25 s the scaling time of 0.1 s is long over and the move is halfway through its 0.5 s.
    // The scale must still be exactly zero, while the height has already changed.
    world.RunFor(0.25f, kStep);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::zero);
    EXPECT_GT(go->transform()->position().y, 0.0f);
    world.RunFor(0.3f, kStep);
    EXPECT_FALSE(go->activeSelf());
    // The drift ends at the full offset, even though the text was never visible.
    EXPECT_NEAR(go->transform()->position().y, 2.0f, 1e-3f);
}

TEST_F(GameFloatingTextTest, StarsTextFadesOutBeforeItsMoveEndsAndLeavesItsParent) {
    engine::GameObject* holder = world.Create("Holder");
    auto* stars = Spawn<Brellix::FloatingTextUpgradesBehaviour>("prefabs/ui/game/FloatingTextStars");
    ASSERT_NE(stars, nullptr);
    stars->transform()->SetParent(holder->transform());
    stars->fadeTime = 0.5f;
    // Fixed before the spawn: the spawn turns following off.
    stars->FixToTarget(holder->transform(), {0, 5, 0});
    stars->Activate("+3", 1.0f);
    EXPECT_FALSE(stars->IsFixedToTarget());
    // The fade ends at 0.5 s, so at 0.6 s the text is transparent but still active, because its
    // move goes on. By 1.1 s the move has ended too.
    world.RunFor(0.6f, kStep);
    EXPECT_FLOAT_EQ(stars->containerCanvasGroup->alpha(), 0.0f);
    EXPECT_TRUE(stars->gameObject()->activeSelf());
    world.RunFor(0.5f, kStep);
    EXPECT_FALSE(stars->gameObject()->activeSelf());
    // Having ended, the text no longer hangs under the holder it was parented to.
    EXPECT_EQ(stars->transform()->parent(), nullptr);
}

TEST(GameFloatingTextRegistrationTest, GameTextsRegisterUnderTheirOwnNamesBesideTheCoreOnes) {
    const std::pair<const char*, std::type_index> cases[] = {
        {"Brellix.FloatingTextHitBehaviour", typeid(Brellix::FloatingTextHitBehaviour)},
        {"Brellix.FloatingTextFollowBehaviour", typeid(Brellix::FloatingTextFollowBehaviour)},
        {"Brellix.FloatingTextUpgradesBehaviour", typeid(Brellix::FloatingTextUpgradesBehaviour)}};
    for (const auto& [name, type] : cases) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(name);
        ASSERT_NE(info, nullptr) << name;
        // Comparing the type as well catches a name that is registered but leads to another class.
        EXPECT_EQ(info->type, type) << name;
    }
}
