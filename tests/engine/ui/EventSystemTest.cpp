/*
 * Sends simulated taps and drags through the event system and counts which buttons or triggers
 * respond. The fixture supplies a world, a screen, an event system and a base canvas, and each
 * test adds elements at known places around the screen centre at (500, 500). A pointer goes to the
 * top-most graphic that accepts it, so the tests stack elements and vary sorting, groups, masks
 * and transparency to change the winner. Helpers such as Tap and Press take the world as well as a
 * screen position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

class EventSystemTest : public ::testing::Test {
protected:
    // Members are built in this order, so the world and the screen exist before the event system
    // and canvas are created in them. Each test gets a fresh set.
    TestWorld world;
    Screen1000 screen;
    EventSystem* events = MakeEventSystem();
    Canvas* canvas = MakeCanvas();
};

}  // namespace

TEST_F(EventSystemTest, ClickReachesOnlyTheTopMostRaycastTarget) {
    CountingButton below, above;
    // Below covers x from 400 to 600 and Above from 450 to 650. Above is created later, so it lies
    // on top where they overlap, as at 520.
    MakeButton(below, "Below", canvas->transform(), Centred({200, 200}));
    MakeButton(above, "Above", canvas->transform(), Centred({200, 200}, {50, 0}));
    Tap(world, {520, 500});
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(below.clicks, 0);
    // Outside the upper one only the lower one is there.
    Tap(world, {420, 500});
    EXPECT_EQ(below.clicks, 1);
    // A graphic that is no raycast target lets the pointer through.
    above.image->SetRaycastTarget(false);
    Tap(world, {520, 500});
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(below.clicks, 2);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrPassPointersAndDisableInteraction) {
    struct Case {
        const char* name;
        bool blocksRaycasts;
        bool coverInteractable;
        int expectedClicks;
    };
    // The cover is a sibling of the button, not its parent. Its interactable flag therefore has no
    // effect on the button, and only blocksRaycasts decides.
    const Case cases[] = {
        {"a blocking cover takes the click", true, true, 0},
        {"a non-interactable cover still blocks", true, false, 0},
        {"a cover that does not block lets it through", false, true, 1},
    };
    for (const Case& c : cases) {
        CountingButton button;
        MakeButton(button, "Button", canvas->transform(), Centred({200, 200}));
        // Created after the button and as large as the screen, so it lies over the button wherever
        // the tap lands.
        RectTransform* cover = MakeRect("Cover", canvas->transform(), Centred({1000, 1000}));
        cover->gameObject()->AddComponent<Image>();
        auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
        group->SetBlocksRaycasts(c.blocksRaycasts);
        group->SetInteractable(c.coverInteractable);
        Tap(world, {500, 500});
        EXPECT_EQ(button.clicks, c.expectedClicks) << c.name;
        // Both objects go and a frame runs, so that this cover cannot take the next case's tap.
        Object::Destroy(cover->gameObject());
        Object::Destroy(button.button->gameObject());
        world.Frame();
    }

    // A group above the button that is not interactable: hit, shown disabled, never clicked.
    RectTransform* panel = MakeRect("Panel", canvas->transform(), Centred({400, 400}));
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    CountingButton inside;
    MakeButton(inside, "Inside", panel, Centred({200, 200}));
    ColorBlock colors;
    // With no fade time the tint changes at once, so the colour can be compared without running
    // frames.
    colors.fadeDuration = 0.0f;
    inside.button->SetColors(colors);
    group->SetInteractable(false);
    EXPECT_FALSE(inside.button->IsInteractable());
    // The colour must follow the parent group's change directly, as no frame has run since.
    EXPECT_EQ(inside.image->canvasRenderer().GetColor(), colors.disabledColor);
    Tap(world, {500, 500});
    EXPECT_EQ(inside.clicks, 0);
    group->SetInteractable(true);
    EXPECT_EQ(inside.image->canvasRenderer().GetColor(), colors.normalColor);
    Tap(world, {500, 500});
    EXPECT_EQ(inside.clicks, 1);
}

TEST_F(EventSystemTest, PressOnOneAndReleaseOnAnotherClicksNothing) {
    CountingButton left, right;
    // Left covers x from 200 to 400 and Right from 600 to 800, so the move to 700 leaves one and
    // enters the other.
    MakeButton(left, "Left", canvas->transform(), Centred({200, 200}, {-200, 0}));
    MakeButton(right, "Right", canvas->transform(), Centred({200, 200}, {200, 0}));
    ColorBlock colors;
    colors.fadeDuration = 0.0f;
    left.button->SetColors(colors);

    Press(world, {300, 500});
    EXPECT_EQ(left.image->canvasRenderer().GetColor(), colors.pressedColor);
    EXPECT_TRUE(events->IsPointerOverGameObject());
    MoveTo(world, {700, 500});
    // The release is over Right, but a click needs press and release on the same object.
    Release(world);
    EXPECT_EQ(left.clicks, 0);
    EXPECT_EQ(right.clicks, 0);
    // The press target got its release: no longer shown pressed, and the finger is gone.
    EXPECT_EQ(left.image->canvasRenderer().GetColor(), colors.normalColor);
    EXPECT_FALSE(events->IsPointerOverGameObject());

    // Moving away and back before release still clicks.
    Press(world, {300, 500});
    MoveTo(world, {700, 500});
    // The release point differs from the press point but is still on Left; the shared target
    // counts, not the exact position.
    MoveTo(world, {310, 520});
    Release(world);
    // This is the first click counted, as the earlier press on Left added none.
    EXPECT_EQ(left.clicks, 1);
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasTakesTheClick) {
    Canvas* top = MakeCanvas("Top", 3);
    CountingButton onTop, onBase;
    // Both buttons cover the same area, so only the canvas sorting order, 3 against the base
    // canvas, can decide.
    MakeButton(onBase, "OnBase", canvas->transform(), Centred({200, 200}));
    MakeButton(onTop, "OnTop", top->transform(), Centred({200, 200}));
    Tap(world, {500, 500});
    EXPECT_EQ(onTop.clicks, 1);
    EXPECT_EQ(onBase.clicks, 0);
    // A nested canvas that sorts above both wins with its own raycaster.
    RectTransform* popup = MakeRect("Popup", canvas->transform(), Centred({300, 300}));
    auto* popupCanvas = popup->gameObject()->AddComponent<Canvas>();
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSortingOrder(10);
    // The nested canvas sorts separately, so its button is hit through a raycaster on the same
    // object.
    popup->gameObject()->AddComponent<GraphicRaycaster>();
    CountingButton onPopup;
    MakeButton(onPopup, "OnPopup", popup, Centred({100, 100}));
    Tap(world, {500, 500});
    EXPECT_EQ(onPopup.clicks, 1);
    EXPECT_EQ(onTop.clicks, 1);
    // Switched off, its canvas neither draws nor takes pointers.
    popupCanvas->SetEnabled(false);
    // The popup's objects are still active and in place. The tap reaches the canvas with order 3,
    // which lies next below.
    Tap(world, {500, 500});
    EXPECT_EQ(onTop.clicks, 2);
}

TEST_F(EventSystemTest, EventTriggerRunsItsEntriesInOrder) {
    RectTransform* rt = MakeRect("Zone", canvas->transform(), Centred({200, 200}));
    rt->gameObject()->AddComponent<Image>();
    auto* trigger = rt->gameObject()->AddComponent<EventTrigger>();
    // The listeners capture this by reference, so it has to outlive the taps.
    std::vector<std::string> calls;
    trigger->AddTrigger(EventTriggerType::PointerClick).callback.AddListener([&](PointerEventData& e) {
        calls.push_back("click " + std::to_string(e.clickCount) + " at " + std::to_string(static_cast<int>(e.position.x)));
    });
    trigger->AddTrigger(EventTriggerType::PointerDown).callback.AddListener([&](PointerEventData& e) {
        calls.push_back("down");
    });
    trigger->AddTrigger(EventTriggerType::PointerUp).callback.AddListener([&](PointerEventData&) { calls.push_back("up"); });
    Tap(world, {450, 500});
    Tap(world, {450, 500});
    // The calls follow the pointer's own sequence of down, up, click, although the click entry was
    // added first. The second tap reports a count of 1 again.
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click 1 at 450", "down", "up", "click 1 at 450"}));
}

TEST_F(EventSystemTest, AlphaThresholdLetsTransparentPixelsThrough) {
    CountingButton below, shaped;
    MakeButton(below, "Below", canvas->transform(), Centred({200, 200}));
    MakeButton(shaped, "Shaped", canvas->transform(), Centred({200, 200}));
    // Left half transparent, right half opaque.
    Texture2D* texture = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        // Columns 0 and 1 are transparent, 2 and 3 opaque. Stretched over 200 pixels, each column
        // is 50 wide.
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color{1, 1, 1, x < 2 ? 0.0f : 1.0f});
    }
    texture->Apply();
    shaped.image->SetSprite(Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}));
    shaped.image->SetAlphaHitTestMinimumThreshold(0.5f);
    // 430 is 30 pixels in and falls in column 0, whose alpha 0 is under the threshold, so Below
    // gets it. 570 falls in column 3 and stays with Shaped.
    Tap(world, {430, 500});
    Tap(world, {570, 500});
    EXPECT_EQ(below.clicks, 1);
    EXPECT_EQ(shaped.clicks, 1);

    // Without readable pixels every point hits, with an error naming the cause.
    texture->Apply(false, true);
    // The capture starts before the tap because the error is logged during the hit test.
    LogCapture log;
    // The same point went through to Below earlier; now it counts for Shaped.
    Tap(world, {430, 500});
    EXPECT_EQ(shaped.clicks, 2);
    EXPECT_TRUE(log.ContainsSubstring("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite "
                                      "texture cannot be read. "));
    EXPECT_TRUE(log.ContainsSubstring(" Also make sure to disable sprite packing for this sprite."));
}

TEST_F(EventSystemTest, MaskedPartsOfAButtonCannotBePressed) {
    RectTransform* viewport = MakeRect("Viewport", canvas->transform(), Centred({200, 200}));
    viewport->gameObject()->AddComponent<RectMask2D>();
    CountingButton half, hidden;
    // The viewport shows x from 400 to 600. Half spans 500 to 700, so it can be hit at 550 but not
    // at 650. Hidden spans 750 to 850 and lies wholly outside, so the tap at 800 finds nothing.
    MakeButton(half, "Half", viewport, Centred({200, 100}, {100, 0}));
    MakeButton(hidden, "Hidden", viewport, Centred({100, 100}, {300, 0}));
    Tap(world, {550, 500});
    Tap(world, {650, 500});
    Tap(world, {800, 500});
    EXPECT_EQ(half.clicks, 1);
    EXPECT_EQ(hidden.clicks, 0);
}
