/*
 * Loads the real game scene in a temporary data folder and checks that it ends up with the
 * expected player: Rookie in his first model, holding a level 1 minigun with a detection radius of
 * 7. The tween component comes first, then the scene, then a wait until the level reports itself
 * loaded; the character is read only after that.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/WeaponSystem/MiniGunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/Tween/Tween.h"
#include "support/TestFolder.h"

using namespace Vornay;

namespace {

TEST(GameScenePlayer, TheGameSceneSpawnsRookieWithAFirstLevelMinigun) {
    test_support::TestFolder folder;
    engine::DataFolder::SetPath(folder.Path());
    {
        engine::TestWorld world;
        world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
        world.LoadScene("scenes/Game");
        // Loading spans several frames, so the world is advanced until the level is ready; the
        // limit turns a load that hangs into a failed test.
        ASSERT_TRUE(world.RunUntil([] { return LevelController::IsLevelLoaded(); }, 10));
        engine::GameObject* object = engine::GameObject::Find("[CHARACTER]");
        ASSERT_NE(object, nullptr);
        CharacterBehaviour* player = object->GetComponent<CharacterBehaviour>();
        ASSERT_EQ(player, CharacterBehaviour::GetBehaviour());
        EXPECT_EQ(CharactersController::SelectedCharacter()->name, "Rookie");
        EXPECT_EQ(player->Stats().health, 100);
        ASSERT_NE(player->Graphics(), nullptr);
        EXPECT_EQ(player->Graphics()->gameObject()->name(), "Character_01_Stage_1(Clone)");
        ASSERT_NE(dynamic_cast<MiniGunBehavior*>(player->Weapon()), nullptr);
        EXPECT_EQ(WeaponsController::GetWeaponUpgrade(WeaponType::Minigun)->UpgradeLevel(), 1);
        EXPECT_FLOAT_EQ(player->EnemyDetector()->DetectorRadius(), 7.0f);
        // Pending saves are finished before the controller is reset and the data path cleared, so
        // no write is still under way when its folder goes.
        SaveController::WaitForWrites();
        SaveController::Reset();
    }
    engine::DataFolder::SetPath({});
}

}  // namespace
