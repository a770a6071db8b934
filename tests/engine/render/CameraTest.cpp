/*
 * Checks how a camera maps between world, viewport and screen space, which matrices it reports,
 * how the main camera is picked and when a renderer counts as visible. The fixture sets a 1000 by
 * 500 screen before each test, and the expected pixels follow from that 2:1 shape and the view
 * each test sets up. Objects live in the fixture's world; the tests move, tag or disable them and
 * read the result straight back without stepping a frame, so answers must follow the current state
 * at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// A failure is reported at the lines in here, not at the caller, so the label is what tells one
// call from another. The tolerance absorbs float rounding from rotation and projection.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class CameraTest : public ::testing::Test {
protected:
    // The screen size is static state and one test below switches it to portrait, so it is set
    // again for each test.
    void SetUp() override { Screen::SetSize(1000, 500); }

    // At the origin looking along +z with a 90 degree view: at depth d the view spans
    // 2d high and 4d wide on this 2:1 screen.
    Camera* Perspective() {
        auto* c = world.Create("Main Camera")->AddComponent<Camera>();
        c->SetFieldOfView(90.0f);
        return c;
    }

    TestWorld world;
};

TEST_F(CameraTest, PerspectiveConversionsHitTheScreenAnchors) {
    Camera* camera = Perspective();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // At depth 10 the view reaches 20 to each side and 10 up and down, so x = 10 is halfway to the
    // right edge: 500 + 250 = 750.
    const Case cases[] = {
        {{0, 0, 10}, {500, 250, 10}},
        {{20, 10, 10}, {1000, 500, 10}},
        {{-20, -10, 10}, {0, 0, 10}},
        {{10, 0, 10}, {750, 250, 10}},
        {{0, 0, -10}, {500, 250, -10}},  // behind the camera: negative depth
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, "world to screen");
        if (c.screen.z > 0) ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, "screen to world");
    }
    ExpectNear(camera->WorldToViewportPoint({20, 10, 10}), {1, 1, 10}, "viewport");
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 3}), {0, 0, 3}, "viewport to world");

    // The screen point has z = 0, yet the ray starts on the near plane, which is 0.3 ahead by
    // default.
    const Ray centre = camera->ScreenPointToRay({500, 250, 0});
    ExpectNear(centre.origin(), {0, 0, 0.3f}, "ray from the near plane");
    ExpectNear(centre.direction(), {0, 0, 1}, "centre ray");
    // One unit ahead, the top right corner lies 2 to the right and 1 up.
    ExpectNear(camera->ScreenPointToRay({1000, 500, 0}).direction(), Vector3{2, 1, 1}.normalized(), "corner ray");

    // Turned to look along +x from (5, 0, 0).
    camera->transform()->SetPosition({5, 0, 0});
    // A quarter turn about y points forward along +x and right along -z, so (15, 0, -20) is 10
    // ahead and 20 to the right, on the screen's edge.
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(camera->WorldToScreenPoint({15, 0, 0}), {500, 250, 10}, "turned camera");
    ExpectNear(camera->WorldToScreenPoint({15, 0, -20}), {1000, 250, 10}, "its right is -z");
}

TEST_F(CameraTest, OrthographicConversionsAndRaysLookStraightDown) {
    Camera* camera = Perspective();
    camera->SetOrthographic(true);
    // The size is half the view height, so the view is 10 high and 20 wide at any depth.
    camera->SetOrthographicSize(5.0f);
    camera->transform()->SetPosition({0, 10, 0});
    camera->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    ExpectNear(camera->WorldToScreenPoint({10, 0, 5}), {1000, 500, 10}, "corner");
    ExpectNear(camera->WorldToScreenPoint({0, 4, 0}), {500, 250, 6}, "depth is along the view");
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {-10, 0, -5}, "back to the ground");
    const Ray ray = camera->ScreenPointToRay({750, 250, 0});
    // Pixel 750 is a quarter of the 20 unit width right of centre, giving x = 5; the near plane
    // lies 0.3 below the camera at y = 10.
    ExpectNear(ray.origin(), {5, 9.7f, 0}, "ray origin");
    ExpectNear(ray.direction(), {0, -1, 0}, "ray direction");
}

TEST_F(CameraTest, MatricesFollowTheGlConventionWithTheViewAlongMinusZ) {
    Camera* camera = Perspective();
    camera->transform()->SetPosition({1, 2, 3});
    const Matrix4x4 projection = camera->projectionMatrix();
    // m11 is 1 / tan(45 degrees) = 1, and m00 is that divided by the aspect of 2.
    EXPECT_NEAR(projection.m00, 0.5f, 1e-5f);
    EXPECT_NEAR(projection.m11, 1.0f, 1e-5f);
    ExpectNear(camera->worldToCameraMatrix().MultiplyPoint3x4({1, 2, 13}), {0, 0, -10}, "view space");
    ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4({0, 0, -10}), {1, 2, 13}, "and back");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraAndAspectFollowsTheScreen) {
    // Created first and left untagged, so a lookup that ignored the tag would return this camera.
    // It also stays enabled while the tagged one is off, where the answer must be null and not a
    // fallback.
    auto* other = world.Create("Overlay")->AddComponent<Camera>();
    GameObject* mainObject = world.Create("Main Camera");
    mainObject->SetTag("MainCamera");
    auto* main = mainObject->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main->SetEnabled(true);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    mainObject->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    mainObject->SetActive(true);

    Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(main->aspect(), 0.5625f);
    other->SetRect(Rect(0.0f, 0.0f, 0.5f, 0.5f));
    EXPECT_EQ(other->pixelWidth(), 540);
    // A set aspect overrides the screen's 1080 / 1920 = 0.5625 until it is reset.
    main->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(main->aspect(), 2.0f);
    main->ResetAspect();
    EXPECT_FLOAT_EQ(main->aspect(), 0.5625f);
}

TEST_F(CameraTest, RenderersAreVisibleInsideSomeCamerasFrustum) {
    Camera* camera = Perspective();
    camera->SetFarClipPlane(100.0f);
    Mesh* quad = Mesh::Create();
    quad->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    quad->SetTriangles({0, 1, 2, 2, 3, 0});
    GameObject* go = world.Create("Body");
    go->AddComponent<MeshFilter>()->SetSharedMesh(quad);
    auto* renderer = go->AddComponent<MeshRenderer>();

    struct Case {
        Vector3 position;
        bool visible;
    };
    // At depth 10 the right edge is x = 20. The quad centred on 20.4 starts at 19.9 and still
    // counts, while the one at 30 is fully outside and the one at 150 is past the far plane.
    for (const Case& c : {Case{{0, 0, 10}, true}, Case{{0, 0, -10}, false}, Case{{30, 0, 10}, false},
                          Case{{20.4f, 0, 10}, true}, Case{{0, 0, 150}, false}}) {
        go->transform()->SetPosition(c.position);
        EXPECT_EQ(renderer->isVisible(), c.visible) << c.position;
    }
    go->transform()->SetPosition({0, 0, 10});
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
    renderer->SetEnabled(true);
    go->SetLayer(5);
    camera->SetCullingMask(~(1 << 5));
    EXPECT_FALSE(renderer->isVisible()) << "a layer the camera does not draw";
    // All mask bits on lets layer 5 through again, so the disabled camera is the one reason left
    // for the renderer to be invisible.
    camera->SetCullingMask(-1);
    camera->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible()) << "no camera draws it";
}

}  // namespace
