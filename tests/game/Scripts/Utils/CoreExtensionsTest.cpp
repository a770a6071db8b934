#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/Scripts/Utils/Bezier.h"
#include "game/Scripts/Utils/CoreExtensions.h"
#include "game/Scripts/Utils/DelayedObjectDisabler.h"
#include "game/Scripts/Utils/EnumUtils.h"
#include "game/Scripts/Utils/IOUtils.h"
#include "game/Scripts/Utils/TimeUtils.h"
#include "game/Scripts/Utils/ToggleType.h"

using namespace Vornay;
using engine::Vector3;

namespace {
ENGINE_ENUM(Fruit, Apple = 0, Pear = 3, Plum = 4)
}

TEST(CoreExtensionsTest, RandomPositionAroundObjectKeepsDistanceAndHeight) {
    engine::Random::InitState(5);
    const Vector3 p(3, 7, -2);
    for (int i = 0; i < 100; ++i) {
        const Vector3 q = CoreExtensions::GetRandomPositionAroundObject(p, 1.0f, 1.0f);
        EXPECT_FLOAT_EQ(q.y, 7.0f);
        EXPECT_NEAR(std::hypot(q.x - p.x, q.z - p.z), 1.0f, 1e-5f);
    }
}

TEST(CoreExtensionsTest, ToEnumParsesNamesAndFallsBack) {
    EXPECT_EQ(CoreExtensions::ToEnum("Pear", false, Fruit::Apple), Fruit::Pear);
    EXPECT_EQ(CoreExtensions::ToEnum("plum", true, Fruit::Apple), Fruit::Plum);
    EXPECT_EQ(CoreExtensions::ToEnum("plum", false, Fruit::Apple), Fruit::Apple);
    EXPECT_EQ(CoreExtensions::ToEnum("", false, Fruit::Pear), Fruit::Pear);
    EXPECT_EQ(CoreExtensions::ToEnum("3", false, Fruit::Apple), Fruit::Pear);
    try {
        CoreExtensions::ToEnum<int>("1", false, 0);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "T must be an enumerated type");
    }
    EXPECT_TRUE(EnumUtils::IsEnumValid(Fruit::Plum));
    EXPECT_FALSE(EnumUtils::IsEnumValid(static_cast<Fruit>(2)));
    EXPECT_EQ(EnumUtils::GetDefaultEnum<Fruit>(), Fruit::Apple);
}

TEST(CoreExtensionsTest, StringsColoursAndCollections) {
    EXPECT_EQ(CoreExtensions::AddSpaces("MainMenuPage"), "Main Menu Page");
    EXPECT_EQ(CoreExtensions::AddSpaces("a B"), "a B");
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("Gun [Rifle] x"), "Rifle");
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("none"), "");
    EXPECT_EQ(CoreExtensions::ToHex(engine::Color(1.0f, 0.0f, 0.5f, 1.0f)), "#FF0080");
    std::vector<int> v{1, 2, 3};
    EXPECT_TRUE(CoreExtensions::IsInRange(v, 2));
    EXPECT_FALSE(CoreExtensions::IsInRange(v, 3));
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    auto ids = CoreExtensions::GetUniqueRandomObjectIDs(10, 4);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(ids.size(), 4u);
}

TEST(CoreExtensionsTest, TransformResets) {
    engine::TestWorld world;
    auto* parent = world.Create("p");
    parent->transform()->SetPosition(Vector3(5, 0, 0));
    auto* child = world.Create("c", parent->transform());
    child->transform()->SetLocalPosition(Vector3(1, 1, 1));
    CoreExtensions::ResetGlobal(child->transform());
    EXPECT_EQ(child->transform()->position(), Vector3::zero);
    CoreExtensions::ResetLocal(child->transform());
    EXPECT_EQ(child->transform()->position(), Vector3(5, 0, 0));
}

TEST(BezierTest, EndsAndCollinearLength) {
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(3, 0, 0);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, -1.0f), a);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 2.0f), d);
    EXPECT_FLOAT_EQ(Bezier::AproximateLength(a, b, c, d), 3.0f);
    EXPECT_FLOAT_EQ(Bezier::EvaluateQuadratic(a, Vector3(1, 2, 0), c, 0.5f).y, 1.0f);
}

TEST(TimeUtilsTest, UnixTimesCountInUtcWhateverTheZone) {
    engine::TestWorld world;
    // 2026-12-27 10:30:15 UTC, local offset +2 h.
    engine::Clock::SetUtcNowTicks(engine::DateTime(2026, 12, 27, 10, 30, 15).Ticks());
    engine::Clock::SetLocalOffsetSeconds(2 * 3600);
    const double now = TimeUtils::GetCurrentUnixTimestamp();
    EXPECT_DOUBLE_EQ(now, 1798367415.0);
    EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentUnixTimestampWithExtraTime(1, 1, 0, 0, 5) - now, 8 * 86400.0 + 5);
    EXPECT_DOUBLE_EQ(now - TimeUtils::GetCurrentDayUnixTimestamp(), 10 * 3600 + 30 * 60 + 15);
    EXPECT_EQ(TimeUtils::GetDateTimeFromUnixTime(now).ToString(TimeUtils::FORMAT_FULL), "27/12/2026 10:30:15");
    EXPECT_EQ(TimeUtils::GetCurrentDateString("HH:mm"), "12:30");
    engine::Clock::SetLocalOffsetSeconds(-5 * 3600);
    EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentUnixTimestamp(), now);
}

TEST(ToggleTypeTest, HandleReplacesOnlyWhenEnabled) {
    EXPECT_EQ(IntToggle(false, 9).Handle(3), 3);
    EXPECT_EQ(IntToggle(true, 9).Handle(3), 9);
}

TEST(IOUtilsTest, CreatesEachMissingFolder) {
    const auto base = std::filesystem::temp_directory_path() / "ioutils_test";
    std::filesystem::remove_all(base);
    EXPECT_TRUE(IOUtils::CreatePath((base / "a/b/c").string()));
    EXPECT_TRUE(std::filesystem::is_directory(base / "a/b/c"));
    std::filesystem::remove_all(base);
}

TEST(DelayedObjectDisablerTest, DeactivatesAfterDelayEachTimeItIsEnabled) {
    engine::TestWorld world;
    auto* go = world.Create("fx");
    go->SetActive(false);
    go->AddComponent<DelayedObjectDisabler>()->delay = 0.5f;
    go->SetActive(true);
    world.RunFor(0.4f);
    EXPECT_TRUE(go->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(go->activeSelf());
    go->SetActive(true);
    world.RunFor(0.6f);
    EXPECT_FALSE(go->activeSelf());
}
