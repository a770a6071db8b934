#include <gtest/gtest.h>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "game/Modules/Tween/Easing/CustomEasingFunction.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenInitModule.h"

using namespace Vornay;

TEST(TweenInitModule, InstallsTheSchedulerWithTheAuthoredCapacitiesAndCurves) {
    engine::TestWorld world;
    TweenInitModule module;
    EXPECT_EQ(module.moduleName, "Tween");
    const auto json = engine::Json::parse(R"({
        "moduleName": "Tween",
        "tweensUpdateCount": 120, "tweensPhysicsStepCount": 12, "tweensAfterFrameCount": 4,
        "verboseLogging": true,
        "easingSettings": {"$type": "EasingSettings", "customEasingFunctions": [
            {"name": "Half", "easingCurve": {"keys": [{"time": 0, "value": 0.5}]}}]}})");
    engine::ReadContext ctx;
    ctx.file = "settings/init";
    engine::ReadFields(json, module, ctx);

    auto* host = world.Create("Initialiser");
    Tween* scheduler = module.Install(*host);
    ASSERT_NE(scheduler, nullptr);
    EXPECT_EQ(Tween::Instance(), scheduler);
    EXPECT_TRUE(scheduler->SystemLogs());
    EXPECT_EQ(Tween::GetPhase(UpdateMethod::PerFrame)->tweens.size(), 120u);
    EXPECT_EQ(Tween::GetPhase(UpdateMethod::PhysicsStep)->tweens.size(), 12u);
    EXPECT_EQ(Tween::GetPhase(UpdateMethod::AfterFrame)->tweens.size(), 4u);
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("Half")->Interpolate(0.7f), 0.5f);

    int calls = 0;
    Tween::DelayedCall(0.5f, [&] { ++calls; });
    world.Frames(2, 0.25f);
    EXPECT_EQ(calls, 1);
}
