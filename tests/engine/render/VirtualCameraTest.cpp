/*
 * Steps a test world frame by frame and compares the real camera's position, direction and lens
 * with what the active virtual camera asks for. The fixture puts the camera and its brain on one
 * object and creates a target; the tests add rigs that follow this target at a known offset, then
 * change priorities, enabled states or noise. The brain applies such changes when a frame runs, so
 * the tests run frames between a change and its check.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/NoiseSettings.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/VirtualCameraNoise.h"

using namespace engine;

namespace {

// An eighth of a second is exact in binary, so the steps add up without rounding: 16 of them make
// exactly the 2 seconds of the default blend.
constexpr float kStep = 0.125f;

class VirtualCameraTest : public ::testing::Test {
protected:
    // The target has to exist before the first call of Rig, which hands it to the new virtual
    // camera.
    void SetUp() override {
        GameObject* go = world.Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        target = world.Create("[Internal Camera Target]")->transform();
    }

    // Follow and look-at share one transform, so the expected pose is simple: the position is the
    // target plus the offset, and the view points against the offset.
    VirtualCamera* Rig(const char* name, int priority, const Vector3& offset) {
        auto* vcam = world.Create(name)->AddComponent<VirtualCamera>();
        vcam->SetPriority(priority);
        vcam->SetFollow(target);
        vcam->SetLookAt(target);
        vcam->SetFollowOffset(offset);
        return vcam;
    }

    TestWorld world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    Transform* target = nullptr;
};

TEST_F(VirtualCameraTest, BrainCutsToTheFirstLiveCameraAfterTheLateUpdates) {
    VirtualCamera* menu = Rig("Menu", 10, {0, 10, -10});
    menu->lens().fieldOfView = 30.0f;
    menu->lens().farClipPlane = 80.0f;
    // With the offset this gives (2, 0, 3) + (0, 10, -10) = (2, 10, -7). The way back to the
    // target is (0, -10, 10), which normalises to the forward vector checked below.
    target->SetPosition({2, 0, 3});
    world.Frame(kStep);
    EXPECT_EQ(brain->activeVirtualCamera(), menu);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(camera->transform()->position(), Vector3(2, 10, -7));
    EXPECT_EQ(camera->transform()->forward(), Vector3(0, -1, 1).normalized());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 30.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 80.0f);

    target->SetPosition({4, 0, 3});
    world.Frame(kStep);
    EXPECT_EQ(camera->transform()->position(), Vector3(4, 10, -7)) << "follows without lag";
}

TEST_F(VirtualCameraTest, HigherPriorityBlendsInOverTheDefaultTwoSeconds) {
    VirtualCamera* menu = Rig("Menu", 100, {0, 10, 0});
    VirtualCamera* main = Rig("Main", 0, {0, 20, 0});
    world.Frame(kStep);
    EXPECT_EQ(brain->activeVirtualCamera(), menu);

    menu->SetPriority(0);
    main->SetPriority(100);
    // The frame that notices the new priorities already counts towards the blend: 8 steps are 1 of
    // 2 seconds, hence a progress of 0.5.
    world.Frames(8, kStep);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_FLOAT_EQ(brain->blendProgress(), 0.5f);
    EXPECT_NEAR(camera->transform()->position().y, 15.0f, 1e-4f) << "ease in and out is half-way at half time";
    world.Frames(4, kStep);
    // After 12 steps t is 1.5 / 2 = 0.75, and 3 * 0.5625 - 2 * 0.421875 = 0.84375, so y is 18.4375
    // on the way from 10 to 20.
    EXPECT_NEAR(camera->transform()->position().y, 10.0f + 10.0f * 0.84375f, 1e-3f) << "3t^2 - 2t^3 at t = 0.75";
    world.Frames(4, kStep);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(brain->activeVirtualCamera(), main);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 20.0f);

    // Equal priorities: the one enabled last wins; a zero-time blend cuts.
    brain->defaultBlend().time = 0.0f;
    // This ties with main, which also has 100. Switching menu off and on makes it the one enabled
    // last.
    menu->SetPriority(100);
    menu->SetEnabled(false);
    menu->SetEnabled(true);
    world.Frame(kStep);
    EXPECT_EQ(brain->activeVirtualCamera(), menu);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 10.0f);
}

TEST_F(VirtualCameraTest, SwitchedOffBrainLeavesTheCameraAndCutsWhenBack) {
    Rig("Menu", 100, {0, 10, 0});
    VirtualCamera* main = Rig("Main", 0, {0, 20, 0});
    world.Frame(kStep);
    brain->SetEnabled(false);
    // A brain that still ran would overwrite this position during the next frame.
    camera->transform()->SetPosition({7, 7, 7});
    main->SetPriority(200);
    world.Frame(kStep);
    EXPECT_EQ(camera->transform()->position(), Vector3(7, 7, 7));
    brain->SetEnabled(true);
    // The winner has changed from menu to main in the meantime. With the blend time still at its
    // default, a blend would leave y near 10 here instead of 20.
    world.Frame(kStep);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 20, 0));
}

TEST_F(VirtualCameraTest, NoiseShakesInProportionToTheAmplitudeGain) {
    NoiseSettings profile;
    NoiseSettings::TransformNoiseParams layer;
    layer.x = {2.0f, 1.0f, false};
    layer.y = {3.0f, 0.5f, true};
    profile.positionNoise = {layer};
    VirtualCamera* vcam = Rig("Main", 10, {0, 10, -10});
    auto* noise = vcam->gameObject()->AddComponent<VirtualCameraNoise>();
    noise->SetNoiseProfile(&profile);
    noise->SetAmplitudeGain(0.0f);
    world.Frame(kStep);
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 10, -10)) << "no gain, no shake";

    // Returns how far the noise has moved the camera from its resting place after three frames at
    // the given gain. A new component is made for each run, so that both runs start their noise
    // from the same point and differ in gain alone.
    const auto offsetAfter = [&](float gain) {
        GameObject* go = vcam->gameObject();
        // The frame after this runs the rig without the old component before the new one is added.
        Object::Destroy(noise);
        world.Frame(kStep);
        noise = go->AddComponent<VirtualCameraNoise>();
        noise->SetNoiseProfile(&profile);
        noise->SetAmplitudeGain(gain);
        world.Frames(3, kStep);
        return camera->transform()->position() - Vector3(0, 10, -10);
    };
    const Vector3 once = offsetAfter(1.0f);
    EXPECT_GT(once.magnitude(), 1e-3f);
    const Vector3 twice = offsetAfter(2.0f);
    // Checking the axes one by one shows that the gain scales the whole offset and does not alter
    // its direction.
    EXPECT_NEAR(twice.x, 2.0f * once.x, 1e-4f) << "the same noise, twice as far";
    EXPECT_NEAR(twice.y, 2.0f * once.y, 1e-4f);
    EXPECT_NEAR(twice.z, 2.0f * once.z, 1e-4f);
    // The lambda captured the pointer by reference, so this compares with the component made in
    // the second run.
    EXPECT_EQ(vcam->noise(), noise);
}

TEST_F(VirtualCameraTest, OrthographicCamerasTakeTheLensSize) {
    camera->SetOrthographic(true);
    VirtualCamera* vcam = Rig("Main", 10, {0, 10, 0});
    vcam->lens().orthographicSize = 7.0f;
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.0f);
    // Nothing in the test sets a field of view, so 60 is a default value; the lens size goes to
    // the orthographic size instead.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f) << "left as it was";
}

}  // namespace
