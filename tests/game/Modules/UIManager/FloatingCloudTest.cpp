/*
 * Checks how currency icons burst from a source, fly to a target and report their arrival. The
 * fixture registers one kind, and the tests spawn flights of it, let time run and look at the
 * target's children, the sounds, the callbacks and the list of active clouds. Registry and flights
 * are reached through static calls, so the fixture clears them when a test ends. A callback still
 * comes for a flight that is replaced, empty or of an unknown kind, but not for one stopped by
 * Clear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDistanceFieldText.h"
#include "game/Modules/UIManager/FloatingCloud.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;

namespace {

class FloatingCloudTest : public uifwtest::UiFrameworkWorld {
protected:
    // The kind is added to the list before Initialise, which registers what the list holds. The
    // icon is switched off because it serves as a template and is not meant to show itself.
    FloatingCloudTest() {
        canvas = MakeCanvas();
        source = MakeRect("Chest", canvas->transform(), {100, 100}, {-300, -300});
        target = MakeRect("Counter", canvas->transform(), {100, 100}, {300, 300});
        icon = engine::GameObject::CreateWith<engine::RectTransform>("Coin", nullptr);
        icon->AddComponent<engine::Image>();
        icon->SetActive(false);
        cloud.floatingCloudCases.push_back(Kind("coins", 100.0f));
        cloud.Initialise();
        // Flights run in real time, whatever the game's time scale.
        engine::Time::SetTimeScale(0.0f);
    }
    // Both the cloud registry and the time scale are global, so they are put back here or the next
    // test would inherit them.
    ~FloatingCloudTest() override {
        FloatingCloud::Clear();
        engine::Time::SetTimeScale(1.0f);
    }

    FloatingCloud::Data Kind(const std::string& name, float radius) {
        FloatingCloud::Data data;
        data.name = name;
        data.templateObject = icon;
        data.appearAudioClip = audio.appear;
        data.collectAudioClip = audio.collect;
        data.cloudRadius = radius;
        return data;
    }

    // Counts only active children, so an icon that is switched off but still parented to the
    // target is left out.
    [[nodiscard]] int IconsUnderTarget() const {
        int n = 0;
        for (engine::Transform* child : target->children()) n += child->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    uifwtest::UiAudio audio;
    FloatingCloud cloud;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* source = nullptr;
    engine::RectTransform* target = nullptr;
    engine::GameObject* icon = nullptr;
};

}  // namespace

TEST_F(FloatingCloudTest, IconsBurstFlyInAndPunchTheCounterWithRisingPitch) {
    int hits = 0;
    // The callback belongs to the whole flight: twenty icons bring one hit, not twenty.
    FloatingCloud::SpawnCurrency("coins", source, target, 20, "", [&] { ++hits; });
    // The icons are there as soon as the call returns, before a frame has run.
    EXPECT_EQ(IconsUnderTarget(), 20);
    EXPECT_EQ(uifwtest::UiAudio::Pitches("appear"), std::vector<float>{1.0f});
    ASSERT_EQ(FloatingCloud::ActiveClouds().size(), 1u);
    // Each icon starts transparent at the source, its parent's pivot away from its place.
    const engine::Transform* first = target->GetChild(0);
    EXPECT_NEAR(first->position().x, source->position().x, 1e-3f);
    EXPECT_FLOAT_EQ(first->gameObject()->GetComponent<engine::Image>()->color().a, 0.0f);

    // No icon lands before 0.6 s of burst, 0.1 s of hanging and 0.5 s of flight (less the frames
    // in which the chained tweens start).
    RunFor(1.0f);
    // The earliest landing is at about 0.6 + 0.1 + 0.5 = 1.2 s, so one second in there can be no
    // hit yet.
    EXPECT_EQ(hits, 0);
    RunFor(1.0f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(IconsUnderTarget(), 0);
    EXPECT_TRUE(FloatingCloud::ActiveClouds().empty());
    // The punch scales the counter, so its scale must be back at 1 once the flight is over.
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);

    // Landings inside a young punch are silent; every sounded one is a step higher than the last.
    const std::vector<float> pitches = uifwtest::UiAudio::Pitches("collect");
    ASSERT_FALSE(pitches.empty());
    EXPECT_LT(pitches.size(), 20u);
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        // The first sounded landing plays at 0.9, the second at 0.91, the third at 0.92. Silent
        // landings do not use up a step.
        EXPECT_NEAR(pitches[i], 0.9f + 0.01f * static_cast<float>(i), 1e-4f) << i;
    }
}

TEST_F(FloatingCloudTest, AFlightWithNothingToFlyStillReportsItsHit) {
    int hits = 0;
    // With no icons there is no landing to wait for, so the hit comes inside the call. The appear
    // sound plays all the same.
    FloatingCloud::SpawnCurrency("coins", source, target, 0, "", [&] { ++hits; });
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(FloatingCloud::ActiveClouds().empty());
    EXPECT_EQ(uifwtest::UiAudio::Pitches("appear").size(), 1u);

    engine::LogCapture log;
    const std::int32_t unknown = FloatingCloud::StringToHash("gems");
    // The hash overload is used with a kind that was never registered. It logs and still reports
    // the hit, so a caller that waits for the callback is not left hanging.
    FloatingCloud::SpawnCurrency(unknown, source, target, 5, "", [&] { ++hits; });
    EXPECT_EQ(hits, 2);
    EXPECT_TRUE(log.Contains(engine::Format("Cloud with hash {0} isn't registered!", unknown)));
    EXPECT_EQ(IconsUnderTarget(), 0);
}

TEST_F(FloatingCloudTest, ANewFlightOfAKindStopsTheEarlierOne) {
    std::vector<std::string> hits;
    FloatingCloud::SpawnCurrency("coins", source, target, 5, "", [&] { hits.push_back("first"); });
    // A quarter second in, the first flight is still bursting, so its hit below cannot come from a
    // landing.
    RunFor(0.25f);
    FloatingCloud::SpawnCurrency("coins", source, target, 3, "", [&] { hits.push_back("second"); });
    // The earlier flight's coins are reported, not lost.
    EXPECT_EQ(hits, std::vector<std::string>{"first"});
    EXPECT_EQ(FloatingCloud::ActiveClouds().size(), 1u);
    // Only the new three are active under the target: the five of the stopped flight have been
    // taken away already.
    EXPECT_EQ(IconsUnderTarget(), 3);
    RunFor(2.0f);
    // The first callback has not run a second time, although the time for its own landings has
    // passed.
    EXPECT_EQ(hits, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(FloatingCloud::ActiveClouds().empty());
}

TEST_F(FloatingCloudTest, RegistryKeepsTheFirstOfAName) {
    engine::LogCapture log;
    // The constructor has registered this name with a radius of 100. The second registration is
    // logged and dropped, so 500 must not show up.
    FloatingCloud::RegisterCase(Kind("coins", 500.0f));
    EXPECT_EQ(log.Count("Cloud coins already registered!"), 1);
    EXPECT_FLOAT_EQ(FloatingCloud::GetCase(FloatingCloud::StringToHash("coins"))->cloudRadius, 100.0f);

    // A kind described in code, with its icon built from a sprite.
    engine::Texture2D* texture = engine::Texture2D::Create(8, 8);
    engine::Sprite* sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
    FloatingCloud::RegisterCase(FloatingCloudSettings("gems", sprite, {64.0f, 32.0f}).SetRadius(50.0f));
    const FloatingCloud::Data* gems = FloatingCloud::GetCase(FloatingCloud::StringToHash("gems"));
    ASSERT_NE(gems, nullptr);
    EXPECT_FLOAT_EQ(gems->cloudRadius, 50.0f);
    // This kind was given a sprite and a size but no object, so the template checked here was
    // built during registration.
    engine::GameObject* built = gems->templateObject.Get();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), "gems");
    EXPECT_TRUE(built->hiddenFromListings());
    EXPECT_EQ(built->GetComponent<engine::Image>()->sprite(), sprite);
    EXPECT_EQ(static_cast<engine::RectTransform*>(built->transform())->sizeDelta(), engine::Vector2(64.0f, 32.0f));
    EXPECT_EQ(gems->pool->name, "FloatingCloud_gems");
}

TEST_F(FloatingCloudTest, TheSharedLabelPopsUpOverTheTargetAndGoes) {
    engine::GameObject* labelObject = engine::GameObject::CreateWith<engine::RectTransform>("Label", canvas->transform());
    auto* label = labelObject->AddComponent<engine::UIDistanceFieldText>();
    labelObject->SetActive(false);
    cloud.floatingText = label;
    // Gives the target another child, so that the label's last place among the siblings below says
    // something.
    MakeRect("Later sibling", target);

    // An empty text leaves the label alone, though the icon still flies.
    FloatingCloud::SpawnCurrency("coins", source, target, 1, "", nullptr);
    EXPECT_FALSE(labelObject->activeSelf());

    FloatingCloud::SpawnCurrency("coins", source, target, 1, "+5", nullptr);
    EXPECT_TRUE(labelObject->activeSelf());
    EXPECT_EQ(label->text(), "+5");
    EXPECT_EQ(label->transform()->parent(), target);
    EXPECT_EQ(label->transform()->GetSiblingIndex(), target->childCount() - 1);
    EXPECT_NEAR(label->transform()->position().x, source->position().x, 1e-3f);
    RunFor(0.875f);
    EXPECT_FALSE(labelObject->activeSelf());

    // At a given place, with a font size and a slower fade; an empty text shows nothing.
    FloatingCloud::FloatingText("", target, {1, 2, 0}, 40);
    EXPECT_FALSE(labelObject->activeSelf());
    FloatingCloud::FloatingText("Max!", target, {1, 2, 0}, 40);
    EXPECT_FLOAT_EQ(label->fontSize(), 40.0f);
    // The label is still up after 1.25 s and gone after 1.625 s, whereas the one spawned with the
    // flight was gone within 0.875 s.
    RunFor(1.25f);
    EXPECT_TRUE(labelObject->activeSelf());
    RunFor(0.375f);
    EXPECT_FALSE(labelObject->activeSelf());
}

TEST_F(FloatingCloudTest, ClearStopsFlightsAndEmptiesTheRegistry) {
    int hits = 0;
    FloatingCloud::SpawnCurrency("coins", source, target, 4, "", [&] { ++hits; });
    // Clear differs from replacing a flight: the callback is dropped, so hits stays 0 even after
    // the time a flight needs.
    FloatingCloud::Clear();
    EXPECT_TRUE(FloatingCloud::ActiveClouds().empty());
    EXPECT_EQ(FloatingCloud::GetCase(FloatingCloud::StringToHash("coins")), nullptr);
    RunFor(2.0f);
    EXPECT_EQ(hits, 0);
    // The icons went with their pool.
    EXPECT_EQ(target->childCount(), 0);
}
