/*
 * Drives the player character through a small simulated world and checks movement, enemy picking,
 * animation blending, damage, model swaps and clean-up. A test builds a PlayerWorld, steers or
 * adds enemies, advances frames by hand and then reads the character, its detector and its rings.
 * Where frames run between an action and its check, the result depends on physics events, timers
 * or late updates; where none run, the result has to be immediate. The character is also reached
 * through static functions of CharacterBehaviour, so the tests check that these agree with the
 * player instance in the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/DistanceFieldText.h"
#include "engine/ui/WorldDistanceFieldText.h"
#include "game/ExtraComponents/FloatingText/FloatingTextBehaviour.h"
#include "game/ExtraComponents/FloatingText/FloatingTextController.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Player/EnemyDetector.h"
#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/MiniGunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "support/PlayerWorld.h"

using namespace Vornay;
using test_support::PlayerWorld;
using test_support::TestEnemy;

namespace {

// The movement tests tune this template before the spawn, and the SetGraphics test relies on it
// being the model the player already wears.
const char* kRookieModel = "prefabs/player/models/Character_01_Stage_1";

// Goes through the model the player wears at the moment of the call, so the player must already
// have its graphics.
float AnimatorFloat(CharacterBehaviour* player, const char* name) {
    return player->Graphics()->CharacterAnimator()->GetFloat(name);
}

// The detector radius and the drawn aim ring are both expected at 7, so the ring on the ground
// shows the real picking range.
TEST(CharacterBehaviour, TheGameSpawnsRookieWithAFirstLevelMinigunAndItsRanges) {
    PlayerWorld game;
    CharacterBehaviour* player = game.player;
    EXPECT_EQ(player->gameObject()->name(), "[CHARACTER](Clone)");
    EXPECT_EQ(player->gameObject()->layer(), engine::LayerMask::NameToLayer("Player"));
    EXPECT_TRUE(player->gameObject()->CompareTag("Player"));
    EXPECT_EQ(player->Stats().health, 100);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 100.0f);
    ASSERT_NE(dynamic_cast<MiniGunBehavior*>(player->Weapon()), nullptr);
    EXPECT_FLOAT_EQ(player->EnemyDetector()->DetectorRadius(), 7.0f);
    EXPECT_FLOAT_EQ(player->AimRing()->Radius(), 7.0f);
    // The detector has a layer of its own, apart from the Player layer of the character that
    // carries it.
    EXPECT_EQ(player->EnemyDetector()->gameObject()->layer(), engine::LayerMask::NameToLayer("Trigger"));
    EXPECT_TRUE(player->IsActive());
    EXPECT_EQ(CharacterBehaviour::GetBehaviour(), player);
    ASSERT_NE(engine::GameObject::Find("[TARGET]"), nullptr);
}

TEST(CharacterBehaviour, MovesByTheRawInputTimesSpeedAndStopsAtOnceOnSmallInput) {
    // With false the world starts without a player, so the movement values can be changed before
    // SpawnPlayer builds one.
    PlayerWorld game(false);
    // An acceleration of 1000 adds 100 units per second in a 0.1 s frame, far above the top speed
    // of 4, so the speed-up does not blur the distances expected below.
    PlayerWorld::TuneMovement(kRookieModel, {10.0f, 4.0f, 1000.0f, DuoFloat(0.8f, 1.2f)});
    CharacterBehaviour* player = game.SpawnPlayer();

    struct Case {
        engine::Vector3 input;
        float expectedX;  // after ten 0.1 s frames
    };
    // Speed is min(|input|, 1) × 4 and the raw input is not normalised: 0.5 × 0.1 × 2 per frame.
    const std::vector<Case> cases = {{{0.5f, 0, 0}, 1.0f}, {{1.0f, 0, 0}, 4.0f}, {{0.3f, 0, 0}, 0.0f}};
    for (const Case& c : cases) {
        // Back to the origin for each case, because expectedX is a position and not a distance
        // from the last stop.
        game.player->SetPosition(engine::Vector3::zero);
        game.Steer(c.input);
        game.world.Frames(10, 0.1f);
        EXPECT_NEAR(player->transform()->position().x, c.expectedX, 1e-4f) << c.input.x;
        game.Steer(engine::Vector3::zero);
        game.world.Frame(0.1f);
        // No deceleration: the speed drops to 0 the frame the input goes.
        EXPECT_FLOAT_EQ(player->Speed(), 0.0f);
        EXPECT_EQ(player->MovementVelocity(), engine::Vector3::zero);
    }
}

TEST(CharacterBehaviour, AccelerationBringsTheSpeedUpToTheWantedSpeed) {
    PlayerWorld game(false);
    // Same top speed of 4 but an acceleration of 10: one 0.1 s frame gives 10 × 0.1 = 1, and five
    // more would give 6, which the top speed cuts to 4.
    PlayerWorld::TuneMovement(kRookieModel, {10.0f, 4.0f, 10.0f, DuoFloat(0.8f, 1.2f)});
    game.SpawnPlayer();
    game.Steer({1.0f, 0.0f, 0.0f});
    game.world.Frame(0.1f);
    EXPECT_FLOAT_EQ(game.player->Speed(), 1.0f);
    game.world.Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(game.player->Speed(), 4.0f);
}

TEST(CharacterBehaviour, TheNearestLiveEnemyInRangeIsPickedAndTiesKeepTheEarlierArrival) {
    PlayerWorld game;
    EnemyDetector* detector = game.player->EnemyDetector();
    TestEnemy* far = game.AddEnemy({0, 0, 5});
    // A new enemy reaches the detector through a physics trigger event, so a few frames have to
    // pass before the pick is read.
    game.world.Frames(3);
    EXPECT_EQ(detector->ClosestEnemy(), far);
    EXPECT_EQ(game.player->ClosestEnemyBehaviour(), far);

    TestEnemy* tie = game.AddEnemy({5, 0, 0});
    game.world.Frames(3);
    EXPECT_EQ(detector->DetectedEnemiesCount(), 2);
    EXPECT_EQ(detector->ClosestEnemy(), far);  // the same distance keeps the earlier one

    TestEnemy* near = game.AddEnemy({0, 0, -3});
    game.world.Frames(3);
    EXPECT_EQ(detector->ClosestEnemy(), near);

    // At distance 9 this one lies outside the radius of 7, so the count stays at the three added
    // before.
    TestEnemy* outside = game.AddEnemy({0, 0, 9});
    game.world.Frames(3);
    EXPECT_EQ(detector->DetectedEnemiesCount(), 3);

    // Death leaves the list; destroyed enemies count as dead.
    near->TakeDamage(1000.0f, {}, {});
    // No frame runs after the damage, so the death itself has to cause the new pick; waiting for
    // the timer would be too late here.
    EXPECT_EQ(detector->ClosestEnemy(), far);
    engine::Object::Destroy(far->gameObject());
    game.world.Frames(70);  // past the periodic re-pick
    EXPECT_EQ(detector->ClosestEnemy(), tie);
    // MarkDead is followed by an explicit clearing of the list, after which both the detector and
    // the player must hold no target.
    tie->MarkDead();
    detector->ClearZombiesList();
    EXPECT_EQ(detector->ClosestEnemy(), nullptr);
    EXPECT_EQ(game.player->ClosestEnemyBehaviour(), nullptr);
    (void)outside;
}

// The second enemy walks from distance 6 to 1, past the first one at 4, without crossing the
// detector's edge.
TEST(CharacterBehaviour, TheTimedRePickRunsOnlyWithTwoOrMoreTracked) {
    PlayerWorld game;
    EnemyDetector* detector = game.player->EnemyDetector();
    TestEnemy* first = game.AddEnemy({0, 0, 4});
    game.world.Frames(3);
    ASSERT_EQ(detector->ClosestEnemy(), first);

    TestEnemy* second = game.AddEnemy({0, 0, 6});
    game.world.Frames(3);
    EXPECT_EQ(detector->ClosestEnemy(), first);
    // Moving inside the sphere sends no event: only the timer notices.
    second->transform()->SetPosition({0, 0, 1});
    // Two frames are too short for the timer, so the old pick must still stand; the 1.1 s run that
    // follows is long enough for it to fire.
    game.world.Frames(2);
    EXPECT_EQ(detector->ClosestEnemy(), first);
    game.world.RunFor(1.1f);
    EXPECT_EQ(detector->ClosestEnemy(), second);

    // A dead enemy still in the list is never picked.
    second->MarkDead();
    game.world.RunFor(1.1f);
    EXPECT_EQ(detector->ClosestEnemy(), first);
}

// The radius is 7 and the limit is inclusive: an enemy at exactly 7 is taken, one at 7.01 is
// refused.
TEST(CharacterBehaviour, AnEnemyExactlyAtTheRadiusIsAcceptedByTryAdd) {
    PlayerWorld game;
    EnemyDetector* detector = game.player->EnemyDetector();
    detector->gameObject()->SetActive(false);  // no enter events
    TestEnemy* enemy = game.AddEnemy({7, 0, 0});
    TestEnemy* beyond = game.AddEnemy({0, 0, -7.01f});
    // No frame runs after the detector is back on, so a pick below can come only from
    // TryAddClosestEnemy and not from a trigger event. The enemy beyond the radius goes first,
    // while the pick is still empty.
    detector->gameObject()->SetActive(true);
    CharacterBehaviour::TryAddClosestEnemy(beyond);
    EXPECT_EQ(detector->ClosestEnemy(), nullptr);
    CharacterBehaviour::TryAddClosestEnemy(enemy);
    EXPECT_EQ(detector->ClosestEnemy(), enemy);
}

// Without a target, forward input gives the blend (0, 1). With a target on +x the same input is
// measured against a character facing +x, whose left is +z, which gives (-1, 0).
TEST(CharacterBehaviour, TheRunBlendIsTheInputInTheFrameOfACharacterFacingTheTarget) {
    PlayerWorld game;
    game.Steer({0.0f, 0.0f, 1.0f});
    game.world.Frames(2);
    EXPECT_FLOAT_EQ(AnimatorFloat(game.player, "MovementX"), 0.0f);
    EXPECT_FLOAT_EQ(AnimatorFloat(game.player, "MovementY"), 1.0f);

    game.AddEnemy({6, 0, 0});
    game.world.Frames(2);
    ASSERT_TRUE(game.player->IsCloseEnemyFound());
    // The tolerance of 0.05 leaves room for the player's own steps along +z, which tilt the
    // direction to the target slightly away from +x.
    const float x = AnimatorFloat(game.player, "MovementX");
    const float y = AnimatorFloat(game.player, "MovementY");
    // Forward input with the target on +x runs to the character's left.
    EXPECT_NEAR(x, -1.0f, 0.05f);
    EXPECT_NEAR(y, 0.0f, 0.05f);
}

TEST(CharacterBehaviour, WithATargetTheCharacterTurnsToIt) {
    PlayerWorld game;
    game.AddEnemy({6, 0, 0});
    game.world.RunFor(2.0f);
    const engine::Vector3 forward = game.player->transform()->forward();
    // The two tolerances fit together: a facing error of 0.05 radians moves z by about 0.05 but
    // lowers x by only about 0.001.
    EXPECT_NEAR(forward.x, 1.0f, 0.01f);
    EXPECT_NEAR(forward.z, 0.0f, 0.05f);
}

// Adds a floating text controller with a "PlayerHit" case, so that damage has a style to show its
// number with. The world is a member and is built before SetUp runs, so the player already exists
// when the texts are set up.
class PlayerHitText : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* style = engine::GameObject::Create("PlayerHitStyle");
        // The style serves only as a template, so it is kept inactive and out of the counted
        // texts.
        style->SetActive(false);
        auto* label = style->AddComponent<engine::WorldDistanceFieldText>();
        auto* behaviour = style->AddComponent<FloatingTextBehaviour>();
        behaviour->floatingText = label;
        auto* controller = engine::GameObject::Create("FloatingTexts")->AddComponent<FloatingTextController>();
        // The case is in the list before Inititalise runs, and its key is the name under which the
        // hit text is found.
        controller->floatingTextCases.push_back({"PlayerHit", behaviour, nullptr});
        controller->Inititalise();
    }
    // Collects the text of the labels in the world. The template is left out by its exact name;
    // the copies spawned from it pass because their names differ.
    static std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (auto* text : engine::FindObjectsOfType<engine::WorldDistanceFieldText>()) {
            if (text->gameObject()->name() != "PlayerHitStyle") texts.push_back(text->text());
        }
        return texts;
    }
    PlayerWorld game;
};

// 100 - 12.4 leaves 87.6. The hit text rounds 12.4 to 12 and the bar's label rounds 87.6 to 88,
// while the fill uses the unrounded 87.6 / 100 = 0.876.
TEST_F(PlayerHitText, DamageClampsHealthAndShowsTheRoundedNumbers) {
    CharacterBehaviour* player = game.player;
    player->TakeDamage(12.4f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 87.6f);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"-12"});
    EXPECT_EQ(player->HealthbarBehaviour()->healthText->text(), "88");
    EXPECT_FLOAT_EQ(player->HealthbarBehaviour()->healthFillImage->fillAmount(), 0.876f);
    EXPECT_FALSE(player->FullHealth());
}

// A hit of exactly the remaining health counts as death. Death switches off the behaviour and its
// detector, so a dead character no longer picks targets.
TEST_F(PlayerHitText, DamageEqualToTheHealthKillsOnceAndLaterHitsDoNothing) {
    CharacterBehaviour* player = game.player;
    int died = 0;
    CharacterBehaviour::OnDied().Add([&] { ++died; });
    player->TakeDamage(100.0f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 0.0f);
    EXPECT_TRUE(CharacterBehaviour::IsDead());
    EXPECT_FALSE(player->IsActive());
    EXPECT_FALSE(player->enabled());
    EXPECT_FALSE(player->EnemyDetector()->gameObject()->activeSelf());
    EXPECT_EQ(died, 1);
    // A hit on a dead character must raise no second death and spawn no second number; the single
    // text counted below is from the killing blow.
    player->TakeDamage(10.0f);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(ShownTexts().size(), 1u);

    // Revive: full health again, alive, the detector back after Activate.
    player->Reload(true);
    player->Activate(false);
    EXPECT_FALSE(CharacterBehaviour::IsDead());
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 100.0f);
    EXPECT_TRUE(player->EnemyDetector()->gameObject()->activeSelf());
}

TEST(CharacterBehaviour, ActivateWithCheckDoesNothingOnAnActiveCharacter) {
    PlayerWorld game;
    CharacterBehaviour* player = game.player;
    // The detector is switched off by hand as a probe: it comes back on only if Activate really
    // does its work. With true the call stops because the character is already active; with false
    // it runs regardless.
    player->EnemyDetector()->gameObject()->SetActive(false);
    player->Activate(true);
    EXPECT_FALSE(player->EnemyDetector()->gameObject()->activeSelf());
    player->Activate(false);
    EXPECT_TRUE(player->EnemyDetector()->gameObject()->activeSelf());
}

TEST(CharacterBehaviour, SetGraphicsWithTheCurrentModelChangesNothing) {
    PlayerWorld game;
    BaseCharacterGraphics* model = game.player->Graphics();
    // The template matches the current model, so the same instance must stay even though both
    // flags are true, and its scale must be left untouched.
    game.player->SetGraphics(engine::Resources::LoadTemplate(kRookieModel), true, true);
    EXPECT_EQ(game.player->Graphics(), model);
    EXPECT_EQ(model->transform()->localScale(), engine::Vector3::one);
    game.player->SetGraphics(engine::Resources::LoadTemplate("prefabs/player/models/Character_01_Stage_2"), false, false);
    game.world.Frame();
    EXPECT_NE(game.player->Graphics(), model);
    ASSERT_NE(game.player->Weapon(), nullptr);
    // After a real model change the player must still have a gun, and it must hang from the new
    // model's holder; left on the old model, it would go away with it.
    EXPECT_EQ(game.player->Weapon()->transform()->parent(), game.player->Graphics()->MinigunHolderTransform());
}

// ResetDetector drops the radius to 0 and puts the old value back two physics steps later. That
// delayed restore has to give way when another radius is set in between.
TEST(CharacterBehaviour, ResetDetectorRestoresTheRadiusTwoStepsLaterUnlessARadiusIsSetMeanwhile) {
    PlayerWorld game;
    EnemyDetector* detector = game.player->EnemyDetector();
    game.player->ResetDetector();
    EXPECT_FLOAT_EQ(detector->DetectorRadius(), 0.0f);
    game.world.Frame(0.05f);  // two physics steps
    EXPECT_FLOAT_EQ(detector->DetectorRadius(), 7.0f);

    game.player->ResetDetector();
    game.player->SetGun(WeaponsController::GetWeaponData(WeaponType::Minigun));
    // This is the last value written before the delayed restore is due, so 3 must survive whatever
    // radius SetGun chose.
    detector->SetRadius(3.0f);
    game.world.Frame(0.05f);
    EXPECT_FLOAT_EQ(detector->DetectorRadius(), 3.0f);
}

}  // namespace

namespace {

TEST(CharacterBehaviour, ANewModelJumpsInAndTheGunAppearsAtTheJumpsEnd) {
    PlayerWorld game;
    BaseGunBehavior* gun = game.player->Weapon();
    ASSERT_NE(gun, nullptr);
    // One frame is needed because the jump starts in the model's late update and not at the spawn.
    game.world.Frame();
    // Hidden from the jump (the model's first late update) until the animation's jump-ending event.
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    EXPECT_EQ(gun->transform()->localScale(), engine::Vector3::zero);
    // Long enough for the jump to end and for the gun to grow from scale 0 back to 1.
    game.world.RunFor(0.8f);
    EXPECT_TRUE(gun->gameObject()->activeSelf());
    EXPECT_NEAR(gun->transform()->localScale().x, 1.0f, 1e-4f);
}

}  // namespace

namespace {

TEST(CharacterBehaviour, DestroyingTheCharacterTakesItsDetachedBarRingsAndMarkerWithIt) {
    PlayerWorld game;
    // Ref handles turn false once their object is destroyed, so they can still be tested
    // afterwards, where raw pointers would dangle.
    engine::Ref<engine::Transform> bar = game.player->HealthbarBehaviour()->HealthBarTransform();
    engine::Ref<AimRingBehavior> ring = game.player->AimRing();
    engine::Ref<engine::GameObject> target = game.player->TargetRing();
    ASSERT_TRUE(bar && ring && target);
    // The bar has no parent, so destroying the player's hierarchy would not take it along; the
    // character has to remove it itself.
    EXPECT_EQ(bar->parent(), nullptr);
    engine::Object::Destroy(game.player->gameObject());
    // Destroy takes effect with the frame, so the handles are tested only after one has run.
    game.world.Frame();
    EXPECT_FALSE(bar);
    EXPECT_FALSE(ring);
    EXPECT_FALSE(target);
    EXPECT_EQ(engine::GameObject::Find("[TARGET]"), nullptr);
    EXPECT_EQ(CharacterBehaviour::GetBehaviour(), nullptr);
}

}  // namespace
