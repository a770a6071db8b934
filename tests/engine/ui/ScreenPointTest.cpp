/*
 * Checks that the screen point computed for a rect is where a tap really hits it, whichever way
 * the canvas is rendered. The parameterised test builds the same two buttons under each canvas
 * setup, converts their rects to screen points and sends taps there, so conversion and hit testing
 * have to agree. The plain test at the end pins the overlay conversion to exact pixel values.
 */
#include <gtest/gtest.h>

#include "engine/core/TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

// One canvas setup. The name becomes part of the test's name, so it may hold only characters that
// are valid there, which rules out spaces.
struct ModeCase {
    const char* name;
    RenderMode mode;
    bool withCamera;
};

// A portrait reference canvas on a smaller screen, so canvas units and pixels differ.
class ScreenPointTest : public ::testing::TestWithParam<ModeCase> {
protected:
    TestWorld world;
    EventSystem* events = nullptr;

    void SetUp() override {
        // Half the 1080 x 1920 reference in both directions, so one canvas unit is half a pixel in
        // overlay mode.
        Screen::SetSize(540, 960);
        events = MakeEventSystem();
    }

    // Builds the canvas for one case. Outside overlay mode a camera is created and tagged every
    // time, but assigned to the canvas only if the case asks for it; the other cases must work
    // without that assignment.
    Canvas* MakePortraitCanvas(const ModeCase& c) {
        Canvas* canvas = MakeCanvas();
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        if (c.mode == RenderMode::ScreenSpaceOverlay) return canvas;
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        // Away from the origin, so a conversion that ignored the camera's position would miss the
        // buttons.
        camObject->transform()->SetPosition({2, 1, -10});
        auto* camera = camObject->AddComponent<Camera>();
        canvas->SetRenderMode(c.mode);
        if (c.withCamera) canvas->SetWorldCamera(camera);
        if (c.mode == RenderMode::ScreenSpaceCamera) canvas->SetPlaneDistance(15.0f);
        if (c.mode == RenderMode::WorldSpace) {
            auto* rect = RectOf(canvas);
            // A world-space canvas gets its size and place by hand here: the reference size at
            // 0.005 is 5.4 x 9.6 world units, level with the camera in x and y and 10 units away
            // in z.
            rect->SetSizeDelta({1080, 1920});
            rect->SetPosition({2, 1, 0});
            rect->SetLocalScale({0.005f, 0.005f, 0.005f});
        }
        return canvas;
    }
};

}  // namespace

TEST_P(ScreenPointTest, TappingARectsScreenPointClicksItAndOnlyIt) {
    Canvas* canvas = MakePortraitCanvas(GetParam());
    CountingButton corner, middle;
    // Bottom-right corner and a button right of the middle, inside a nested rect.
    MakeButton(corner, "Corner", canvas->transform(), {{1, 0}, {1, 0}, {1, 0}, {-20, 20}, {160, 120}});
    RectTransform* group = MakeRect("Group", canvas->transform(), Centred({600, 600}, {100, 0}));
    // The offsets add up through the group: 100 + 150 puts this button 250 units right of the
    // canvas centre.
    MakeButton(middle, "Middle", group, Centred({120, 120}, {150, 0}));

    const Vector2 cornerPoint = RectTransformUtility::RectToScreenPoint(RectOf(corner.button));
    const Vector2 middlePoint = RectTransformUtility::RectToScreenPoint(RectOf(middle.button));
    // The middle of the screen is (270, 480). These bounds are loose because the exact pixel
    // depends on the render mode; they only require the lower right part.
    EXPECT_GT(cornerPoint.x, 270.0f);
    EXPECT_LT(cornerPoint.y, 480.0f);
    Tap(world, cornerPoint);
    EXPECT_EQ(corner.clicks, 1);
    EXPECT_EQ(middle.clicks, 0);
    Tap(world, middlePoint);
    EXPECT_EQ(middle.clicks, 1);
    // Still one, so the second tap did not reach the first button as well.
    EXPECT_EQ(corner.clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(RenderModes, ScreenPointTest,
                         ::testing::Values(ModeCase{"Overlay", RenderMode::ScreenSpaceOverlay, false},
                                           ModeCase{"Camera", RenderMode::ScreenSpaceCamera, true},
                                           ModeCase{"CameraWithoutCamera", RenderMode::ScreenSpaceCamera, false},
                                           ModeCase{"World", RenderMode::WorldSpace, true},
                                           ModeCase{"WorldOnTheMainCamera", RenderMode::WorldSpace, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenPointTest, OverlayPointIsTheRectCentreInPixels) {
    TestWorld world;
    Screen::SetSize(540, 960);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    RectTransform* rect = MakeRect("Button", canvas->transform(), {{0, 1}, {0, 1}, {0, 1}, {100, -200}, {200, 100}});
    const Vector2 p = RectTransformUtility::RectToScreenPoint(rect);
    // Centre at (200, 1920 - 250) reference units, half size on this screen.
    EXPECT_NEAR(p.x, 100.0f, 1e-3f);
    EXPECT_NEAR(p.y, 835.0f, 1e-3f);
    // A null rect gives the zero vector, which is also a valid screen position, so callers cannot
    // tell the two apart by the result.
    EXPECT_EQ(RectTransformUtility::RectToScreenPoint(nullptr), Vector2::zero);
}
