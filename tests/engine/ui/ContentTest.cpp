/*
 * Loads an authored screen prefab, instantiates it and checks that its fields, references and
 * listeners arrive in working order. The world, screen size and fixture assets are set up before
 * loading, and a frame runs before any layout is read. A real tap then goes through the event
 * system to reach a method named in the prefab.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/TestWorld.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDistanceFieldText.h"
#include "UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

// Stands in for game code: the prefab's click listener calls Count on it, and the test reads the
// total.
class ClickCounter : public Behaviour {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};

// Registration lets the loader create the component and bind the listener to Count by name;
// without it the tap below would leave clicks at 0.
ENGINE_COMPONENT(ClickCounter);
ENGINE_METHOD(ClickCounter, Count);

}  // namespace

TEST(UiContentTest, AuthoredScreenLoadsWithTheOriginalFieldNamesAndWorks) {
    TestWorld world;
    Screen::SetSize(1000, 1000);
    FixtureAssets assets;
    GameObject* screenTemplate = Resources::LoadTemplate("prefabs/Screen");
    // Asserts rather than expects, since the steps that follow would dereference a null template.
    ASSERT_NE(screenTemplate, nullptr);
    MakeEventSystem();
    GameObject* screen = Instantiate(screenTemplate);
    ASSERT_NE(screen, nullptr);
    // Layout and scaling are settled by this frame, before sizes are read or the tap looks for a
    // target.
    world.Frame();

    auto* canvas = screen->GetComponent<Canvas>();
    EXPECT_EQ(canvas->sortingOrder(), 4);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);  // matched to the height: 1000 / 500

    Transform* play = screen->transform()->Find("Play");
    auto* image = play->gameObject()->GetComponent<Image>();
    EXPECT_EQ(image->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_EQ(image->color(), Color::red);
    // The button tints its own image, and its authored listener runs on a tap.
    Tap(world, {500, 500});
    EXPECT_EQ(screen->GetComponent<ClickCounter>()->clicks, 1);

    // The list: a fitted column of two rows inside a clamped scroll view.
    auto* scroll = screen->transform()->Find("List")->gameObject()->GetComponent<ScrollRect>();
    ASSERT_NE(scroll->content(), nullptr);
    EXPECT_EQ(scroll->content()->gameObject()->name(), "Rows");
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
    // Read from the top: padding 10, a row of 40, spacing 5, a row of 40 and padding 10, together
    // 105.
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 10 + 40 + 5 + 40 + 10);
    const auto* first = scroll->content()->GetChild(0)->gameObject()->GetComponent<Text>();
    const auto* second = scroll->content()->GetChild(1)->gameObject()->GetComponent<UIDistanceFieldText>();
    EXPECT_EQ(first->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(second->alignment(), TextAlignmentOptions::Center);
    // The second row's centre is 10 + 40 + 5 + 20 = 75 below the top, negative because y points
    // up.
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(second->transform())->anchoredPosition().y, -75.0f);
}
