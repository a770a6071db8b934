/*
 * Feeds simulated touches to an on-screen joystick in a small engine world and checks the
 * direction, colours and positions that result. The fixture builds an event system, a canvas and
 * the joystick's parts; each test calls MakeJoystick to wire and initialise the component, then
 * plays a gesture through Touch, Move and Lift. Those three run one frame each, so results can be
 * read straight after the call. Control is shared static state: SetUp selects UIJoystick before
 * any joystick exists, because what the joystick does on initialisation depends on the chosen
 * input type.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/input/InputFeeder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "engine/ui/RectTransform.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/Joystick.h"
#include "game/Scripts/UI/Buttons/WorldSpaceButton.h"

using namespace Vornay;
using engine::GameObject;
using engine::InputFeeder;
using engine::RectTransform;
using engine::Vector2;

namespace {

// The two colours differ in all four channels, so a comparison cannot pass by accident when the
// joystick is in the wrong state.
const engine::Color kIdle{1.0f, 1.0f, 1.0f, 0.4f};
const engine::Color kHeld{0.2f, 0.8f, 0.2f, 0.9f};

// A 1000 x 1000 overlay canvas whose whole area is the joystick's touch zone; its 200 x 200
// background rests at (500, 200) on the screen.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        Control::Initialise(InputType::UIJoystick, nullptr);
        // With this size one canvas unit matches one pixel and the canvas centre lies at (500,
        // 500). The expected positions in the tests are worked out from that.
        engine::Screen::SetSize(1000, 1000);
        GameObject* events = world.Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::InputSystemUIInputModule>();
        GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas", nullptr);
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();

        zone = GameObject::CreateWith<RectTransform>("Joystick", canvasObject->transform());
        auto* zoneRect = static_cast<RectTransform*>(zone->transform());
        zoneRect->SetAnchorMin({0.0f, 0.0f});
        zoneRect->SetAnchorMax({1.0f, 1.0f});
        zoneRect->SetSizeDelta({0.0f, 0.0f});
        // The zone needs a graphic to be hit by the raycaster. A fully transparent one catches
        // touches without being seen.
        zone->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        pointer = world.Create("Pointer", zone->transform());

        // Anchored positions count from the parent's centre, so the rest place is (500 + 0, 500 -
        // 300). The half-size of 100 is the unit in which drags are measured.
        background = Child("Background", zone->transform(), {200.0f, 200.0f}, {0.0f, -300.0f});
        handle = Child("Handle", background->transform(), {100.0f, 100.0f}, {0.0f, 0.0f});
        // Neither visual may catch the touch itself; it has to land on the zone behind them, which
        // carries the Joystick component.
        background->SetRaycastTarget(false);
        handle->SetRaycastTarget(false);
    }

    engine::Image* Child(const char* name, engine::Transform* parent, Vector2 size, Vector2 position) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        auto* rect = static_cast<RectTransform*>(go->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return go->AddComponent<engine::Image>();
    }

    // Builds the joystick with the zone switched off, so that the component is first activated
    // with its references and settings in place. Initialise comes last, since it needs the canvas
    // and the finished setup. It may end with the zone inactive again if another input type is
    // selected.
    Joystick* MakeJoystick(float deadZone = 0.0f, bool useTutorial = false) {
        zone->SetActive(false);
        auto* joystick = zone->AddComponent<Joystick>();
        joystick->backgroundImage = background;
        joystick->handleImage = handle;
        joystick->backgroundDisableColor = kIdle;
        joystick->handleDisableColor = kIdle;
        joystick->backgroundActiveColor = kHeld;
        joystick->handleActiveColor = kHeld;
        joystick->deadZone = deadZone;
        joystick->useTutorial = useTutorial;
        joystick->pointerObject = pointer;
        zone->SetActive(true);
        joystick->Initialise(canvas);
        return joystick;
    }

    [[nodiscard]] Vector2 BackgroundPosition() const {
        return static_cast<RectTransform*>(background->transform())->anchoredPosition();
    }
    [[nodiscard]] Vector2 HandlePosition() const {
        return static_cast<RectTransform*>(handle->transform())->anchoredPosition();
    }
    // Touch, Move and Lift use the same touch id, so together they form one continuous gesture.
    // The frame after the fed event gives the event system a chance to deliver it.
    void Touch(Vector2 at) {
        InputFeeder::BeginTouch(1, at);
        world.Frame();
    }
    void Move(Vector2 at) {
        InputFeeder::MoveTouch(1, at);
        world.Frame();
    }
    void Lift() {
        InputFeeder::EndTouch(1);
        world.Frame();
    }

    engine::TestWorld world;
    engine::Canvas* canvas = nullptr;
    GameObject* zone = nullptr;
    GameObject* pointer = nullptr;
    engine::Image* background = nullptr;
    engine::Image* handle = nullptr;
};

TEST_F(JoystickTest, TheBackgroundComesToTheFingerAndTheDragSteers) {
    Joystick* joystick = MakeJoystick();
    EXPECT_EQ(Control::CurrentControl(), joystick);
    EXPECT_EQ(Joystick::Instance(), joystick);
    EXPECT_EQ(background->color(), kIdle);
    // The handler is added before the touch; otherwise the single activation would be missed.
    int started = 0;
    joystick->OnMovementInputActivated().Add([&] { ++started; });

    Touch({300.0f, 600.0f});
    EXPECT_TRUE(joystick->IsMovementInputNonZero());
    EXPECT_EQ(started, 1);
    // Screen (300, 600) minus the centre (500, 500) gives (-200, 100): the background is now
    // centred under the finger.
    EXPECT_EQ(BackgroundPosition(), Vector2(-200.0f, 100.0f));
    EXPECT_EQ(background->color(), kHeld);
    EXPECT_EQ(handle->color(), engine::Color(kHeld.r, kHeld.g, kHeld.b, kHeld.a));

    // Three half-sizes to the right: full length, the handle at the rim.
    Move({600.0f, 600.0f});
    // The drag is 300 pixels against a half-size of 100, which would be 3.0; the length is limited
    // to 1. The handle stops at 1.0 * 100 units from the background's centre.
    EXPECT_FLOAT_EQ(joystick->MovementInput().x, 1.0f);
    EXPECT_FLOAT_EQ(joystick->MovementInput().z, 0.0f);
    EXPECT_EQ(HandlePosition(), Vector2(100.0f, 0.0f));

    Move({300.0f, 650.0f});
    // Now 50 pixels above the touch point: 50 / 100 = 0.5. The screen's vertical axis becomes z in
    // the movement vector, while Input keeps the two-dimensional form.
    EXPECT_FLOAT_EQ(joystick->MovementInput().z, 0.5f);
    EXPECT_NEAR(std::hypot(joystick->Input().x, joystick->Input().y), 0.5f, 1e-5f);

    Lift();
    EXPECT_FALSE(joystick->IsMovementInputNonZero());
    EXPECT_EQ(joystick->MovementInput(), engine::Vector3::zero);
    // Lifting undoes everything the touch changed: the background returns to its rest place, the
    // handle to its centre and the colour to idle.
    EXPECT_EQ(BackgroundPosition(), Vector2(0.0f, -300.0f));
    EXPECT_EQ(HandlePosition(), Vector2::zero);
    EXPECT_EQ(background->color(), kIdle);
}

TEST_F(JoystickTest, ADragInsideTheDeadZoneGivesNoInput) {
    Joystick* joystick = MakeJoystick(0.3f);
    Touch({500.0f, 500.0f});
    Move({525.0f, 500.0f});  // 0.25
    EXPECT_EQ(joystick->MovementInput(), engine::Vector3::zero);
    EXPECT_TRUE(joystick->IsMovementInputNonZero());  // held, standing still
    Move({540.0f, 500.0f});  // 0.4
    // 40 / 100 = 0.4 passes through unchanged. The dead zone is a threshold and does not rescale
    // what lies beyond it; rescaling from 0.3 would give about 0.14.
    EXPECT_FLOAT_EQ(joystick->MovementInput().x, 0.4f);
}

// Both settings run in one world, one joystick after the other. The pointer starts out visible
// only with the tutorial on, and one touch and release leaves it hidden in either case.
TEST_F(JoystickTest, TheHintShowsUntilTheFirstTouchOnly) {
    for (bool useTutorial : {false, true}) {
        Joystick* joystick = MakeJoystick(0.0f, useTutorial);
        EXPECT_EQ(pointer->activeSelf(), useTutorial);
        EXPECT_EQ(joystick->IsTutorialDisplayed(), useTutorial);
        Touch({500.0f, 500.0f});
        Lift();
        EXPECT_FALSE(pointer->activeSelf());
        EXPECT_FALSE(joystick->IsTutorialDisplayed());
        // The old joystick has to be gone before the next pass adds another to the same zone, and
        // the frame lets the destruction take effect.
        engine::Object::Destroy(joystick);
        world.Frame();
    }
}

TEST_F(JoystickTest, HiddenVisualsStayHiddenThroughTouches) {
    Joystick* joystick = MakeJoystick();
    joystick->HideVisuals();
    EXPECT_FLOAT_EQ(background->color().a, 0.0f);
    Touch({500.0f, 500.0f});
    // Without this check the zero alphas below would prove nothing: they would also hold if the
    // touch had not reached the joystick. An ordinary touch would have set the alpha to 0.9.
    ASSERT_TRUE(joystick->IsActive());
    EXPECT_FLOAT_EQ(background->color().a, 0.0f);
    EXPECT_FLOAT_EQ(handle->color().a, 0.0f);
    Lift();
    joystick->ShowVisuals();
    // Showing sets full opacity rather than going back to the idle alpha of 0.4.
    EXPECT_FLOAT_EQ(background->color().a, 1.0f);
    EXPECT_FLOAT_EQ(handle->color().a, 1.0f);
}

// A zero half-size would make the drag a division by zero. The size is removed before
// MakeJoystick, so initialisation sees it too, and the drag of (200, -200) must give a zero vector
// and a handle position that is still a number.
TEST_F(JoystickTest, ABackgroundWithoutSizeGivesNoDirection) {
    static_cast<RectTransform*>(background->transform())->SetSizeDelta({0.0f, 0.0f});
    Joystick* joystick = MakeJoystick();
    Touch({500.0f, 500.0f});
    Move({700.0f, 300.0f});
    EXPECT_EQ(joystick->MovementInput(), engine::Vector3::zero);
    EXPECT_FALSE(std::isnan(HandlePosition().x));
}

// A touch that begins on a clickable object in the world belongs to that object, even though the
// joystick's zone covers the whole screen.
TEST_F(JoystickTest, ATouchOnAWorldButtonPressesItAndNeverSteers) {
    GameObject* cameraObject = world.Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    GameObject* worldButton = world.Create("Door Button");
    // The door lies straight ahead of the camera, so the ray through the screen centre (500, 500)
    // hits its collider.
    worldButton->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    auto* box = worldButton->AddComponent<engine::BoxCollider>();
    box->SetSize({4.0f, 4.0f, 1.0f});
    auto* button = worldButton->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    worldButton->AddComponent<WorldSpaceButton>();

    Joystick* joystick = MakeJoystick();
    int started = 0;
    joystick->OnMovementInputActivated().Add([&] { ++started; });
    Touch({500.0f, 500.0f});
    Move({700.0f, 500.0f});
    // The finger has moved 200 pixels, twice the half-size, which would be full deflection if the
    // joystick had taken the touch. The activation event must stay silent as well.
    EXPECT_FALSE(joystick->IsMovementInputNonZero());
    EXPECT_EQ(joystick->MovementInput(), engine::Vector3::zero);
    EXPECT_EQ(started, 0);
    Lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(JoystickTest, AnotherInputTypeHidesTheJoystick) {
    // Replaces the type chosen in SetUp, and has to come before MakeJoystick. The helper activates
    // the zone, so finding it inactive afterwards shows that the joystick switched itself off, and
    // it has not registered as the current control either.
    Control::Initialise(InputType::Keyboard, nullptr);
    MakeJoystick();
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_EQ(Control::CurrentControl(), nullptr);
}

}  // namespace
