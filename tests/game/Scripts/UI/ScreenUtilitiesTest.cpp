/*
 * Checks the screen helpers and the UI show/hide animations on the fixture's 1000 x 1000 screen
 * with frames of 1/16 s. Helper tests set up a camera or the screen, read the result back and
 * count the errors logged for refused input. Animation tests start a show or hide, step frames,
 * then compare scale or alpha along with a counter raised by the end callbacks. Time scale
 * separates the two: scaling stops with the game, fading does not.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Scripts/UI/CameraCorners.h"
#include "game/Scripts/UI/UIFadeAnimation.h"
#include "game/Scripts/UI/UIScaleAnimation.h"
#include "game/Scripts/UI/UIUtils.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;

namespace {
using ScreenUtilities = uifwtest::UiFrameworkWorld;
}

TEST_F(ScreenUtilities, WideScreenMeansWiderThanNineBySixteen) {
    struct Case {
        float aspect;
        bool wide;
    };
    engine::Camera* camera = MakeMainCamera();
    // 9 / 16 is 0.5625, which a float holds exactly, so the second case pins a strict comparison:
    // the ratio itself is not wide.
    for (const Case c : {Case{0.5f, false}, Case{0.5625f, false}, Case{0.5626f, true}, Case{0.75f, true}}) {
        camera->SetAspect(c.aspect);
        EXPECT_EQ(UIUtils::IsWideScreen(camera), c.wide) << c.aspect;
    }
    engine::LogCapture log;
    EXPECT_FALSE(UIUtils::IsWideScreen(nullptr));
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
}

TEST_F(ScreenUtilities, DiagonalComesFromPixelsAndDensityAndRefusesNoDensity) {
    // sqrt(300 * 300 + 400 * 400) = 500 pixels, and 500 / 100 per inch = 5 inches.
    engine::Screen::SetSize(300, 400);
    engine::Screen::SetDpi(100.0f);
    EXPECT_FLOAT_EQ(UIUtils::GetDeviceDiagonalSizeInInches(), 5.0f);
    engine::Screen::SetDpi(0.0f);
    engine::LogCapture log;
    EXPECT_EQ(UIUtils::GetDeviceDiagonalSizeInInches(), 0.0f);
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
}

TEST_F(ScreenUtilities, CameraCornersSpanTheViewWithTopAboveBottom) {
    engine::Camera* camera = MakeMainCamera();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    const CameraCorners corners(camera);
    EXPECT_NEAR(corners.left(), -5.0f, 1e-4f);
    EXPECT_NEAR(corners.right(), 5.0f, 1e-4f);
    EXPECT_NEAR(corners.bottom(), -5.0f, 1e-4f);
    EXPECT_NEAR(corners.top(), 5.0f, 1e-4f);
    EXPECT_NEAR(corners.Width(), 10.0f, 1e-4f);
    EXPECT_NEAR(corners.Height(), 10.0f, 1e-4f);
}

TEST_F(ScreenUtilities, PushScaleShowOvershootsThenSettlesInGameTime) {
    engine::RectTransform* rect = MakeRect("Panel", nullptr);
    UIScaleAnimation animation(rect);
    int done = 0;
    animation.Show(1.1f, 0.5f, 0.0f, false, [&] { ++done; });
    EXPECT_FLOAT_EQ(rect->localScale().x, 0.0f);
    // 0 -> 1.1 in 0.32 s, then -> 1 in 0.18 s.
    RunFor(0.3125f);
    // Five frames end at 0.3125 s, just short of the 0.32 s peak, hence the loose tolerance.
    EXPECT_NEAR(rect->localScale().x, 1.1f, 0.01f);
    EXPECT_EQ(done, 0);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
    EXPECT_EQ(done, 1);

    // Game time: a paused game holds the hide where it is.
    engine::Time::SetTimeScale(0.0f);
    animation.Hide(1.1f, 0.5f, 0.0f, false, [&] { ++done; });
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
    engine::Time::SetTimeScale(1.0f);
    RunFor(0.5625f);
    EXPECT_FLOAT_EQ(rect->localScale().x, 0.0f);
    EXPECT_EQ(done, 2);

    // At once: the end state and the callback, a running animation killed.
    animation.Show(1.1f, 0.5f, 0.0f, false, [&] { ++done; });
    // The killed show would add 1 and this hide adds 10, so 2 + 10 = 12 proves that only the
    // hide's callback ran.
    animation.Hide(1.1f, 0.5f, 0.0f, true, [&] { done += 10; });
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(rect->localScale().x, 0.0f);
    EXPECT_EQ(done, 12);
}

TEST_F(ScreenUtilities, FadeRunsInRealTimeAndHidesAtOnceOnRequest) {
    engine::GameObject* go = world.Create("Group");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    UIFadeAnimation animation(group);
    engine::Time::SetTimeScale(0.0f);
    int done = 0;
    animation.Show(0.5f, 0.25f, false, [&] { ++done; });
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // 0.25 s of delay plus half of the 0.5 s fade gives 0.5; the next run reaches 0.8125 s, past
    // the end at 0.75 s.
    RunFor(0.5f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.01f);
    RunFor(0.3125f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(done, 1);
    animation.Hide(0.5f, 0.0f, true, [&] { ++done; });
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(done, 2);
    engine::Time::SetTimeScale(1.0f);
}
