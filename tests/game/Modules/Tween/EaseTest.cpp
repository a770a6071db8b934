/*
 * Pins down the easing functions, from the built-in kinds to the curves authored in
 * EasingSettings. Built-in kinds are checked for their ends, for progress beyond 1 and against
 * known values. Custom curves reach Ease through Ease::Initialise, which must run before a lookup
 * by name or by hash. A lookup that finds nothing logs an error and returns a usable default
 * curve, so callers get no null. Curves without keys are refused both there and on a single case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "game/Modules/Tween/Easing/CustomEasingFunction.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/Easing/EasingSettings.h"
#include "game/Scripts/Utils/StringHash.h"
#include "tests/game/Modules/Tween/TweenTestSupport.h"

using namespace Vornay;
using engine::AnimationCurve;
using engine::Keyframe;

namespace {

// Relies on the kinds being numbered from 0 without gaps up to kTypeCount, so a new kind is
// covered once the count includes it.
std::vector<Ease::Type> AllTypes() {
    std::vector<Ease::Type> types;
    for (int i = 0; i < Ease::kTypeCount; ++i) types.push_back(static_cast<Ease::Type>(i));
    return types;
}

CustomEasingFunction Curve(const char* name, AnimationCurve curve) {
    return CustomEasingFunction(name, std::move(curve));
}

}  // namespace

TEST(Ease, EveryKindRunsFromZeroToOne) {
    for (Ease::Type type : AllTypes()) {
        EXPECT_NEAR(Ease::Interpolate(0.0f, type), 0.0f, 1e-5f) << engine::EnumToString(type);
        EXPECT_NEAR(Ease::Interpolate(1.0f, type), 1.0f, 1e-5f) << engine::EnumToString(type);
    }
    // Exact at these ends, unlike the loop. The plain exponential 2^(10(p-1)) is still about 0.001
    // at p = 0, so the ends need values of their own.
    EXPECT_EQ(Ease::Interpolate(0.0f, Ease::Type::ExpoIn), 0.0f);
    EXPECT_EQ(Ease::Interpolate(1.0f, Ease::Type::ExpoOut), 1.0f);
}

// The last step of a case can carry progress past 1 when the duration is no multiple of the frame
// time. A circular curve takes the root of 1 - p * p, which is negative there and would give NaN.
TEST(Ease, NoKindYieldsNaNForTheOvershootOfACompletingStep) {
    for (Ease::Type type : AllTypes()) {
        for (float p : {1.0f, 1.01f, 1.25f, 1.5f, 1.75f, 1.999f}) {
            EXPECT_FALSE(std::isnan(Ease::Interpolate(p, type))) << engine::EnumToString(type) << " at " << p;
        }
    }
}

// Values worked out by hand. QuadOutIn at 0.25 is 2 * 0.25 * 0.25 = 0.125, and BackIn at 0.5 is
// 0.125 - 0.5 * sin(90 degrees) = -0.375, below zero on purpose.
TEST(Ease, KnownValues) {
    struct Row {
        Ease::Type type;
        float p;
        float expected;
    };
    const Row rows[] = {
        {Ease::Type::Linear, 0.3f, 0.3f},
        {Ease::Type::QuadOut, 0.5f, 0.75f},
        {Ease::Type::QuadOutIn, 0.25f, 0.125f},  // the in-out curve despite its name
        {Ease::Type::QuadOutIn, 0.75f, 0.875f},
        {Ease::Type::CubicInOut, 0.75f, 0.9375f},
        {Ease::Type::QuartOut, 0.5f, 0.9375f},
        {Ease::Type::QuintInOut, 0.25f, 0.015625f},
        {Ease::Type::SineInOut, 0.5f, 0.5f},
        {Ease::Type::CircOut, 0.5f, 0.8660254f},
        {Ease::Type::ExpoInOut, 0.25f, 0.015625f},
        {Ease::Type::BackIn, 0.5f, -0.375f},
        {Ease::Type::BackOut, 0.5f, 1.375f},
        {Ease::Type::BounceOut, 0.2f, 0.3025f},
        {Ease::Type::BounceInOut, 0.25f, 0.140625f},
        {Ease::Type::ElastinInOut, 0.5f, 0.5f},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(Ease::Interpolate(row.p, row.type), row.expected, 1e-5f)
            << engine::EnumToString(row.type) << " at " << row.p;
    }
    // Ties in with the BounceInOut row above: at 0.25 that curve is half of 1 - 0.71875, which is
    // 0.140625.
    EXPECT_FLOAT_EQ(Ease::BounceEaseOut(0.5f), 0.71875f);
}

// Names are matched literally and the numbers are fixed too, so renaming or reordering kinds
// changes what an authored string or stored number selects. ElastinInOut parses, ElasticInOut does
// not. Comparing the raw pointers shows that a kind always maps to one shared function object.
TEST(Ease, TheAuthoredSpellingsNameTheKinds) {
    EXPECT_EQ(engine::EnumParse<Ease::Type>("QuadOutIn"), Ease::Type::QuadOutIn);
    EXPECT_EQ(engine::EnumParse<Ease::Type>("ElastinInOut"), static_cast<Ease::Type>(24));
    EXPECT_EQ(engine::EnumParse<Ease::Type>("BounceInOut"), static_cast<Ease::Type>(30));
    EXPECT_EQ(engine::EnumParse<Ease::Type>("ElasticInOut"), std::nullopt);
    EXPECT_EQ(Ease::GetFunction(Ease::Type::BounceInOut).get(), Ease::GetFunction(static_cast<Ease::Type>(30)).get());
    EXPECT_NE(dynamic_cast<Ease::BounceInOutEasingFunction*>(Ease::GetFunction(Ease::Type::BounceInOut).get()),
              nullptr);
}

TEST(Ease, OutOfRangeKindFallsBackToLinear) {
    // One value below the range, the first one after BounceInOut (30), and one far outside.
    for (int value : {-1, 31, 1000}) {
        EXPECT_EQ(Ease::GetFunction(static_cast<Ease::Type>(value)).get(), Ease::GetFunction(Ease::Type::Linear).get());
    }
}

// Rejected input must leave the earlier easing in place: QuadIn at 0.5 is still 0.25.
// SetCurveEasing returns the case even when it refuses the curve, so call chains keep working.
TEST(Ease, CaseKeepsItsEasingWhenGivenACurveWithoutKeysOrNoFunction) {
    engine::TestWorld world;
    auto probe = std::make_shared<Vornay::testing::ProbeCase>();
    probe->SetEasing(Ease::Type::QuadIn);
    engine::LogCapture log;
    EXPECT_EQ(probe->SetCurveEasing(AnimationCurve{}), probe);
    EXPECT_TRUE(log.Contains("[Tween]: Curve easing without keys is ignored!"));
    probe->SetCustomEasing(nullptr);
    EXPECT_FLOAT_EQ(probe->Interpolate(0.5f), 0.25f);

    // The curve spans four seconds, so progress 0.5 is scaled to time 2, where a line from 0 to 2
    // has the value 1.
    probe->SetCurveEasing(AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 2.0f));
    EXPECT_FLOAT_EQ(probe->Interpolate(0.5f), 1.0f);  // the curve at time 2
}

// Gives each test its own settings. Entries have to be filled in before Ease::Initialise is called
// with them, and lookups come after that.
class CustomEasing : public ::testing::Test {
protected:
    engine::TestWorld world;  // its reset forgets the custom curves afterwards
    EasingSettings settings;
};

// The duplicate would give 2.5 at half-way, so 1.0 proves that the first entry won. Lookup by hash
// must agree with lookup by name.
TEST_F(CustomEasing, LookupByNameFindsTheFirstOfARepeatedName) {
    settings.customEasingFunctions = {
        Curve("BackOutLight", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f)),
        Curve("BackOutLight", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 5.0f)),
    };
    Ease::Initialise(&settings);
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("BackOutLight")->Interpolate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction(StringHash::Of("BackOutLight"))->Interpolate(0.5f), 1.0f);
}

TEST_F(CustomEasing, CurveIsStretchedOntoProgress) {
    settings.customEasingFunctions = {Curve("Long", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f))};
    Ease::Initialise(&settings);
    auto curve = Ease::GetCustomEasingFunction("Long");
    EXPECT_FLOAT_EQ(curve->TotalEasingTime(), 2.0f);
    EXPECT_FLOAT_EQ(curve->Interpolate(0.5f), 2.0f);  // the curve at time 1
    // Progress 1.25 means time 2.5, past the last key, where the curve holds its end value of 4.
    EXPECT_FLOAT_EQ(curve->Interpolate(1.25f), 4.0f);
}

TEST_F(CustomEasing, MissingNameLogsAndYieldsTheDefaultCurve) {
    Ease::Initialise(&settings);
    engine::LogCapture log;
    auto fallback = Ease::GetCustomEasingFunction("Wobble");
    EXPECT_TRUE(log.Contains("[Tween]: Custom easing Wobble is missing!"));
    EXPECT_EQ(fallback->Name(), "default");
    // A smooth S curve, 3p^2 - 2p^3, not the straight line.
    EXPECT_NEAR(fallback->Interpolate(0.25f), 0.15625f, 1e-5f);
    // The explicit integer type selects the lookup by hash. A hash cannot be turned back into a
    // name, so this log line has none.
    auto byHash = Ease::GetCustomEasingFunction(std::int32_t{12345});
    EXPECT_TRUE(log.Contains("[Tween]: Custom easing is missing!"));
    EXPECT_EQ(byHash->Name(), "default");
}

TEST_F(CustomEasing, WithoutSettingsEveryLookupYieldsTheDefault) {
    Ease::Initialise(nullptr);
    // Starts capturing after Initialise, so the single error counted below belongs to the lookup.
    engine::LogCapture log;
    EXPECT_EQ(Ease::GetCustomEasingFunction("BackOutLight")->Name(), "default");
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
}

// The empty entry is dropped while initialising, before the rule that the first of a repeated name
// wins, so it does not block the later one.
TEST_F(CustomEasing, CurveWithoutKeysIsSkippedWithALogLine) {
    settings.customEasingFunctions = {Curve("Empty", AnimationCurve{}),
                                      Curve("Empty", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f))};
    engine::LogCapture log;
    Ease::Initialise(&settings);
    EXPECT_TRUE(log.Contains("[Tween]: Custom easing Empty has no keys and is skipped!"));
    // The later entry with keys serves the name.
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("Empty")->Interpolate(0.5f), 0.5f);
}

// Goes through the same field reader as authored data. Progress 0.5 falls exactly on the middle
// key, so the expected 1.2 does not depend on the tangents.
TEST_F(CustomEasing, SettingsReadFromAuthoredContent) {
    const auto json = engine::Json::parse(R"({"customEasingFunctions": [
        {"name": "BackOutLight", "easingCurve": {"keys": [
            {"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
            {"time": 0.5, "value": 1.2, "inTangent": 0, "outTangent": 0},
            {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}}]})");
    engine::ReadContext ctx;
    ctx.file = "easing";
    engine::ReadFields(json, settings, ctx);
    Ease::Initialise(&settings);
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("BackOutLight")->Interpolate(0.5f), 1.2f);
}
