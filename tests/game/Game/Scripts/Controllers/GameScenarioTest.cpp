#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/DataFolder.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/KeyboardControl.h"
#include "game/Game/Scripts/Controllers/GameController.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/ExitPointBehaviour.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/Tween/Tween.h"
#include "support/TestFolder.h"

using namespace Vornay;
using engine::InputFeeder;
using engine::Key;

namespace {

// Stands in for the player character until its content exists: a body on the "Player" layer that
// walks by the keyboard's movement input while the level allows movement, and is put at each
// room's spawn point as the level controller puts the character there.
class WalkingPlayerStandIn : public engine::Behaviour {
public:
    static constexpr float SPEED = 8.0f;

    void Update() override {
        const RoomData* room = ActiveRoom::GetRoomData();
        if (room != lastRoom) {
            lastRoom = room;
            if (room) transform()->SetPosition(room->spawnPoint + engine::Vector3(0.0f, 1.0f, 0.0f));
        }
        const IControlBehavior* control = Control::CurrentControl();
        if (!control || !control->IsMovementInputNonZero()) return;
        transform()->SetPosition(transform()->position() + control->MovementInput() * SPEED * engine::Time::deltaTime());
    }

private:
    const RoomData* lastRoom = nullptr;
};

class GameScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(folder.Path());
        world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
        world.LoadScene("scenes/Game");
        engine::GameObject* input = world.Create("Input");
        Control::Initialise(InputType::Keyboard, nullptr);
        input->AddComponent<KeyboardControl>()->Initialise();
        engine::GameObject* player = world.Create("Player");
        player->SetLayer(engine::LayerMask::NameToLayer("Player"));
        player->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        player->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 2.0f, 1.0f});
        player->AddComponent<WalkingPlayerStandIn>();
    }
    void TearDown() override {
        InputFeeder::Release(Forward());
        SaveController::WaitForWrites();
        SaveController::Reset();
        Control::Reset();
        engine::DataFolder::SetPath({});
    }
    static const engine::ButtonControl& Forward() { return engine::Keyboard::current()->key(Key::W); }

    // Holds W until the room changes (or the level ends); false if that never happened. Enemies in
    // the way fall as to the player's gun.
    bool WalkThroughTheRoom() {
        const int room = LevelController::CurrentRoomIndex();
        InputFeeder::Press(Forward());
        const bool left = world.RunUntil(
            [room] {
                for (BaseEnemyBehavior* enemy : ActiveRoom::GetAliveEnemies()) {
                    if (!enemy->IsAwaitingEntrance()) enemy->TakeDamage(1.0e9f, enemy->transform()->position(), {});
                }
                // Left when the next room loads or, from the last room, when the level ends.
                return LevelController::CurrentRoomIndex() != room || !LevelController::IsGameplayActive();
            },
            900);
        InputFeeder::Release(Forward());
        world.Frame();
        if (!left) {
            const IControlBehavior* c = Control::CurrentControl();
            ADD_FAILURE() << "control " << (c != nullptr) << " moving " << (c && c->IsMovementInputNonZero())
                          << " player z " << engine::GameObject::Find("Player")->transform()->position().z
                          << " exits " << ActiveRoom::ExitPoints().size()
                          << " open " << (!ActiveRoom::ExitPoints().empty() && ActiveRoom::ExitPoints()[0]->IsExitActivated());
        }
        return left;
    }

    test_support::TestFolder folder;
    engine::TestWorld world;
};

TEST_F(GameScenarioTest, TheFirstLevelIsWalkedThroughItsGatesAndTheNextOneIsPlayedAfterDeathAndRevive) {
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 60));  // tutorial start
    // Standing still, nobody leaves the room.
    world.RunFor(1.0f);
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 0);

    ASSERT_TRUE(WalkThroughTheRoom());
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 1);
    ASSERT_TRUE(WalkThroughTheRoom());
    world.RunFor(1.5f);  // the complete page opens, then the level is torn down behind it
    // The last gate completed the level: reward banked, save advanced, level torn down.
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
    EXPECT_EQ(LevelController::GetLevelSave()->LevelIndex, 1);
    EXPECT_FALSE(LevelController::IsLevelLoaded());

    // The complete page's Continue (its page is not in the scene yet), then Play on the menu.
    GameController::OnLevelCompleteClosed();
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsLevelLoaded(); }, 600));
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-2");
    LevelController::OnGameStarted(false);
    world.RunFor(1.0f);  // the menu's hide
    ASSERT_TRUE(WalkThroughTheRoom());

    // Death in the second room, revive on the game-over page: the same room goes on.
    LevelController::OnPlayerDied();
    EXPECT_FALSE(LevelController::IsGameplayActive());
    GameController::OnRevive();
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 600));
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 1);
    ASSERT_TRUE(WalkThroughTheRoom());
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 2);

    // Death again and replay: the level starts over from its first room, the save unchanged.
    LevelController::OnPlayerDied();
    GameController::OnReplayLevel();
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsLevelLoaded(); }, 600));
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 0);
    EXPECT_EQ(LevelController::GetLevelSave()->LevelIndex, 1);
    LevelController::OnGameStarted(false);
    world.RunFor(1.0f);  // the menu's hide
    for (int room = 0; room < 3; ++room) ASSERT_TRUE(WalkThroughTheRoom()) << room;
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 280);
    EXPECT_EQ(LevelController::GetLevelSave()->LevelIndex, 2);
}

}  // namespace
