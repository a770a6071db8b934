#include <gtest/gtest.h>

#include "app/frontend/FramePacer.h"

namespace {

using engine::FramePacer;

TEST(FramePacer, WaitsOutTheTargetPeriodAndStepsByTheRealTimeBetweenFrames) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.WaitBefore(5.0, 30), 0.0);
    EXPECT_FLOAT_EQ(pacer.Begin(5.0, 30), 1.0f / 30.0f);  // the first frame has no previous one
    EXPECT_NEAR(pacer.WaitBefore(5.01, 30), 1.0 / 30.0 - 0.01, 1e-9);
    // No frame rate asked for: 60.
    EXPECT_NEAR(pacer.WaitBefore(5.01, -1), 1.0 / 60.0 - 0.01, 1e-9);
    // A slow frame waits for nothing and its step is what it really took.
    EXPECT_DOUBLE_EQ(pacer.WaitBefore(5.5, 60), 0.0);
    EXPECT_NEAR(pacer.Begin(5.5, 60), 0.5f, 1e-6f);
}

}  // namespace
