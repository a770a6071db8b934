/*
 * Checks floating texts that are spawned by style name or hash, grow in, drift by an offset and
 * return to a pool. The fixture makes two inactive style objects and lists them in a controller,
 * but leaves the call to Inititalise to each test, so that the list can still be changed first.
 * After that call the static spawn methods hand out copies of the styles, and running the world
 * forward moves them through their life.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/WorldDistanceFieldText.h"
#include "game/ExtraComponents/FloatingText/FloatingTextBehaviour.h"
#include "game/ExtraComponents/FloatingText/FloatingTextController.h"
#include "game/Scripts/Utils/StringHash.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;
using engine::Vector3;

namespace {

class FloatingTextTest : public uifwtest::UiFrameworkWorld {
protected:
    FloatingTextTest() {
        // The two offsets differ on purpose, so the offset of a spawned text tells which style it
        // came from.
        hit = MakeStyle("Hit Text", {0.0f, 2.0f, 0.0f});
        stars = MakeStyle("Stars Text", {1.0f, 0.0f, 0.0f});
        engine::GameObject* go = world.Create("Floating Texts");
        controller = go->AddComponent<FloatingTextController>();
        controller->floatingTextCases = {{"Hit", hit, nullptr}, {"Stars", stars, nullptr}};
    }

    // Makes a style template. It is inactive, so the template itself does not appear or run;
    // spawned copies take over its settings: 1 s of life, with the first 0.25 s spent scaling in.
    FloatingTextBehaviour* MakeStyle(const std::string& name, Vector3 offset) {
        engine::GameObject* go = world.Create(name);
        go->SetActive(false);
        auto* label = go->AddComponent<engine::WorldDistanceFieldText>();
        auto* behaviour = go->AddComponent<FloatingTextBehaviour>();
        behaviour->floatingText = label;
        behaviour->offset = offset;
        behaviour->time = 1.0f;
        behaviour->scaleTime = 0.25f;
        return behaviour;
    }

    FloatingTextBehaviour* hit = nullptr;
    FloatingTextBehaviour* stars = nullptr;
    FloatingTextController* controller = nullptr;
};

}  // namespace

TEST_F(FloatingTextTest, ASpawnedTextScalesInDriftsAndGoesBackToItsPool) {
    controller->Inititalise();
    auto* spawned = FloatingTextController::SpawnFloatingText("Hit", "12", {1, 2, 3}, engine::Quaternion::identity, 2.0f);
    ASSERT_NE(spawned, nullptr);
    auto* text = dynamic_cast<FloatingTextBehaviour*>(spawned);
    ASSERT_NE(text, nullptr);
    // The style object must stay untouched as the source for further copies.
    EXPECT_NE(text->gameObject(), hit->gameObject());
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->floatingText->text(), "12");
    // Growth begins at zero, and the requested scale of 2 is reached after scaleTime.
    EXPECT_EQ(text->transform()->localScale(), Vector3::zero);

    RunFor(0.25f);
    EXPECT_NEAR(text->transform()->localScale().x, 2.0f, 1e-4f);
    RunFor(0.25f);
    // Half of the 1 s life has passed, so half of the offset is covered: 2 + 0.5 * 2 = 3.
    EXPECT_NEAR(text->transform()->position().y, 3.0f, 1e-3f);
    // Game time: a paused game freezes it.
    engine::Time::SetTimeScale(0.0f);
    RunFor(2.0f);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    engine::Time::SetTimeScale(1.0f);
    // Together with the first 0.5 s this makes 1.0625 s, just past the life of 1 s. The text has
    // then covered its full offset, from y = 2 to y = 4, and has been switched off.
    RunFor(0.5625f);
    EXPECT_EQ(text->transform()->position(), Vector3(1, 4, 3));
    EXPECT_FALSE(text->gameObject()->activeSelf());

    // The same object serves the next one.
    EXPECT_EQ(FloatingTextController::SpawnFloatingText(StringHash::Of("Hit"), "7", {}, engine::Quaternion::identity,
                                                        1.0f),
              spawned);
}

TEST_F(FloatingTextTest, PoolsGrowAndUnloadReturnsEveryText) {
    controller->Inititalise();
    const auto hash = FloatingTextController::GetHash("Stars");
    EXPECT_EQ(hash, StringHash::Of("Stars"));
    // The first text is still in use when the second is requested, so the pool has to supply
    // another object.
    auto* a = FloatingTextController::SpawnFloatingText(hash, "+1", {}, engine::Quaternion::identity, 1.0f);
    auto* b = FloatingTextController::SpawnFloatingText(hash, "+2", {}, engine::Quaternion::identity, 1.0f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Neither text has lived out its second; Unload takes them back early.
    FloatingTextController::Unload();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());

    // With the scene's controller gone its styles go too.
    engine::Object::Destroy(controller->gameObject());
    // The frame lets the destruction complete. The hash is still a valid number, but no style
    // answers to it any more, so the spawn returns null.
    Frame();
    EXPECT_EQ(FloatingTextController::Instance(), nullptr);
    EXPECT_EQ(FloatingTextController::SpawnFloatingText(hash, "+3", {}, engine::Quaternion::identity, 1.0f), nullptr);
}

TEST_F(FloatingTextTest, UnknownStylesGiveNothingAndDuplicatesKeepTheFirst) {
    // A second entry under a name already in the list, added before registration. The capture has
    // to exist before Inititalise, which is when the duplicate is reported.
    controller->floatingTextCases.push_back({"Hit", stars, nullptr});
    engine::LogCapture log;
    controller->Inititalise();
    EXPECT_TRUE(log.Contains("Floating text Hit already registered!"));
    auto* spawned = FloatingTextController::SpawnFloatingText("Hit", "1", {}, engine::Quaternion::identity, 1.0f);
    ASSERT_NE(spawned, nullptr);
    // The offset is that of the first entry; the stars style would have given (1, 0, 0).
    EXPECT_EQ(dynamic_cast<FloatingTextBehaviour*>(spawned)->offset, Vector3(0.0f, 2.0f, 0.0f));

    // The count is taken just before the unknown name, to show that such a request returns null
    // without logging anything.
    const int lines = static_cast<int>(log.Lines().size());
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("PlayerHit", "1", {}, engine::Quaternion::identity, 1.0f),
              nullptr);
    EXPECT_EQ(static_cast<int>(log.Lines().size()), lines);
}
