/*
 * Checks the screen cover that is shown and hidden between scenes of the interface. The fixture
 * prepares a canvas with a scaler and a game page, and Build adds the controller, whose Initialise
 * picks an authored panel or makes a black one. Tests then call Overlay's static Show and Hide,
 * let unscaled time run and read colour, alpha, position and the canvas switch. Show switches the
 * canvas on at the start, and Hide switches it off at the end, before its callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/math/Gradient.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/Modules/UIManager/DummyOverlayPanel.h"
#include "game/Modules/UIManager/FadeOverlayPanel.h"
#include "game/Modules/UIManager/Overlay.h"
#include "game/Modules/UIManager/SwapOverlayPanel.h"
#include "game/Modules/UIManager/UIController.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;

namespace {

// Reports both animations as finished inside the call that starts them, so a page never holds up
// an overlay test.
class StillPage : public UIPage {
public:
    void Initialise() override {}
    void PlayShowAnimation() override { UIController::OnPageOpened(this); }
    void PlayHideAnimation() override { UIController::OnPageClosed(this); }
};

class OverlayTest : public uifwtest::UiFrameworkWorld {
protected:
    // The page class is named and the page placed under the root before Build, since the
    // controller looks for its game page while initialising.
    OverlayTest() {
        UIController::SetGamePageClass(std::type_index(typeid(StillPage)));
        camera = MakeMainCamera(0.5f);
        root = MakeCanvas("Main Canvas");
        scaler = root->gameObject()->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        MakeCanvas("Game", root->transform())->gameObject()->AddComponent<StillPage>();
        // The overlay works in real time: a paused game must not hold it.
        engine::Time::SetTimeScale(0.0f);
    }
    ~OverlayTest() override { engine::Time::SetTimeScale(1.0f); }

    // Kept out of the constructor so that a test can add its own panels first: they are looked for
    // during Initialise.
    void Build() {
        controller = root->gameObject()->AddComponent<UIController>();
        controller->Initialise();
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* root = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    UIController* controller = nullptr;
};

// A key is written as alpha first, then its place from 0 to 1. Colour keys are left as they are.
engine::Gradient AlphaKeys(std::initializer_list<engine::GradientAlphaKey> keys) {
    engine::Gradient g;
    g.alphaKeys = keys;
    return g;
}

}  // namespace

TEST_F(OverlayTest, WithoutAnAuthoredPanelABlackFadeIsBuiltSwitchedOff) {
    Build();
    engine::Transform* built = root->transform()->Find(Overlay::TEMP_OVERLAY_NAME);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->gameObject()->layer(), engine::LayerMask::NameToLayer("UI"));
    auto* canvas = built->gameObject()->GetComponent<engine::Canvas>();
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 999);
    // Only the canvas is off. The object stays in the scene, ready for the next Show.
    EXPECT_FALSE(canvas->enabled());
    EXPECT_NE(built->gameObject()->GetComponent<engine::GraphicRaycaster>(), nullptr);
    auto* panel = dynamic_cast<DummyOverlayPanel*>(Overlay::Panel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Image()->color(), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The image takes raycasts even while transparent, so touches are blocked as soon as the
    // canvas is on, not when the fade is done.
    EXPECT_TRUE(panel->Image()->raycastTarget());
    auto* rect = panel->Image()->rectTransform();
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1.0f, 1.0f));
}

TEST_F(OverlayTest, ShowCoversThenHideUncoversAndSwitchesOffBeforeCallingBack) {
    Build();
    auto* panel = dynamic_cast<DummyOverlayPanel*>(Overlay::Panel());
    int shown = 0;
    Overlay::Show(0.25f, [&] { ++shown; });
    // The canvas is on when Show returns, before the first frame of the fade.
    EXPECT_TRUE(panel->Canvas()->enabled());
    RunFor(0.125f);
    EXPECT_NEAR(panel->Image()->color().a, 0.5f, 1e-4f);
    // Together 0.125 + 0.1875 = 0.3125 s, a little past the 0.25 s fade, so its end and the
    // callback have been processed.
    RunFor(0.1875f);
    EXPECT_FLOAT_EQ(panel->Image()->color().a, 1.0f);
    EXPECT_EQ(shown, 1);

    bool offWhenCalled = false;
    // The canvas is read inside the callback, because a check after the run could not tell which
    // of the two came first.
    Overlay::Hide(0.25f, [&] { offWhenCalled = !panel->Canvas()->enabled(); });
    RunFor(0.125f);
    EXPECT_TRUE(panel->Canvas()->enabled());
    RunFor(0.1875f);
    EXPECT_FLOAT_EQ(panel->Image()->color().a, 0.0f);
    EXPECT_TRUE(offWhenCalled);
}

TEST_F(OverlayTest, ANewAnimationKillsTheRunningOneAndItsCallback) {
    Build();
    auto* panel = dynamic_cast<DummyOverlayPanel*>(Overlay::Panel());
    Overlay::Show(0.25f);
    RunFor(0.5f);
    int hidden = 0;
    int shown = 0;
    Overlay::Hide(0.25f, [&] { ++hidden; });
    // Half of the hide has played, so the new Show meets a cover that is partly transparent.
    RunFor(0.125f);
    Overlay::Show(0.25f, [&] { ++shown; });
    RunFor(0.5f);
    // Half a second is enough for the hide to have ended, so a count of 0 means that it was
    // dropped and not just late.
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);
    // The killed hide never switched the cover off.
    EXPECT_TRUE(panel->Canvas()->enabled());
    EXPECT_FLOAT_EQ(panel->Image()->color().a, 1.0f);
}

TEST_F(OverlayTest, WithoutAPanelCallsLogAndStillCallBack) {
    engine::LogCapture log;
    int calls = 0;
    // Build is not called, so no panel exists. Both calls run their callbacks at once, since no
    // time passes in this test.
    Overlay::Show(0.3f, [&] { ++calls; });
    Overlay::Hide(0.3f, [&] { ++calls; });
    Overlay::Clear();
    EXPECT_EQ(calls, 2);
    // One error for Show and one for Hide. Clear without a panel adds none.
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 2);
}

TEST_F(OverlayTest, TheFirstAuthoredPanelIsUsedAndFadesItsGroup) {
    auto* fadeCanvas = MakeCanvas("Fade", root->transform());
    auto* fade = fadeCanvas->gameObject()->AddComponent<FadeOverlayPanel>();
    fade->showEasingType = Ease::Type::QuadIn;
    // A second panel of the same class, to show that the order of the children decides which one
    // is taken.
    MakeCanvas("Second", root->transform())->gameObject()->AddComponent<FadeOverlayPanel>();
    Build();
    // Cast to the interface so that both sides of the comparison have the same pointer type.
    ASSERT_EQ(Overlay::Panel(), static_cast<IOverlayPanel*>(fade));
    EXPECT_EQ(root->transform()->Find(Overlay::TEMP_OVERLAY_NAME), nullptr);
    EXPECT_FALSE(fadeCanvas->enabled());
    ASSERT_NE(fade->CanvasGroup(), nullptr);
    EXPECT_FLOAT_EQ(fade->CanvasGroup()->alpha(), 0.0f);

    Overlay::Show(0.25f);
    RunFor(0.125f);
    // Quadratic in: a quarter of the way at half time.
    EXPECT_NEAR(fade->CanvasGroup()->alpha(), 0.25f, 1e-4f);
    RunFor(0.1875f);
    Overlay::Hide(0.25f);
    RunFor(0.3125f);
    EXPECT_FLOAT_EQ(fade->CanvasGroup()->alpha(), 0.0f);
    EXPECT_FALSE(fadeCanvas->enabled());
}

TEST_F(OverlayTest, SwapStripIsOneScreenOfOpaqueGradientAndMovesOneWay) {
    struct Case {
        const char* name;
        engine::Gradient gradient;
        float heightInScreens;
        float centerY;
    };
    const float screen = 1080.0f;  // reference width; the 1000 x 1000 screen makes it square
    // Two opaque keys half the gradient apart need a strip of 1 / 0.5 = 2 screens for the opaque
    // part to cover one. For 0.5..1 the opaque middle is at 0.75, a quarter of the strip from its
    // centre, so Center is 0.25 x 2 = 0.5 screens, or 540 units. With fewer than two opaque keys
    // the strip is one screen high and centred.
    const Case cases[] = {
        {"opaque 0.25..0.75", AlphaKeys({{0.0f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.75f}, {0.0f, 1.0f}}), 2.0f, 0.0f},
        {"opaque 0.5..1", AlphaKeys({{0.0f, 0.0f}, {1.0f, 0.5f}, {1.0f, 1.0f}}), 2.0f, 0.5f},
        {"no opaque key: the whole strip", AlphaKeys({{0.5f, 0.0f}, {0.5f, 1.0f}}), 1.0f, 0.0f},
        {"one opaque key: the whole strip", AlphaKeys({{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}}), 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        auto* swapCanvas = MakeCanvas("Swap", root->transform());
        // The first panel among the children is the one used, so the row's canvas is moved to the
        // front.
        swapCanvas->transform()->SetAsFirstSibling();
        auto* swap = swapCanvas->gameObject()->AddComponent<SwapOverlayPanel>();
        auto* strip = MakeRect("Strip", swapCanvas->transform())->gameObject()->AddComponent<engine::RawImage>();
        swap->image = strip;
        swap->gradient = c.gradient;
        Build();
        // The strip is 10 units wider than the screen.
        EXPECT_FLOAT_EQ(swap->Size().x, screen + 10.0f) << c.name;
        EXPECT_NEAR(swap->Size().y, screen * c.heightInScreens, 1e-2f) << c.name;
        EXPECT_NEAR(swap->Center().y, c.centerY * screen, 1e-2f) << c.name;
        // At rest the strip waits one full strip height above the middle.
        EXPECT_EQ(strip->rectTransform()->anchoredPosition(), engine::Vector2(0.0f, swap->Size().y)) << c.name;
        auto* texture = dynamic_cast<engine::Texture2D*>(strip->texture());
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->width(), 1);
        EXPECT_EQ(texture->height(), 100);
        EXPECT_NEAR(texture->GetPixel(0, 0).a, c.gradient.Evaluate(0.0f).a, 0.01f) << c.name;
        // Row 99 is the last of the 100, so it holds the end of the gradient, as row 0 holds its
        // start.
        EXPECT_NEAR(texture->GetPixel(0, 99).a, c.gradient.Evaluate(1.0f).a, 0.01f) << c.name;

        // A hide starts from the centre wherever the strip is, and leaves below.
        strip->rectTransform()->SetAnchoredPosition({0.0f, 12345.0f});
        Overlay::Hide(0.25f);
        EXPECT_EQ(strip->rectTransform()->anchoredPosition(), swap->Center()) << c.name;
        RunFor(0.3125f);
        EXPECT_EQ(strip->rectTransform()->anchoredPosition(), engine::Vector2(0.0f, -swap->Size().y)) << c.name;
        // The hide left the strip below, yet Show puts it back above at once and lets it come
        // down, so both animations move the same way.
        Overlay::Show(0.25f);
        EXPECT_EQ(strip->rectTransform()->anchoredPosition(), engine::Vector2(0.0f, swap->Size().y)) << c.name;
        RunFor(0.3125f);
        EXPECT_EQ(strip->rectTransform()->anchoredPosition(), swap->Center()) << c.name;

        // The next row adds a controller and a canvas to the same root, so this row's are removed
        // and a frame is run first.
        engine::Object::Destroy(controller);
        engine::Object::Destroy(swapCanvas->gameObject());
        Frame();
    }
}
