/*
 * Checks which calls reach the Android vibrator, read back from the device's recorded call list.
 * The fixture runs each test as Android and returns the platform to LinuxPlayer afterwards, so a
 * test that needs another platform switches it in its own body.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/TestWorld.h"
#include "engine/sdk/AndroidDevice.h"
#include "game/ExtraComponents/Vibration/Vibration.h"
#include "game/Modules/AudioController/AudioController.h"

using namespace Vornay;
using engine::sdk::AndroidDevice;

namespace {

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetPlatform(engine::RuntimePlatform::Android); }
    void TearDown() override { engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer); }
    static const std::vector<AndroidDevice::VibratorCall>& Calls() { return AndroidDevice::Get().vibratorCalls(); }
    engine::TestWorld world;
};

TEST_F(VibrationTest, EveryIntensityIsAShortPulse) {
    for (VibrationIntensity intensity : {VibrationIntensity::Light, VibrationIntensity::Medium, VibrationIntensity::Hard}) {
        Vibration::Vibrate(intensity);
    }
    // The exact count needs the recorded list to be empty when the test starts.
    ASSERT_EQ(Calls().size(), 3u);
    for (const auto& call : Calls()) {
        EXPECT_EQ(call.method, "vibrate");
        EXPECT_EQ(call.milliseconds, 15);
    }
    // A custom pattern reaches the device unchanged, along with its repeat value.
    Vibration::Vibrate({0, 30, 20, 30}, -1);
    EXPECT_EQ(Calls().back().pattern, (std::vector<std::int64_t>{0, 30, 20, 30}));
    EXPECT_EQ(Calls().back().repeat, -1);
    EXPECT_TRUE(Vibration::HasVibrator());
    Vibration::Cancel();
    EXPECT_EQ(Calls().back().method, "cancel");
}

TEST_F(VibrationTest, NothingHappensWithTheSwitchOffOrOffAMobileDevice) {
    AudioController::SetVibrationState(false);
    Vibration::Vibrate(VibrationIntensity::Hard);
    Vibration::Vibrate(40);
    // The switch goes back on before the platform changes, so the next call is stopped by the
    // platform alone.
    AudioController::SetVibrationState(true);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Vibration::Vibrate(VibrationIntensity::Light);
    EXPECT_FALSE(Vibration::HasVibrator());
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
