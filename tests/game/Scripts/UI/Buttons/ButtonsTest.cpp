/*
 * Checks the UI buttons by feeding touches at screen positions: buttons that squash and click
 * after the release, a sliding toggle, a zone that closes on a tap, and buttons in the 3D world
 * that are picked by a ray. The canvas tests stop game time, so whatever still moves does so in
 * real time. Components are mostly added to an inactive object and switched on once their fields
 * are set, so they start with those settings. Screen point (500, 500) is the centre of the canvas,
 * and one canvas unit is one screen unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/Scripts/UI/Buttons/ClickZone.h"
#include "game/Scripts/UI/Buttons/RaycastGraphics.h"
#include "game/Scripts/UI/Buttons/SmartToggle.h"
#include "game/Scripts/UI/Buttons/UXButton.h"
#include "game/Scripts/UI/Buttons/UXButtonAnimator.h"
#include "game/Scripts/UI/Buttons/WorldSpaceButton.h"
#include "game/Scripts/UI/Buttons/WorldSpaceRaycaster.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;
using engine::Color;
using engine::Vector2;

namespace {

class ButtonsTest : public uifwtest::UiFrameworkWorld {
protected:
    ButtonsTest() {
        events = MakeEventSystem();
        canvas = MakeCanvas();
        // Squashes run in real time: they must work in a paused game.
        engine::Time::SetTimeScale(0.0f);
    }
    // The time scale is global, so leaving it at 0 would pause the tests that run afterwards.
    ~ButtonsTest() override { engine::Time::SetTimeScale(1.0f); }

    // The object is off while the button is added, so its graphic and colours are in place before
    // it is first enabled.
    template <class T>
    T* MakeButton(const std::string& name, Vector2 position) {
        engine::RectTransform* rect = MakeRect(name, canvas->transform(), {200, 100}, position);
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        rect->gameObject()->SetActive(false);
        auto* button = rect->gameObject()->AddComponent<T>();
        button->graphic = image;
        button->normalColor = Color::white;
        button->disabledColor = Color(0.5f, 0.5f, 0.5f, 0.25f);
        rect->gameObject()->SetActive(true);
        return button;
    }

    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(ButtonsTest, ATapSquashesTheButtonAndClicksAfterTheRelease) {
    auto* button = MakeButton<UXButton>("Play", {0, 0});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    engine::Transform* visual = button->graphic->transform();

    Press({500, 500});
    // After 0.125 s the squash has reached its full depth of 0.9; the click still waits for the
    // release.
    RunFor(0.125f);
    EXPECT_FLOAT_EQ(visual->localScale().x, 0.9f);
    EXPECT_EQ(clicks, 0);
    Release();
    RunFor(0.125f);
    EXPECT_FLOAT_EQ(visual->localScale().x, 1.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, AReleaseOverAnotherObjectCancelsThatClickOnly) {
    auto* button = MakeButton<UXButton>("Play", {0, 0});
    MakeButton<UXButton>("Neighbour", {0, 300});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Press({500, 500});
    // The neighbour lies 300 units higher and is 100 tall, so it covers 750 to 850 on the screen,
    // clear of the first button's 450 to 550.
    MoveTo({500, 800});
    Release();
    // The cancelled button still has to grow back to its full size, only without the click.
    RunFor(0.125f);
    EXPECT_TRUE(button->IsClickCanceled());
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(button->graphic->transform()->localScale().x, 1.0f);

    // The next press decides for itself.
    Tap({500, 500});
    RunFor(0.125f);
    EXPECT_FALSE(button->IsClickCanceled());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, APressReleasedAtOnceNeverRunsBothSquashesTogether) {
    auto* button = MakeButton<UXButton>("Play", {0, 0});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    engine::Transform* visual = button->graphic->transform();
    // Frames of 0.01 s let the release arrive while the squash is under way, with the scale still
    // above 0.9.
    engine::InputFeeder::BeginTouch(1, {500, 500});
    Frame(0.01f);
    EXPECT_GT(visual->localScale().x, 0.9f);
    engine::InputFeeder::EndTouch(1);
    Frame(0.01f);
    float previous = visual->localScale().x;
    // If the squash kept running beside the growth, it would pull the scale down in some frame.
    // The small margin allows for rounding.
    for (int i = 0; i < 10; ++i) {
        Frame(0.01f);
        // From the release on the button only grows back.
        EXPECT_GE(visual->localScale().x, previous - 1e-6f) << i;
        previous = visual->localScale().x;
    }
    EXPECT_FLOAT_EQ(visual->localScale().x, 1.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, ANonInteractableButtonShowsDisabledAndNeverCallsBack) {
    auto* button = MakeButton<UXButton>("Play", {0, 0});
    auto* group = button->gameObject()->AddComponent<engine::CanvasGroup>();
    button->canvasGroup = group;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The graphic takes the whole disabled colour, and the canvas group takes that colour's alpha
    // of 0.25.
    button->SetInteractable(false);
    EXPECT_EQ(button->graphic->color(), button->disabledColor);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    // A press must not even squash it, so both the scale and the click count are checked.
    Press({500, 500});
    RunFor(0.125f);
    EXPECT_FLOAT_EQ(button->graphic->transform()->localScale().x, 1.0f);
    Release();
    RunFor(0.125f);
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    EXPECT_EQ(button->graphic->color(), Color::white);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(ButtonsTest, AnAnimatorButtonCallsBackAfterItsDelayInRealTime) {
    engine::GameObject* go = MakeRect("Animated", canvas->transform(), {200, 100})->gameObject();
    go->AddComponent<engine::Image>();
    go->SetActive(false);
    auto* button = go->AddComponent<UXButtonAnimator>();
    button->animationType = BaseButton::AnimationType::Animator;
    go->SetActive(true);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The tap alone calls nothing back. The delay then runs out within 0.125 s although game time
    // stands still.
    Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    RunFor(0.125f);
    EXPECT_EQ(clicks, 1);

    // It is authored and copied with its button's fields.
    button->pointerUpTrigger = "Released";
    // The copy is made from the component, so the fields set on it so far have to arrive in the
    // copy.
    auto* copy = engine::Instantiate(button, canvas->transform());
    EXPECT_EQ(copy->animationType, BaseButton::AnimationType::Animator);
    EXPECT_EQ(copy->pointerUpTrigger, "Released");

    engine::LogCapture log;
    button->SetEnableAnimator(true);
    EXPECT_TRUE(log.Contains("Enable property: True"));
}

TEST_F(ButtonsTest, ToggleSlidesItsKnobAndRecoloursAtTheEnd) {
    engine::RectTransform* rect = MakeRect("Toggle", canvas->transform(), {200, 80});
    rect->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* knob = MakeRect("Knob", rect, {80, 80});
    auto* knobImage = knob->gameObject()->AddComponent<engine::Image>();
    // Knob and label lie over the toggle; taking them out of raycasts lets a tap in the middle hit
    // the toggle's own image.
    knobImage->SetRaycastTarget(false);
    auto* onLabel = MakeRect("On", rect)->gameObject()->AddComponent<engine::Image>();
    onLabel->SetRaycastTarget(false);
    rect->gameObject()->SetActive(false);
    auto* toggle = rect->gameObject()->AddComponent<SmartToggle>();
    toggle->movableElement = knob;
    toggle->enableText = onLabel;
    toggle->activeOnTextColor = Color::green;
    toggle->activeOffTextColor = Color::red;
    toggle->disabledTextColor = Color::gray;
    rect->gameObject()->SetActive(true);
    std::vector<bool> changes;
    toggle->OnStateChanged.Add([&](bool state) { changes.push_back(state); });

    // Half the toggle's width less half the knob's, 100 - 40 = 60: the knob rests at -60 when off
    // and at 60 when on.
    EXPECT_FLOAT_EQ(toggle->OffsetValue(), 60.0f);
    EXPECT_EQ(knob->anchoredPosition(), Vector2(-60.0f, 0.0f));
    EXPECT_EQ(knobImage->color(), Color::red);
    EXPECT_EQ(onLabel->color(), Color::gray);

    engine::LogCapture log;
    // The state changes and is reported with the tap, while the knob is still sliding; the colours
    // follow when it arrives.
    Tap({500, 500});
    EXPECT_TRUE(log.Contains("Toggle. Current state: False  new state: True"));
    EXPECT_TRUE(toggle->State());
    EXPECT_TRUE(toggle->IsBusy());
    // Already on its way to on: ignored.
    toggle->SetState(true);
    EXPECT_EQ(changes, std::vector<bool>{true});
    RunFor(0.125f);
    EXPECT_EQ(knob->anchoredPosition(), Vector2(60.0f, 0.0f));
    EXPECT_FALSE(toggle->IsBusy());
    EXPECT_EQ(knobImage->color(), Color::green);
    EXPECT_EQ(onLabel->color(), Color::green);

    // Turned round mid-slide: the first slide stops and the knob ends off.
    toggle->SetState(false);
    // A frame of 1/32 s is short enough for the next call to catch the knob on its way.
    Frame(0.03125f);
    toggle->SetState(true);
    Frame(0.03125f);
    toggle->SetState(false);
    RunFor(0.25f);
    EXPECT_EQ(knob->anchoredPosition(), Vector2(-60.0f, 0.0f));
    // A change is reported when it is asked for, so the turns count even though their slides were
    // cut short.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));

    // At once: the end place and colours, a running slide stopped.
    toggle->SetState(true);
    toggle->SetStateImmediately(false);
    RunFor(0.25f);
    EXPECT_EQ(knob->anchoredPosition(), Vector2(-60.0f, 0.0f));
    EXPECT_EQ(knobImage->color(), Color::red);
    // Setting the state it already has adds no report: the six entries are the six real changes.
    toggle->SetStateImmediately(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(ButtonsTest, ClickZoneOpensOverEverythingAndClosesOnAnyTap) {
    engine::RectTransform* rect = MakeRect("Click Zone", canvas->transform(), {1000, 1000});
    auto* target = rect->gameObject()->AddComponent<RaycastGraphics>();
    // Adding the zone switches its object off, so it starts closed. Opening and closing then go
    // through static calls that need no pointer to it.
    rect->gameObject()->AddComponent<ClickZone>();
    EXPECT_FALSE(rect->gameObject()->activeSelf());
    std::vector<bool> reports;
    ClickZone::SetOnZoneClick([&](bool state) { reports.push_back(state); });

    ClickZone::Open();
    // Opening an open zone reports nothing, just as closing a closed one does further down.
    ClickZone::Open();
    EXPECT_TRUE(rect->gameObject()->activeSelf());
    // Brings the canvas up to date first, so that the empty vertex list is a result and not just
    // work still to be done.
    engine::Canvas::ForceUpdateCanvases();
    // Nothing is drawn, yet it takes the tap.
    EXPECT_TRUE(target->canvasRenderer().vertices().empty());
    // Close to a corner, which the zone reaches because it is as large as the screen.
    Tap({100, 900});
    EXPECT_FALSE(rect->gameObject()->activeSelf());
    EXPECT_FALSE(ClickZone::IsOpened());
    ClickZone::Close();
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

namespace {

// These buttons have no canvas: a pointer position becomes a ray from the main camera, which the
// constructor therefore makes before any button exists.
class WorldSpaceButtonsTest : public uifwtest::UiFrameworkWorld {
protected:
    WorldSpaceButtonsTest() { MakeMainCamera(); }

    // The click counter is kept as a pointer, so it must live as long as the button can be
    // clicked.
    WorldSpaceButton* MakeWorldButton(const std::string& name, engine::Vector3 position, int* clicks) {
        engine::GameObject* go = world.Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(position);
        // The collider is a trigger, so the ray has to count triggers as hits.
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* button = go->AddComponent<engine::Button>();
        button->onClick().AddListener([clicks] { ++*clicks; });
        // From here on this name hides the fixture's world, so the object has to be created above
        // it.
        auto* world = go->AddComponent<WorldSpaceButton>();
        go->SetActive(true);
        return world;
    }

    engine::PointerEventData PointerAt(Vector2 position) {
        engine::PointerEventData data;
        data.position = position;
        return data;
    }
};

}  // namespace

TEST_F(WorldSpaceButtonsTest, TheNearestButtonOnTheRayIsPressedAndClickedOnRelease) {
    int nearClicks = 0;
    int farClicks = 0;
    engine::PointerEventData pointer = PointerAt({500, 500});
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(pointer));

    // The far button is made first, so picking the near one cannot come from the order of the
    // list.
    WorldSpaceButton* far = MakeWorldButton("Far", {0, 0, 10}, &farClicks);
    WorldSpaceButton* near = MakeWorldButton("Near", {0, 0, 5}, &nearClicks);
    Frame();
    EXPECT_EQ(WorldSpaceRaycaster::Buttons().size(), 2u);
    ASSERT_TRUE(WorldSpaceRaycaster::Raycast(pointer));
    EXPECT_EQ(WorldSpaceRaycaster::PressedButton(), near);
    // The release clicks the button that was pressed and then forgets it.
    WorldSpaceRaycaster::OnPointerUp(pointer);
    EXPECT_EQ(nearClicks, 1);
    EXPECT_EQ(farClicks, 0);
    EXPECT_EQ(WorldSpaceRaycaster::PressedButton(), nullptr);

    // A switched-off button leaves the list; a pointer beside both hits nothing.
    near->SetEnabled(false);
    ASSERT_TRUE(WorldSpaceRaycaster::Raycast(pointer));
    EXPECT_EQ(WorldSpaceRaycaster::PressedButton(), far);
    WorldSpaceRaycaster::OnPointerUp(pointer);
    EXPECT_EQ(farClicks, 1);
    engine::PointerEventData beside = PointerAt({900, 900});
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(beside));
}

TEST_F(WorldSpaceButtonsTest, AtEqualDistanceTheButtonEnabledFirstWins) {
    int clicks = 0;
    // Two overlapping buttons at the same distance from the camera, one ray through both.
    WorldSpaceButton* first = MakeWorldButton("First", {0.3f, 0, 5}, &clicks);
    // Placed as far to the left as the first is to the right, so the ray through the middle gives
    // no nearer one and the order of enabling decides.
    MakeWorldButton("Second", {-0.3f, 0, 5}, &clicks);
    Frame();
    engine::PointerEventData pointer = PointerAt({500, 500});
    ASSERT_TRUE(WorldSpaceRaycaster::Raycast(pointer));
    EXPECT_EQ(WorldSpaceRaycaster::PressedButton(), first);
    // Adding a listed button again changes nothing.
    WorldSpaceRaycaster::AddWorldSpaceButton(first);
    EXPECT_EQ(WorldSpaceRaycaster::Buttons().size(), 2u);
}
