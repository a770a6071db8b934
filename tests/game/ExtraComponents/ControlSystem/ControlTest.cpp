/*
 * Drives the player's movement controls with fed keys, sticks and buttons and checks what the game
 * reads back. Control holds the shared state: the input type, the current behaviour and whether
 * movement is on. A keyboard or gamepad behaviour on the host object turns device state into a
 * ground vector and gives way to the other when that device is used. Input is fed first and takes
 * effect in the next frame, so the tests run frames between feeding and checking.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/ControlInitModule.h"
#include "game/ExtraComponents/ControlSystem/ControlUtils.h"
#include "game/ExtraComponents/ControlSystem/GamepadControl.h"
#include "game/ExtraComponents/ControlSystem/KeyboardControl.h"
#include "game/Modules/Initialiser/Initialiser.h"

using namespace Vornay;
using engine::InputFeeder;
using engine::Key;

namespace {

// Gives each test a fresh world and one host object, on which the device behaviours live and
// replace each other.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override { host = world.Create("Initialiser"); }

    // As the control module leaves things for a keyboard or gamepad build.
    void StartWith(InputType type) {
        // The type is set before the behaviour is initialised, because a behaviour checks it: a
        // keyboard one initialised under UIJoystick disables itself and does not become the
        // current control.
        Control::Initialise(type, nullptr);
        if (type == InputType::Keyboard) host->AddComponent<KeyboardControl>()->Initialise();
        if (type == InputType::Gamepad) host->AddComponent<GamepadControl>()->Initialise();
    }
    static const engine::ButtonControl& KeyOf(Key key) { return engine::Keyboard::current()->key(key); }

    engine::TestWorld world;
    engine::GameObject* host = nullptr;
};

TEST_F(ControlTest, KeysGiveAGroundVectorOfAtMostUnitLength) {
    struct Case {
        std::vector<Key> keys;
        float x, z;
    };
    // W and D together point to (1, 1), which is scaled to length 1, so each part is the root of
    // 0.5, about 0.707. Opposite keys cancel: W, S and D leave plain (1, 0).
    const float d = std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {{Key::W, Key::D}, d, d},         {{Key::A, Key::D}, 0.0f, 0.0f},      {{Key::UpArrow}, 0.0f, 1.0f},
        {{Key::LeftArrow, Key::S}, -d, -d}, {{Key::W, Key::S, Key::D}, 1.0f, 0.0f}, {{}, 0.0f, 0.0f},
    };
    StartWith(InputType::Keyboard);
    for (const Case& c : cases) {
        for (Key k : c.keys) InputFeeder::Press(KeyOf(k));
        world.Frame();
        const engine::Vector3 v = Control::CurrentControl()->MovementInput();
        EXPECT_NEAR(v.x, c.x, 1e-5f);
        EXPECT_FLOAT_EQ(v.y, 0.0f);
        EXPECT_NEAR(v.z, c.z, 1e-5f);
        // The flag follows the vector, not the keys: with A and D both held there is no movement
        // input.
        EXPECT_EQ(Control::CurrentControl()->IsMovementInputNonZero(), c.x != 0.0f || c.z != 0.0f);
        // Letting go and running a frame brings the keyboard back to rest, so the keys of one case
        // do not add to the next.
        for (Key k : c.keys) InputFeeder::Release(KeyOf(k));
        world.Frame();
    }
}

TEST_F(ControlTest, MovementStartIsAnnouncedOnceAndDisablingStopsTheCharacter) {
    StartWith(InputType::Keyboard);
    IControlBehavior* control = Control::CurrentControl();
    ASSERT_NE(control, nullptr);
    int started = 0;
    control->OnMovementInputActivated().Add([&] { ++started; });
    InputFeeder::Press(KeyOf(Key::W));
    world.Frames(3);
    // The key is held for three frames, but only the change from rest to movement is announced.
    EXPECT_EQ(started, 1);

    Control::DisableMovementControl();
    // Checked with no frame in between: switching movement off also clears the input already read.
    EXPECT_FALSE(control->IsMovementInputNonZero());
    world.Frames(2);
    EXPECT_EQ(control->MovementInput(), engine::Vector3::zero);

    Control::EnableMovementControl();
    world.Frame();
    // W is still held down from before, so switching movement on again counts as a new start.
    EXPECT_EQ(started, 2);
}

TEST_F(ControlTest, AUsedGamepadTakesOverAndAKeyHandsBack) {
    StartWith(InputType::Keyboard);
    std::vector<InputType> changes;
    // Added after the start, so the list holds only later switches and not the initial choice of
    // the keyboard.
    Control::OnInputChanged().Add([&](InputType t) { changes.push_back(t); });
    auto* pad = engine::InputSystem::AddDevice<engine::Gamepad>();
    world.Frame();
    EXPECT_NE(dynamic_cast<KeyboardControl*>(Control::CurrentControl()), nullptr);  // a pad at rest changes nothing

    InputFeeder::Press(pad->buttonSouth());
    world.Frame();
    EXPECT_EQ(Control::GetInputType(), InputType::Gamepad);
    EXPECT_NE(dynamic_cast<GamepadControl*>(Control::CurrentControl()), nullptr);
    // The behaviour of the device given up is removed from the host, not just disabled, so
    // pointers to it must not be kept across a switch.
    EXPECT_EQ(host->GetComponent<KeyboardControl>(), nullptr);

    InputFeeder::Release(pad->buttonSouth());
    // The stick is fed as (1, 1), about 1.41 long; the movement is cut to length 1 and keeps its
    // direction, so x and z stay equal.
    InputFeeder::Set(pad->leftStick(), {1.0f, 1.0f});
    world.Frames(2);
    const engine::Vector3 v = Control::CurrentControl()->MovementInput();
    EXPECT_NEAR(v.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(v.x, v.z, 1e-5f);

    // The stick is still pushed over here, yet a newly pressed key wins. The key need not be one
    // that moves the character.
    InputFeeder::Press(KeyOf(Key::Space));
    world.Frame();
    EXPECT_EQ(Control::GetInputType(), InputType::Keyboard);
    EXPECT_NE(host->GetComponent<KeyboardControl>(), nullptr);
    EXPECT_EQ(host->GetComponent<GamepadControl>(), nullptr);
    EXPECT_EQ(changes, (std::vector<InputType>{InputType::Gamepad, InputType::Keyboard}));
}

TEST_F(ControlTest, ASwitchKeepsMovementOffWhileItIsOff) {
    StartWith(InputType::Keyboard);
    // The off state belongs to Control and not to a behaviour, so the gamepad behaviour created by
    // the switch starts with movement off as well.
    Control::DisableMovementControl();
    auto* pad = engine::InputSystem::AddDevice<engine::Gamepad>();
    InputFeeder::Set(pad->leftStick(), {1.0f, 0.0f});
    world.Frames(2);
    // Moving the stick is enough to change the device even while movement is off.
    ASSERT_EQ(Control::GetInputType(), InputType::Gamepad);
    EXPECT_FALSE(Control::CurrentControl()->IsMovementInputNonZero());
    Control::EnableMovementControl();
    world.Frame();
    // The stick has been held all along and takes effect one frame after movement is back on.
    EXPECT_TRUE(Control::CurrentControl()->IsMovementInputNonZero());
}

TEST_F(ControlTest, ALostGamepadHandsBackToTheKeyboard) {
    // The pad is connected before the start, so the gamepad behaviour has a device from its first
    // frame.
    auto* pad = engine::InputSystem::AddDevice<engine::Gamepad>();
    StartWith(InputType::Gamepad);
    ASSERT_NE(dynamic_cast<GamepadControl*>(Control::CurrentControl()), nullptr);
    engine::InputSystem::RemoveDevice(pad);
    // The loss is noticed in the next frame; no key has to be pressed for the keyboard to take
    // over.
    world.Frame();
    EXPECT_NE(dynamic_cast<KeyboardControl*>(Control::CurrentControl()), nullptr);
}

TEST_F(ControlTest, GamepadButtonsMapOntoThePadsControls) {
    auto* pad = engine::InputSystem::AddDevice<engine::Gamepad>();
    // StartWith is not called in this test: the query is static and works without a gamepad
    // behaviour on the host.
    EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::A));
    const std::vector<std::pair<GamepadButtonType, const engine::ButtonControl*>> cases = {
        {GamepadButtonType::A, &pad->buttonSouth()},      {GamepadButtonType::B, &pad->buttonEast()},
        {GamepadButtonType::X, &pad->buttonWest()},       {GamepadButtonType::Y, &pad->buttonNorth()},
        {GamepadButtonType::Start, &pad->startButton()},  {GamepadButtonType::DLeft, &pad->dpad().left()},
        {GamepadButtonType::DRight, &pad->dpad().right()}, {GamepadButtonType::DUp, &pad->dpad().up()},
        {GamepadButtonType::DDown, &pad->dpad().down()},   {GamepadButtonType::RB, &pad->rightShoulder()},
        {GamepadButtonType::LB, &pad->leftShoulder()},    {GamepadButtonType::L3, &pad->leftStickButton()},
        {GamepadButtonType::R3, &pad->rightStickButton()},
    };
    for (const auto& [type, control] : cases) {
        InputFeeder::Press(*control);
        world.Frame();
        // Every type is asked about for each press, so two swapped buttons or one press answering
        // for two types would fail.
        for (const auto& [other, ignored] : cases) {
            EXPECT_EQ(GamepadControl::WasButtonPressedThisFrame(other), other == type) << engine::EnumToString(type);
        }
        InputFeeder::Release(*control);
        world.Frame();
        // The query is true only for the frame of the press, so it is false again once the release
        // has been processed.
        EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(type));
    }
}

TEST_F(ControlTest, TheModuleSelectsTheJoystickAutomaticallyAndBehavioursCheckTheirType) {
    ControlInitModule module;
    EXPECT_EQ(module.moduleName, "Control Manager");
    // The module asks for the keyboard but the joystick is chosen, which shows that automatic
    // selection overrides this field by default.
    module.inputType = InputType::Keyboard;
    module.CreateComponent(nullptr);
    EXPECT_EQ(Control::GetInputType(), InputType::UIJoystick);
    EXPECT_EQ(Control::CurrentControl(), nullptr);

    // The type is still UIJoystick here, so the keyboard behaviour switches itself off and leaves
    // the current control null.
    auto* keyboard = host->AddComponent<KeyboardControl>();
    keyboard->Initialise();
    EXPECT_FALSE(keyboard->enabled());
    EXPECT_EQ(Control::CurrentControl(), nullptr);
}

// The executable tells the build which device its player holds; automatic selection starts with it,
// and a keyboard start is steered by the keys and handed over to a pad once the pad is used.
TEST_F(ControlTest, AutomaticSelectionStartsWithTheDeviceThePlayerHolds) {
    auto* initialiser = host->AddComponent<Initialiser>();
    // Its start would begin the whole start-up; only its object is wanted here.
    initialiser->SetEnabled(false);
    const InputType devices[] = {InputType::UIJoystick, InputType::Keyboard, InputType::Gamepad};
    for (const InputType device : devices) {
        SCOPED_TRACE(engine::EnumToString(device));
        ControlUtils::SetCurrentInputType(device);
        ControlInitModule module;
        // The module's own type is always set to something other than the device, so the check
        // below passes only if the device decides. For Gamepad, for example, the module says
        // Keyboard.
        module.inputType = device == InputType::Keyboard ? InputType::Gamepad : InputType::Keyboard;
        module.CreateComponent(initialiser);
        EXPECT_EQ(Control::GetInputType(), device);
        IControlBehavior* current = Control::CurrentControl();
        // The joystick has no device behaviour here, so its current control is null; the other two
        // devices each get their own kind.
        EXPECT_EQ(current == nullptr, device == InputType::UIJoystick);
        EXPECT_EQ(dynamic_cast<KeyboardControl*>(current) != nullptr, device == InputType::Keyboard);
        EXPECT_EQ(dynamic_cast<GamepadControl*>(current) != nullptr, device == InputType::Gamepad);
        // The host is emptied and a frame run before the next device, so that behaviours of one
        // round do not act in another.
        for (auto* behaviour : host->GetComponents<DeviceControl>()) engine::Object::Destroy(behaviour);
        world.Frame();
    }

    ControlUtils::SetCurrentInputType(InputType::Keyboard);
    ControlInitModule module;
    module.CreateComponent(initialiser);
    InputFeeder::Press(KeyOf(Key::D));
    world.Frame();
    EXPECT_NEAR(Control::CurrentControl()->MovementInput().x, 1.0f, 1e-5f);
    // With D released, the stick alone can account for the movement checked at the end.
    InputFeeder::Release(KeyOf(Key::D));
    auto* pad = engine::InputSystem::AddDevice<engine::Gamepad>("Pad");
    InputFeeder::Set(pad->leftStick(), engine::Vector2(0.0f, 1.0f));
    world.Frames(2);
    EXPECT_EQ(Control::GetInputType(), InputType::Gamepad);
    ASSERT_NE(dynamic_cast<GamepadControl*>(Control::CurrentControl()), nullptr);
    // The stick's up direction becomes forward on the ground: its y of 1 is read back as z.
    EXPECT_NEAR(Control::CurrentControl()->MovementInput().z, 1.0f, 1e-5f);
}

}  // namespace
