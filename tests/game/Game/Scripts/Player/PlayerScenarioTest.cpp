/*
 * Plays short scenes in a walled room through the real keyboard path: key presses feed the control
 * system, which moves the player, while the detector picks targets and the equipped gun fires by
 * itself. The tests then follow the outcome over time, such as which enemy is picked, when it
 * dies, where the player faces and which colour the target ring has.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/Keyboard.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/KeyboardControl.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Player/EnemyDetector.h"
#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"
#include "support/PlayerWorld.h"

using namespace Vornay;
using engine::InputFeeder;
using engine::Key;
using test_support::PlayerWorld;
using test_support::TestEnemy;

namespace {

// A walled room of 30 × 30 with the player in the middle, steered by the keyboard.
class Room : public ::testing::Test {
protected:
    // The walls and the keyboard control come first and the player last, so the character spawns
    // into a finished room with its input ready.
    void SetUp() override {
        game.AddWall({0, 1, 15}, {30, 3, 1});
        game.AddWall({0, 1, -15}, {30, 3, 1});
        game.AddWall({15, 1, 0}, {1, 3, 30});
        game.AddWall({-15, 1, 0}, {1, 3, 30});
        Control::Initialise(InputType::Keyboard, nullptr);
        game.world.Create("Keyboard")->AddComponent<KeyboardControl>()->Initialise();
        game.SpawnPlayer();
    }
    static const engine::ButtonControl& KeyOf(Key key) { return engine::Keyboard::current()->key(key); }
    // The extra frame after the release lets the game see the key go up, so the next check does
    // not start with the player still steering.
    void Hold(Key key, float seconds) {
        InputFeeder::Press(KeyOf(key));
        game.world.RunFor(seconds);
        InputFeeder::Release(KeyOf(key));
        game.world.Frame();
    }
    PlayerWorld game{false};
};

TEST_F(Room, KeysMoveThePlayerWhoTurnsToTheNearestEnemyAndEachGunClearsTheRoom) {
    Hold(Key::D, 0.5f);
    const float x = game.player->transform()->position().x;
    EXPECT_GT(x, 1.0f);
    EXPECT_LT(x, 2.6f);  // at most 5 units per second

    for (WeaponType type : {WeaponType::Minigun, WeaponType::Shotgun, WeaponType::LavaLauncher, WeaponType::TeslaGun}) {
        game.EquipWeapon(type);
        // Enemies are placed relative to where the player stands now, because the walk above has
        // moved it off the centre. At 3.5 and 4.5 units the first one is clearly the nearest.
        const engine::Vector3 at = game.player->transform()->position();
        TestEnemy* near = game.AddEnemy(at + engine::Vector3(0, 0, 3.5f), 25.0f);
        TestEnemy* far = game.AddEnemy(at + engine::Vector3(-4.5f, 0, 0), 25.0f);
        game.world.Frames(3);
        ASSERT_EQ(game.player->ClosestEnemyBehaviour(), near) << engine::EnumToString(type);
        // The gun needs time to aim and fire, so the world runs until the enemy dies; the limit
        // makes a gun that cannot kill fail instead of looping.
        ASSERT_TRUE(game.world.RunUntil([&] { return near->IsDead(); }, 900)) << engine::EnumToString(type);
        game.world.Frames(2);
        // The pick moves on to the other one, and the character turns to it.
        EXPECT_EQ(game.player->ClosestEnemyBehaviour(), far) << engine::EnumToString(type);
        ASSERT_TRUE(game.world.RunUntil([&] { return far->IsDead(); }, 900)) << engine::EnumToString(type);
        game.world.Frames(2);
        EXPECT_EQ(game.player->ClosestEnemyBehaviour(), nullptr);
        // With no enemy left the ring has nothing to mark and must be hidden.
        EXPECT_FALSE(game.player->TargetRing()->activeSelf());
    }
}

TEST_F(Room, TheCharacterFacesItsTargetWhileStrafing) {
    TestEnemy* enemy = game.AddEnemy({0, 0, 6}, 100000.0f);
    game.world.Frames(3);
    ASSERT_EQ(game.player->ClosestEnemyBehaviour(), enemy);
    Hold(Key::A, 0.4f);
    const engine::Vector3 toEnemy = (enemy->transform()->position() - game.player->transform()->position()).normalized();
    // A dot product above 0.95 means within about 18 degrees of the enemy. A character turned to
    // its walking direction, -x, would score below zero here, so this tells aiming from walking.
    EXPECT_GT(engine::Vector3::Dot(game.player->transform()->forward(), toEnemy), 0.95f);
    EXPECT_LT(game.player->transform()->position().x, -0.5f);
}

TEST_F(Room, AWallBetweenMarksTheRingUnreachableUntilThePlayerStepsAround) {
    TestEnemy* enemy = game.AddEnemy({0, 0, 5}, 100000.0f);
    // The wall spans x from -1 to 1, halfway to the enemy. The line from the player at x to the
    // enemy passes the wall's far side at 0.45 × x, so it is clear once the player is about 2.3
    // units to the side.
    game.AddWall({0, 1, 2.5f}, {2, 3, 0.5f});
    game.world.RunFor(0.5f);
    // The wall does not stop the enemy from being picked; it changes only the ring's colour and
    // keeps shots from landing.
    ASSERT_EQ(game.player->ClosestEnemyBehaviour(), enemy);
    auto* ring = game.player->TargetRing()->GetComponentInChildren<engine::MeshRenderer>();
    EXPECT_EQ(ring->material()->color(), game.player->targetRingDisabledColor);
    EXPECT_TRUE(enemy->hits.empty());
    Hold(Key::D, 1.0f);
    game.world.RunFor(0.5f);
    EXPECT_EQ(ring->material()->color(), game.player->targetRingActiveColor);
    EXPECT_FALSE(enemy->hits.empty());
}

}  // namespace
