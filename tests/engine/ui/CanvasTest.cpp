/*
 * Checks how canvases get their scale, rect and draw order, and how groups and masks affect what
 * is drawn. Each test builds a small hierarchy in its own TestWorld, then either reads a value
 * straight after a change or runs world.Frame() first. The draw list is read after a frame,
 * whereas scale factors set through a scaler and root canvas links are also expected to be right
 * without one. The last two tests change things between frames to show that results kept from an
 * earlier frame do not go stale.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

// Adds an Image to a new rect and returns the image, whose transform can then serve as the parent
// of further elements.
Image* MakeImage(const std::string& name, Transform* parent, const RectSpec& spec = {}) {
    return MakeRect(name, parent, spec)->gameObject()->AddComponent<Image>();
}

// Turns the current draw list into object names, first drawn first. Run a frame after changing the
// hierarchy before calling this, and keep the listed graphics alive, since each handle is
// dereferenced.
std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const UIDrawItem& item : Canvas::GetDrawList()) names.push_back(item.graphic.Get()->gameObject()->name());
    return names;
}

}  // namespace

TEST(CanvasTest, ScalerComputesTheScaleFactorFromTheScreen) {
    struct Case {
        const char* name;
        int width, height;
        CanvasScaler::ScaleMode mode;
        CanvasScaler::ScreenMatchMode match;
        float matchWeight;
        float expected;
    };
    using M = CanvasScaler::ScaleMode;
    using S = CanvasScaler::ScreenMatchMode;
    // On the 1080 by 2400 screen the width ratio is 1 and the height ratio 2400 / 1920 = 1.25.
    // Matching picks one of them or blends their logarithms: halfway gives the square root of
    // 1.25, about 1.118, not the plain mean 1.125. The physical case gets its 2 from 144 / 72
    // points per inch.
    const Case cases[] = {
        {"reference screen", 1080, 1920, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0, 1},
        {"half the reference", 540, 960, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0, 0.5f},
        {"taller, match width", 1080, 2400, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0, 1},
        {"taller, match height", 1080, 2400, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, 1.25f},
        {"taller, halfway on a log scale", 1080, 2400, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f,
         std::sqrt(1.25f)},
        {"expand takes the smaller ratio", 1080, 2400, M::ScaleWithScreenSize, S::Expand, 0, 1},
        {"shrink takes the larger ratio", 1080, 2400, M::ScaleWithScreenSize, S::Shrink, 0, 1.25f},
        {"constant factor", 1080, 2400, M::ConstantPixelSize, S::MatchWidthOrHeight, 0, 2},
        {"physical size at 144 dpi in points", 1080, 2400, M::ConstantPhysicalSize, S::MatchWidthOrHeight, 0, 2},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps canvases of earlier cases from reacting to the new
        // screen size.
        TestWorld world;
        Screen::SetSize(c.width, c.height);
        Screen::SetDpi(144.0f);
        Canvas* canvas = MakeCanvas();
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        // The scaler receives all settings in every case, so a mode that used a setting meant for
        // another mode would miss its expected value.
        scaler->SetScaleFactor(2.0f);
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.matchWeight);
        scaler->SetUiScaleMode(c.mode);
        // No frame has run here; the setters alone must bring the canvas up to date.
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f) << c.name;
        // The root rect is the screen in canvas units, centred on it.
        const Rect& r = RectOf(canvas)->rect();
        // For the half-size screen this is 540 / 0.5 = 1080, so layouts keep seeing the reference
        // width.
        EXPECT_NEAR(r.width, c.width / c.expected, 1e-2f) << c.name;
        EXPECT_NEAR(r.height, c.height / c.expected, 1e-2f) << c.name;
        EXPECT_NEAR(canvas->transform()->position().x, c.width / 2.0f, 1e-3f) << c.name;
        EXPECT_NEAR(canvas->transform()->lossyScale().x, c.expected, 1e-4f) << c.name;
    }
}

TEST(CanvasTest, ScreenChangesResizeOverlayCanvasesAndTheirStretchedContent) {
    TestWorld world;
    Screen1000 screen;
    Canvas* canvas = MakeCanvas();
    // Anchors at both corners with zero size make the element follow its parent's rect exactly.
    RectTransform* fill = MakeRect("Fill", canvas->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The new size has to reach the canvas and its child without a frame in between.
    Screen::SetSize(800, 600);
    EXPECT_FLOAT_EQ(fill->rect().width, 800.0f);
    EXPECT_FLOAT_EQ(fill->rect().height, 600.0f);
    std::array<Vector3, 4> corners;
    fill->GetWorldCorners(corners);
    // Corner 2 is the top right one. An overlay canvas has its lower left corner at the world
    // origin, so this corner equals the screen size.
    EXPECT_NEAR(corners[2].x, 800.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 600.0f, 1e-3f);
}

TEST(CanvasTest, CameraCanvasFillsTheCameraViewAtItsPlaneDistance) {
    TestWorld world;
    Screen1000 screen;
    GameObject* camObject = GameObject::Create("Camera");
    // The camera is off the origin on all three axes, so a canvas placed without regard to its
    // position would miss the expected points.
    camObject->transform()->SetPosition({3, 4, -10});
    auto* camera = camObject->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetPlaneDistance(20.0f);
    canvas->SetWorldCamera(camera);
    // Anchors and pivot all lie in the top right corner, so the element covers 900 to 1000 on both
    // screen axes and its local origin is that corner.
    RectTransform* corner = MakeRect("Corner", canvas->transform(), {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    std::array<Vector3, 4> corners;
    RectOf(canvas)->GetWorldCorners(corners);
    // Opposite corners of the canvas must project onto opposite corners of the screen, at a depth
    // equal to the plane distance.
    for (const auto& [point, screenPoint] : {std::pair{corners[0], Vector2{0, 0}}, std::pair{corners[2], Vector2{1000, 1000}}}) {
        const Vector3 s = camera->WorldToScreenPoint(point);
        EXPECT_NEAR(s.x, screenPoint.x, 1e-2f);
        EXPECT_NEAR(s.y, screenPoint.y, 1e-2f);
        EXPECT_NEAR(s.z, 20.0f, 1e-3f);
    }
    // A point of the top-right element is found again from its screen position.
    Vector2 local;
    // The point is 50 pixels in from the corner holding the pivot, and one pixel is one canvas
    // unit here, which gives -50 on both axes.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(corner, {950, 950}, camera, local));
    EXPECT_NEAR(local.x, -50.0f, 1e-2f);
    EXPECT_NEAR(local.y, -50.0f, 1e-2f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(corner, {950, 950}, camera));
    // 850 lies left of the element's edge at 900.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(corner, {850, 950}, camera));
}

TEST(CanvasTest, DrawOrderFollowsSortingHierarchyAndSwitchedOffCanvases) {
    TestWorld world;
    Screen1000 screen;
    // The sorting orders are 0 for Back and 1 for Front; Front gets its content first, to show
    // that creation order does not decide.
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 1);
    MakeImage("FrontImage", front->transform());
    Image* panel = MakeImage("Panel", back->transform());
    MakeImage("PanelChild", panel->transform());
    // A nested canvas sorting on its own above the front canvas.
    RectTransform* popup = MakeRect("Popup", back->transform());
    auto* popupCanvas = popup->gameObject()->AddComponent<Canvas>();
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSortingOrder(5);
    MakeImage("PopupImage", popup);
    // A nested canvas without override draws in place; switched off it hides its content.
    RectTransform* page = MakeRect("Page", back->transform());
    auto* pageCanvas = page->gameObject()->AddComponent<Canvas>();
    MakeImage("PageImage", page);
    MakeImage("Last", back->transform());

    // Within a canvas a parent comes before its children and siblings follow their order.
    // PopupImage leaves its place in Back because its canvas sorts at 5, after Front at 1.
    world.Frame();
    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"Panel", "PanelChild", "PageImage", "Last", "FrontImage", "PopupImage"}));

    pageCanvas->SetEnabled(false);
    world.Frame();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Panel", "PanelChild", "Last", "FrontImage", "PopupImage"}));
    // A depth of -1 marks a graphic that is not drawn. The image is still found because only the
    // canvas was disabled, not its object.
    EXPECT_EQ(page->GetComponentInChildren<Image>()->depth(), -1);
}

TEST(CanvasTest, GroupAlphasMultiplyAndRectMasksClipAndCull) {
    TestWorld world;
    Screen1000 screen;
    Canvas* canvas = MakeCanvas();
    // Outer spans -200 to 200 in canvas units and Inner 50 to 150. Outside spans 275 to 325, so no
    // part of it reaches the mask.
    RectTransform* outer = MakeRect("Outer", canvas->transform(), Centred({400, 400}));
    outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    outer->gameObject()->AddComponent<RectMask2D>();
    RectTransform* inner = MakeRect("Inner", outer, Centred({100, 100}, {100, 0}));
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* visible = inner->gameObject()->AddComponent<Image>();
    Image* outside = MakeImage("Outside", outer, Centred({50, 50}, {300, 0}));
    RectTransform* independent = MakeRect("Independent", outer, Centred({50, 50}));
    auto* own = independent->gameObject()->AddComponent<CanvasGroup>();
    own->SetAlpha(0.8f);
    // Without this the alpha would be 0.8 times the outer 0.5, or 0.4.
    own->SetIgnoreParentGroups(true);
    Image* ownImage = independent->gameObject()->AddComponent<Image>();

    world.Frame();
    const auto& list = Canvas::GetDrawList();
    // Returns null when a graphic has no draw item, which is how a culled image shows. The pointer
    // leads into the draw list, so don't use it after another frame.
    auto find = [&](const Graphic* g) -> const UIDrawItem* {
        for (const UIDrawItem& item : list) {
            if (item.graphic.Get() == g) return &item;
        }
        return nullptr;
    };
    const UIDrawItem* v = find(visible);
    ASSERT_NE(v, nullptr);
    // Both groups apply: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(v->groupAlpha, 0.25f);
    ASSERT_TRUE(v->clipped);
    EXPECT_FLOAT_EQ(v->clipRect.xMin(), -200.0f);
    EXPECT_FLOAT_EQ(v->clipRect.xMax(), 200.0f);
    EXPECT_EQ(find(outside), nullptr);
    EXPECT_TRUE(outside->canvasRenderer().cull());
    ASSERT_NE(find(ownImage), nullptr);
    EXPECT_FLOAT_EQ(find(ownImage)->groupAlpha, 0.8f);

    // The mesh in canvas space sits where the rect is, whatever the canvas scale.
    canvas->SetScaleFactor(2.0f);
    world.Frame();
    std::vector<UIVertex> mesh;
    visible->GetMeshInCanvasSpace(mesh);
    ASSERT_EQ(mesh.size(), 4u);
    // The scale of 2 must not appear here. Inner is centred at 100 and 100 wide, so its edges stay
    // at 50 and 150 in canvas units.
    EXPECT_NEAR(mesh[0].position.x, 50.0f, 1e-3f);
    EXPECT_NEAR(mesh[2].position.x, 150.0f, 1e-3f);
    EXPECT_NEAR(mesh[2].position.y, 50.0f, 1e-3f);
}

// The canvases above an element are kept between frames: moving a canvas, switching one off, its
// object or a new parent canvas all show at once, and a frame's fit still corrects a root canvas's
// rect that someone changed.
TEST(CanvasTest, KeptCanvasLinksFollowHierarchyAndEnabledChanges) {
    TestWorld world;
    Screen1000 screen;
    Canvas* outer = MakeCanvas("Outer");
    Canvas* inner = MakeCanvas("Inner");
    Canvas* other = MakeCanvas("Other");
    // Only this canvas is in world space, so the render mode read through inner later reveals
    // which root it is using.
    other->SetRenderMode(RenderMode::WorldSpace);
    // Runs a frame first so that links exist which the following changes could leave outdated.
    world.Frame();
    EXPECT_TRUE(inner->isRootCanvas());

    inner->transform()->SetParent(outer->transform(), false);
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), outer);
    outer->SetEnabled(false);
    // A disabled parent canvas does not count, so inner becomes a root while still being its
    // child.
    EXPECT_TRUE(inner->isRootCanvas());
    outer->SetEnabled(true);
    EXPECT_EQ(inner->rootCanvas(), outer);
    outer->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(inner->rootCanvas(), other);
    EXPECT_EQ(inner->renderMode(), RenderMode::WorldSpace);
    other->gameObject()->SetActive(false);  // the whole tree goes inactive
    EXPECT_EQ(inner->rootCanvas(), inner);
    other->gameObject()->SetActive(true);
    // Destroys the canvas component but not its object. The hierarchy stays as it is and outer
    // becomes the nearest root again.
    Object::Destroy(other);
    EXPECT_EQ(inner->rootCanvas(), outer);
    EXPECT_EQ(inner->renderMode(), RenderMode::ScreenSpaceOverlay);

    // An unchanged canvas is not fitted again, but a changed rect is.
    outer->transform()->SetParent(nullptr, false);
    world.Frame();
    // A root canvas's size comes from the screen, so the next frame has to replace this value with
    // 1000.
    RectOf(outer)->SetSizeDelta({10, 10});
    world.Frame();
    EXPECT_FLOAT_EQ(RectOf(outer)->rect().width, 1000.0f);
    RectOf(outer)->SetPivot({0, 0});
    world.Frame();
    EXPECT_EQ(RectOf(outer)->pivot(), (Vector2{0.5f, 0.5f}));
}

// The frame's scaler step is skipped while nothing it reads changed, yet a scale set on the canvas
// behind its back, a new dpi or a scaler that moves under another canvas are handled as before.
TEST(CanvasTest, ScalerStepFollowsWhatItReads) {
    TestWorld world;
    Screen::SetSize(1080, 1920);
    Screen::SetDpi(144.0f);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
    world.Frame();
    // 144 dpi over 72 points per inch gives 2.
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-4f);
    // None of the scaler's own inputs change here, so the step must also notice that the canvas no
    // longer holds the scale it was given.
    canvas->SetScaleFactor(3.0f);
    world.Frame();
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-4f);
    Screen::SetDpi(72.0f);
    world.Frame();
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f);

    // Under another canvas the scaler leaves its canvas alone.
    Canvas* outer = MakeCanvas("Outer");
    canvas->transform()->SetParent(outer->transform(), false);
    // At 144 dpi a root canvas would go to 2. Both factors staying at 1 shows that the nested
    // scaler touches neither canvas.
    Screen::SetDpi(144.0f);
    world.Frame();
    EXPECT_NEAR(outer->scaleFactor(), 1.0f, 1e-4f);
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f);
}
