/*
 * Checks that settings read from JSON into the module reach the tween scheduler it adds to a
 * start-up object: slot counts per phase, the logging flag and a named easing curve. The phases
 * are read through static calls on Tween, so they can be inspected while the host object is
 * inactive. The other case passes no start-up object and expects a log line and no scheduler.
 */
#include <gtest/gtest.h>

#include "engine/assets/Fields.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "game/Modules/Initialiser/Initialiser.h"
#include "game/Modules/Tween/Easing/CustomEasingFunction.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenInitModule.h"

using namespace Vornay;

TEST(TweenInitModule, PutsTheSchedulerOnTheStartupObjectWithTheAuthoredCapacitiesAndCurves) {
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

    // Kept inactive: the start-up object's own start (remote configuration, loading) is not under test.
    auto* host = world.Create("Initialiser");
    host->SetActive(false);
    module.CreateComponent(host->AddComponent<Initialiser>());
    Tween* scheduler = host->GetComponent<Tween>();
    ASSERT_NE(scheduler, nullptr);
    EXPECT_TRUE(scheduler->SystemLogs());
    // The size of tweens is the number of slots, not of running cases, so it shows the authored
    // capacity before anything has started.
    EXPECT_EQ(Tween::GetPhase(UpdateMethod::PerFrame)->tweens.size(), 120u);
    EXPECT_EQ(Tween::GetPhase(UpdateMethod::PhysicsStep)->tweens.size(), 12u);
    EXPECT_EQ(Tween::GetPhase(UpdateMethod::AfterFrame)->tweens.size(), 4u);
    // A curve with a single key is constant. Sampling at 0.7 tells it apart from a linear ease,
    // which would give 0.7.
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("Half")->Interpolate(0.7f), 0.5f);

    // Installed on a running object, the scheduler publishes itself and steps its cases.
    auto* running = world.Create("Running");
    Tween* published = module.Install(*running);
    EXPECT_EQ(Tween::Instance(), published);
    int calls = 0;
    Tween::DelayedCall(0.5f, [&] { ++calls; });
    // Two frames of 0.25 s add up to the 0.5 s delay, so the call comes in the second.
    world.Frames(2, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST(TweenInitModule, WithoutAStartupObjectLogsAndAddsNothing) {
    engine::TestWorld world;
    TweenInitModule module;
    engine::LogCapture log;
    module.CreateComponent(nullptr);
    EXPECT_TRUE(log.Contains("[Tween]: No start-up object to add the tween scheduler to!"));
    EXPECT_EQ(Tween::Instance(), nullptr);
}
