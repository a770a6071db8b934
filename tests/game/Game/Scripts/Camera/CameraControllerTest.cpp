/*
 * Checks camera switching, the target point that the virtual cameras follow, and the noise shake,
 * then tries the shipped rig on a portrait screen. The fixture builds a menu and a game camera by
 * hand, hands them to the controller and sets a player as the main target. Offsets and shakes
 * develop over frames, so the tests advance the world before they read a value.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCameraNoise.h"
#include "game/Game/Scripts/Camera/CameraController.h"
#include "game/Modules/Tween/Tween.h"

using namespace Vornay;

namespace {

class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
        menu = MakeVirtualCamera("Menu Camera");
        game = MakeVirtualCamera("Game Camera");
        engine::GameObject* cameraObject = world.Create("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        // The object stays inactive while the controller is added, so the controller does not
        // start with an empty camera list; SetActive(true) follows once both cases are filled in.
        cameraObject->SetActive(false);
        controller = cameraObject->AddComponent<CameraController>();
        controller->virtualCameras = {VirtualCameraCase(), VirtualCameraCase()};
        controller->virtualCameras[0].cameraType = CameraType::Menu;
        controller->virtualCameras[0].virtualCamera = menu;
        controller->virtualCameras[1].cameraType = CameraType::Main;
        controller->virtualCameras[1].virtualCamera = game;
        cameraObject->SetActive(true);
        player = world.Create("Player")->transform();
        CameraController::SetMainTarget(player);
    }
    engine::VirtualCamera* MakeVirtualCamera(const char* name) {
        engine::GameObject* object = world.Create(name);
        // The noise component sits on the same object as its virtual camera, where the shake test
        // reaches it through CameraPerlin.
        object->AddComponent<engine::VirtualCameraNoise>();
        return object->AddComponent<engine::VirtualCamera>();
    }

    engine::TestWorld world;
    engine::VirtualCamera* menu = nullptr;
    engine::VirtualCamera* game = nullptr;
    CameraController* controller = nullptr;
    engine::Transform* player = nullptr;
};

TEST_F(CameraControllerTest, OneCameraAtATimeHasThePriority) {
    // The menu camera holds the priority straight after setup, with no EnableCamera call.
    EXPECT_EQ(menu->priority(), CameraController::ACTIVE_CAMERA_PRIORITY);
    EXPECT_EQ(game->follow(), CameraController::InternalTarget());
    CameraController::EnableCamera(CameraType::Main);
    EXPECT_EQ(menu->priority(), 0);
    EXPECT_EQ(game->priority(), 100);
    // 42 is a marker: if enabling the active camera again rewrote its priority, 100 would come
    // back.
    game->SetPriority(42);
    CameraController::EnableCamera(CameraType::Main);  // already active: untouched
    EXPECT_EQ(game->priority(), 42);
}

TEST_F(CameraControllerTest, TheTargetLeansAheadAndTowardTheEnemyAndSitsOnThePlayerWithTheShiftOff) {
    player->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
    // The lean eases in, so 300 frames let it settle before it is compared within a small
    // tolerance.
    world.Frames(300);
    EXPECT_NEAR(CameraController::Forward().x, 4.0f, 1e-3f);
    EXPECT_NEAR(CameraController::Forward().z, 0.0f, 1e-3f);

    player->SetRotation(engine::Quaternion::identity);  // facing +z
    engine::Transform* enemy = world.Create("Enemy")->transform();
    // The enemy stands directly behind the player. The forward lean drops from 4 to 1 and the
    // enemy shift is -1, so they cancel and the target settles at z = 1 - 1 = 0, over the player.
    enemy->SetPosition({0.0f, 0.0f, -10.0f});
    CameraController::SetEnemyTarget(enemy);
    world.Frames(300);
    EXPECT_NEAR(CameraController::Forward().z, 1.0f, 1e-3f);
    EXPECT_NEAR(CameraController::EnemyDirection().z, -1.0f, 1e-3f);
    EXPECT_NEAR(CameraController::InternalTarget()->position().z, 0.0f, 1e-3f);

    // Once the enemy is destroyed, its shift has to ease back to zero instead of holding the last
    // direction.
    engine::Object::Destroy(enemy->gameObject());
    world.Frames(300);
    EXPECT_NEAR(CameraController::EnemyDirection().magnitude(), 0.0f, 1e-3f);

    CameraController::SetCameraShiftState(false);
    player->SetPosition({3.0f, 0.0f, 5.0f});
    // With the shift off there is no easing: one frame puts the target exactly on the player,
    // hence the exact comparison.
    world.Frame();
    EXPECT_EQ(CameraController::InternalTarget()->position(), player->position());
}

TEST_F(CameraControllerTest, AShakeRisesToTwiceItsGainHoldsAndFallsAndANewOneStartsFromZero) {
    VirtualCameraCase* camera = CameraController::GetCamera(CameraType::Menu);
    engine::VirtualCameraNoise* noise = camera->CameraPerlin();
    ASSERT_NE(noise, nullptr);
    camera->Shake(0.1f, 0.3f, 0.5f, 1.0f);
    // The gain is 1.0, so the peak is 2.0. It is reached by 0.12 s and still held 0.4 s later, at
    // 0.52 s.
    world.RunFor(0.12f, 0.01f);
    EXPECT_NEAR(noise->amplitudeGain(), 2.0f, 1e-4f);
    world.RunFor(0.4f, 0.01f);
    EXPECT_NEAR(noise->amplitudeGain(), 2.0f, 1e-4f);
    // This shake begins while the first is still at 2.0. A reading below 0.5 after one 0.01 s
    // frame shows that the rise restarted from zero.
    camera->Shake(0.1f, 0.3f, 0.5f, 1.0f);
    world.Frame(0.01f);
    EXPECT_LT(noise->amplitudeGain(), 0.5f);
    world.RunFor(1.0f, 0.01f);
    EXPECT_NEAR(noise->amplitudeGain(), 0.0f, 1e-4f);
}

}  // namespace

namespace {

// The shipped rig on a portrait screen: with the look-ahead and the enemy shift at their fullest,
// to either side, the player stays well inside the picture.
TEST(CameraRigContent, ThePlayerStaysInThePictureAtTheFullestShift) {
    engine::TestWorld world;
    engine::Screen::SetSize(540, 960);
    world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
    engine::Instantiate(engine::Resources::LoadTemplate("prefabs/game/CameraRig"));
    engine::Transform* player = world.Create("Player")->transform();
    engine::Transform* enemy = world.Create("Enemy")->transform();
    CameraController::SetMainTarget(player);
    CameraController::SetEnemyTarget(enemy);
    CameraController::EnableCamera(CameraType::Main);
    // The player faces the same side as the enemy, so the look-ahead and the enemy shift add up.
    // The second pass also has to travel across from the opposite extreme within its 300 frames.
    for (const float side : {1.0f, -1.0f}) {
        player->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f * side, 0.0f));
        enemy->SetPosition({10.0f * side, 0.0f, 0.0f});
        world.Frames(300);
        const engine::Vector3 seen = engine::Camera::main()->WorldToViewportPoint(player->position());
        // Viewport x runs from 0 to 1 across the screen, so the player keeps a margin of 15% on
        // either side.
        EXPECT_GT(seen.x, 0.15f) << side;
        EXPECT_LT(seen.x, 0.85f) << side;
    }
}

}  // namespace
