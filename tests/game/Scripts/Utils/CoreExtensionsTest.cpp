/*
 * Checks the general helpers: enum parsing, strings, collections, maps, transforms, curves, UTC
 * time, folders and delayed deactivation. Most tests call a static helper on small literal data
 * and compare the result directly. Those that need objects or a clock create a TestWorld first,
 * and frame-driven behaviour is reached by running that world forward. The Fruit, Crate and Shelf
 * types serve as sample data, chiefly for the enum and object dump tests.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
// The gap between 0 and 3 is deliberate test data: 2 lies inside the range but names no member, so
// a plain range check would not be enough to validate a value.
ENGINE_ENUM(Fruit, Apple = 0, Pear = 3, Plum = 4)

struct Crate {
    int apples = 3;
    // Stays empty, so the dump has to write NULL for it.
    std::optional<std::string> label;
    template <class V>
    void Fields(V& v) {
        // The visitor gets each name with a reference to its field; the dump lists fields in the
        // order of these calls.
        v("apples", apples);
        v("label", label);
    }
};
struct Shelf {
    std::string name = "top";
    Fruit fruit = Fruit::Pear;
    std::vector<float> weights{0.5f, 2.0f};
    Crate crate;
    bool full = true;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("fruit", fruit);
        v("weights", weights);
        v("crate", crate);
        v("full", full);
    }
};
}  // namespace

TEST(CoreExtensionsTest, RandomPositionAroundObjectKeepsDistanceAndHeight) {
    // A fixed seed keeps the hundred draws the same on each run.
    engine::Random::InitState(5);
    const Vector3 p(3, 7, -2);
    for (int i = 0; i < 100; ++i) {
        const Vector3 q = CoreExtensions::GetRandomPositionAroundObject(p, 1.0f, 1.0f);
        EXPECT_FLOAT_EQ(q.y, 7.0f);
        // Height is left out of the distance: the offset lies in the XZ plane, and with both
        // arguments at 1 its length has to be 1 whatever the angle.
        EXPECT_NEAR(std::hypot(q.x - p.x, q.z - p.z), 1.0f, 1e-5f);
    }
}

TEST(CoreExtensionsTest, ToEnumParsesNamesAndFallsBack) {
    EXPECT_EQ(CoreExtensions::ToEnum("Pear", false, Fruit::Apple), Fruit::Pear);
    // The flag makes matching ignore case; the same text without it, on the next line, yields the
    // fallback.
    EXPECT_EQ(CoreExtensions::ToEnum("plum", true, Fruit::Apple), Fruit::Plum);
    EXPECT_EQ(CoreExtensions::ToEnum("plum", false, Fruit::Apple), Fruit::Apple);
    EXPECT_EQ(CoreExtensions::ToEnum("", false, Fruit::Pear), Fruit::Pear);
    // Digits are read as the underlying value, so 3 gives Pear.
    EXPECT_EQ(CoreExtensions::ToEnum("3", false, Fruit::Apple), Fruit::Pear);
    try {
        CoreExtensions::ToEnum<int>("1", false, 0);
        // Reached only if the call failed to throw.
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
    // A capital that already follows a space gets no second one.
    EXPECT_EQ(CoreExtensions::AddSpaces("a B"), "a B");
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("Gun [Rifle] x"), "Rifle");
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("none"), "");
    // 0.5 * 255 = 127.5 rounds up to 128, hex 80; alpha is left out of the text.
    EXPECT_EQ(CoreExtensions::ToHex(engine::Color(1.0f, 0.0f, 0.5f, 1.0f)), "#FF0080");
    std::vector<int> v{1, 2, 3};
    // The second argument is an index, not an element: with three items 2 is the last valid one
    // and 3 is past the end.
    EXPECT_TRUE(CoreExtensions::IsInRange(v, 2));
    EXPECT_FALSE(CoreExtensions::IsInRange(v, 3));
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    auto ids = CoreExtensions::GetUniqueRandomObjectIDs(10, 4);
    // std::unique only finds equal neighbours, so the ids must be sorted first. It returns end()
    // when there was nothing to drop.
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
    // World position zero under a parent at x = 5 means a local x of -5; the local reset then puts
    // the child on its parent, at world x = 5.
    EXPECT_EQ(child->transform()->position(), Vector3::zero);
    CoreExtensions::ResetLocal(child->transform());
    EXPECT_EQ(child->transform()->position(), Vector3(5, 0, 0));
}

TEST(BezierTest, EndsAndCollinearLength) {
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(3, 0, 0);
    // The parameter is clamped to 0..1, so values outside give the end points rather than an
    // extrapolation.
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, -1.0f), a);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 2.0f), d);
    // Points on one line in order make the chord and the control polygon both 3 long, so the
    // approximation has no error here.
    EXPECT_FLOAT_EQ(Bezier::AproximateLength(a, b, c, d), 3.0f);
    // At 0.5 the middle point weighs 2 * 0.5 * 0.5 = 0.5, so its y of 2 gives 1.
    EXPECT_FLOAT_EQ(Bezier::EvaluateQuadratic(a, Vector3(1, 2, 0), c, 0.5f).y, 1.0f);
}

TEST(TimeUtilsTest, UnixTimesCountInUtcWhateverTheZone) {
    engine::TestWorld world;
    // 2026-12-27 10:30:15 UTC, local offset +2 h.
    engine::Clock::SetUtcNowTicks(engine::DateTime(2026, 12, 27, 10, 30, 15).Ticks());
    engine::Clock::SetLocalOffsetSeconds(2 * 3600);
    const double now = TimeUtils::GetCurrentUnixTimestamp();
    EXPECT_DOUBLE_EQ(now, 1798367415.0);
    // The arguments are weeks, days, hours, minutes and seconds: 7 + 1 = 8 days, plus 5 seconds.
    EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentUnixTimestampWithExtraTime(1, 1, 0, 0, 5) - now, 8 * 86400.0 + 5);
    // The day starts at UTC midnight; counting from local midnight would give 12:30:15 instead of
    // 10:30:15.
    EXPECT_DOUBLE_EQ(now - TimeUtils::GetCurrentDayUnixTimestamp(), 10 * 3600 + 30 * 60 + 15);
    EXPECT_EQ(TimeUtils::GetDateTimeFromUnixTime(now).ToString(TimeUtils::FORMAT_FULL), "27/12/2026 10:30:15");
    // Unlike the Unix helpers, the date string uses local time: 10:30 + 2 h.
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
    // Clears leftovers of an earlier run, so that all the levels really are missing.
    std::filesystem::remove_all(base);
    EXPECT_TRUE(IOUtils::CreatePath((base / "a/b/c").string()));
    EXPECT_TRUE(std::filesystem::is_directory(base / "a/b/c"));
    std::filesystem::remove_all(base);
}

TEST(DelayedObjectDisablerTest, DeactivatesAfterDelayEachTimeItIsEnabled) {
    engine::TestWorld world;
    auto* go = world.Create("fx");
    // Inactive while the component is added, so the delay is set before the first enable starts
    // the countdown.
    go->SetActive(false);
    go->AddComponent<DelayedObjectDisabler>()->delay = 0.5f;
    go->SetActive(true);
    world.RunFor(0.4f);
    EXPECT_TRUE(go->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(go->activeSelf());
    // Enabling again starts a fresh 0.5 s countdown, which the 0.6 s run outlasts.
    go->SetActive(true);
    world.RunFor(0.6f);
    EXPECT_FALSE(go->activeSelf());
}

TEST(CoreExtensionsTest, CollectionAndDictionaryHelpers) {
    std::vector<int> v{4, 1, 3, 1};
    EXPECT_EQ(CoreExtensions::Sum(v), 9);
    EXPECT_EQ(CoreExtensions::Sum(v, [](int x) { return x * 10; }), 90);
    EXPECT_TRUE(CoreExtensions::Has(v, 3));
    EXPECT_FALSE(CoreExtensions::Has(v, 7));
    // The value 1 occurs twice; the first position is returned.
    EXPECT_EQ(CoreExtensions::IndexOf(v, 1), 1);
    EXPECT_EQ(CoreExtensions::IndexOf(v, 7), -1);
    EXPECT_EQ(CoreExtensions::Filter(v, [](int x) { return x > 1; }), (std::vector<int>{4, 3}));
    // Find returns a pointer to the first match, or null when nothing matches, so dereference it
    // only if a match is certain.
    EXPECT_EQ(*CoreExtensions::Find(v, [](int x) { return x < 4; }), 1);
    EXPECT_EQ(CoreExtensions::Find(v, [](int x) { return x > 9; }), nullptr);
    EXPECT_EQ(CoreExtensions::Last(v), 1);
    EXPECT_EQ(CoreExtensions::Display(v), "4, 1, 3, 1");
    EXPECT_EQ(CoreExtensions::Display(std::vector<Fruit>{Fruit::Plum, Fruit::Apple}), "Plum, Apple");

    auto copy = CoreExtensions::MakeCopy(v);
    // Only the first 1 goes; the later one stays. The result tells whether anything was removed.
    EXPECT_TRUE(CoreExtensions::Remove(copy, 1));
    EXPECT_FALSE(CoreExtensions::Remove(copy, 7));
    EXPECT_EQ(copy, (std::vector<int>{4, 3, 1}));
    CoreExtensions::Sort(copy);
    EXPECT_EQ(copy, (std::vector<int>{1, 3, 4}));
    CoreExtensions::SortRevese(copy);
    EXPECT_EQ(copy, (std::vector<int>{4, 3, 1}));
    CoreExtensions::ForEach(copy, [](int& x) { ++x; });
    EXPECT_EQ(copy, (std::vector<int>{5, 4, 2}));
    // The source is unchanged after the removal, sorts and increments, so the copy shares no
    // elements with it.
    EXPECT_EQ(v, (std::vector<int>{4, 1, 3, 1}));

    std::map<std::string, int> counts;
    CoreExtensions::AddOrAdjust(counts, std::string("coins"), 5);
    // An existing key is added to, 5 + 2 = 7, while AddOrSet overwrites, leaving 4. Doubling
    // through the value reference then gives 14 and 8.
    CoreExtensions::AddOrAdjust(counts, std::string("coins"), 2);
    CoreExtensions::AddOrSet(counts, std::string("gems"), 1);
    CoreExtensions::AddOrSet(counts, std::string("gems"), 4);
    std::string keys;
    CoreExtensions::ForEachKey(counts, [&](const std::string& k) { keys += k + ";"; });
    CoreExtensions::ForEachValue(counts, [](int& value) { value *= 2; });
    // std::map iterates in key order, which is what fixes this text.
    EXPECT_EQ(keys, "coins;gems;");
    EXPECT_EQ(counts["coins"], 14);
    EXPECT_EQ(counts["gems"], 8);
}

TEST(CoreExtensionsTest, ObjectToStringDumpsFieldsToADepth) {
    Shelf shelf;
    EXPECT_EQ(CoreExtensions::ObjectToString(shelf, 2),
              "<b>Variables:</b>\nname: top\nfruit: Pear\nweights: [0.5, 2]\ncrate:\n    apples: 3\n    label: NULL"
              "\nfull: True");
    // Depth counts nested objects: at 1 the crate shrinks to dots, yet the list of weights is
    // still written out.
    EXPECT_EQ(CoreExtensions::ObjectToString(shelf, 1),
              "<b>Variables:</b>\nname: top\nfruit: Pear\nweights: [0.5, 2]\ncrate: ...\nfull: True");
}

TEST(CoreExtensionsTest, GraphicAlphaAndScreenToWorld) {
    engine::TestWorld world;
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Image", nullptr);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    CoreExtensions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));

    const engine::Vector2 centre(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    EXPECT_EQ(CoreExtensions::ToWorldPosition(centre, 10.0f), Vector3::zero);  // no camera
    auto* cameraObject = world.Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->SetPosition(Vector3(1, 2, 3));
    // The screen centre lies on the camera's axis, so x and y are the camera's own and z is 3 + 10
    // = 13.
    const Vector3 p = CoreExtensions::ToWorldPosition(centre, 10.0f);
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 13.0f, 1e-4f);
}
