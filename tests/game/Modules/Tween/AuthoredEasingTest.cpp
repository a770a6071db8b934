/*
 * Loads the shipped easing settings into Ease and checks the curve the game asks for by name. The
 * lookup must log no error, because a missing name yields a default curve instead of null.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/Easing/EasingSettings.h"

using namespace Vornay;

// The game asks for "BackOutLight" by name (weapon pop-in, upgrade pages): it must be authored.
TEST(AuthoredEasingTest, BackOutLightIsAuthoredOvershootsLightlyAndEndsAtOne) {
    engine::TestWorld world;
    auto* settings = engine::Resources::Load<EasingSettings>("settings/easing_settings");
    ASSERT_NE(settings, nullptr);
    Ease::Initialise(settings);
    engine::LogCapture log;
    auto curve = Ease::GetCustomEasingFunction("BackOutLight");
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 0);
    EXPECT_FLOAT_EQ(curve->Interpolate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve->Interpolate(1.0f), 1.0f);
    float peak = 0.0f;
    // Samples progress in steps of 0.01, so the peak is found wherever the curve overshoots.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, curve->Interpolate(static_cast<float>(i) / 100.0f));
    EXPECT_GT(peak, 1.0f);
    EXPECT_LT(peak, 1.1f);
    Ease::Initialise(nullptr);
}
