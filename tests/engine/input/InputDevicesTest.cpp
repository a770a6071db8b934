/*
 * Feeds input the way a device would and checks what game code then reads. InputFeeder only queues
 * events; world.Frame() delivers them at the start of the frame and then runs Update, so a state
 * or edge has to be read after that call and before the next one. The fixture gives each test its
 * own TestWorld, which begins with a keyboard and a touchscreen but no gamepad, so tests add the
 * pads they need.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"

using namespace engine;

namespace {

// Reads the pad the way game code does: in Update, through Gamepad::current().
class PressCounter : public Behaviour {
public:
    int presses = 0;
    int releases = 0;
    int heldFrames = 0;
    // The two edge flags are true for a single frame, so they count events, while isPressed adds
    // one for each frame the button is down. Comparing the three totals shows an edge that lasts
    // too long or goes missing.
    void Update() override {
        const Gamepad* pad = Gamepad::current();
        // There is no current pad until one is connected.
        if (!pad) return;
        presses += pad->buttonSouth().wasPressedThisFrame() ? 1 : 0;
        releases += pad->buttonSouth().wasReleasedThisFrame() ? 1 : 0;
        heldFrames += pad->buttonSouth().isPressed() ? 1 : 0;
    }
};

class InputDevicesTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so devices and queued events don't
    // carry over from one test to another.
    TestWorld world;
};

TEST_F(InputDevicesTest, PressedThisFrameHoldsForExactlyOneFrameAsSeenFromUpdate) {
    Gamepad* pad = InputSystem::AddDevice<Gamepad>();
    auto* counter = world.Create("reader")->AddComponent<PressCounter>();
    // A frame without input comes first, so the counter is already running when the press arrives.
    world.Frame();

    InputFeeder::Press(pad->buttonSouth());
    EXPECT_FALSE(pad->buttonSouth().isPressed()) << "feeding waits for the next frame start";
    world.Frame();
    EXPECT_EQ(counter->presses, 1);
    world.Frames(5);
    EXPECT_EQ(counter->presses, 1);
    // The frame that delivered the press counts as held too: 1 + 5 = 6.
    EXPECT_EQ(counter->heldFrames, 6);
    EXPECT_EQ(counter->releases, 0);

    InputFeeder::Release(pad->buttonSouth());
    // The release arrives at the start of the first of these frames, before Update, so that frame
    // adds a release but no held frame and the total stays at 6.
    world.Frames(3);
    EXPECT_EQ(counter->releases, 1);
    EXPECT_EQ(counter->heldFrames, 6);
}

TEST_F(InputDevicesTest, PressAndReleaseWithinOneFrameShowBothEdgesButNoHold) {
    const Keyboard* keyboard = Keyboard::current();
    ASSERT_NE(keyboard, nullptr);
    InputFeeder::Press(keyboard->key(Key::Space));
    InputFeeder::Release(keyboard->key(Key::Space));
    // Both events reach the key in one frame. Its state ends up released, so only the edge flags
    // still tell that it went down, and a tap shorter than a frame is not lost.
    world.Frame();
    // A reference to the live control, so the checks after the next frame see its new state and
    // not a copy.
    const ButtonControl& space = keyboard->key(Key::Space);
    EXPECT_TRUE(space.wasPressedThisFrame());
    EXPECT_TRUE(space.wasReleasedThisFrame());
    EXPECT_FALSE(space.isPressed());
    world.Frame();
    EXPECT_FALSE(space.wasPressedThisFrame());
    EXPECT_FALSE(space.wasReleasedThisFrame());
}

TEST_F(InputDevicesTest, AnalogTriggerCountsAsPressedFromThePressPoint) {
    Gamepad* pad = InputSystem::AddDevice<Gamepad>();
    InputFeeder::Set(pad->rightTrigger(), 0.3f);
    world.Frame();
    // The value reads back as fed even below the press point, which lies above 0.3 and no higher
    // than 0.6.
    EXPECT_FLOAT_EQ(pad->rightTrigger().ReadValue(), 0.3f);
    EXPECT_FALSE(pad->rightTrigger().isPressed());
    InputFeeder::Set(pad->rightTrigger(), 0.6f);
    world.Frame();
    EXPECT_TRUE(pad->rightTrigger().wasPressedThisFrame());
    InputFeeder::Set(pad->rightTrigger(), 0.7f);
    world.Frame();
    EXPECT_FALSE(pad->rightTrigger().wasPressedThisFrame()) << "already past the press point";
}

TEST_F(InputDevicesTest, StickReadsThroughTheRadialDeadZone) {
    struct Case {
        Vector2 fed;
        Vector2 read;
    };
    // The dead zone works on the length of the vector, not on each axis: (0.6, 0.8) has length 1
    // and comes back unchanged, where scaling per axis would bend its direction. Lengths between
    // the two bounds are stretched to 0..1, so 0.525, midway between them, reads 0.5.
    const Case cases[] = {
        {{0.1f, 0.0f}, {0.0f, 0.0f}},    // noise
        {{0.525f, 0.0f}, {0.5f, 0.0f}},  // halfway through the usable range
        {{0.0f, -0.95f}, {0.0f, -1.0f}}, // beyond the upper bound: full length
        {{0.6f, 0.8f}, {0.6f, 0.8f}},    // full length keeps its direction
        {{3.0f, 0.0f}, {1.0f, 0.0f}},    // axes are clamped
    };
    Gamepad* pad = InputSystem::AddDevice<Gamepad>();
    for (const Case& c : cases) {
        // The same pad serves all cases, since each Set replaces the stick position left by the
        // one before.
        InputFeeder::Set(pad->leftStick(), c.fed);
        world.Frame();
        const Vector2 v = pad->leftStick().ReadValue();
        EXPECT_NEAR(v.x, c.read.x, 1e-5f) << c.fed.x << "," << c.fed.y;
        EXPECT_NEAR(v.y, c.read.y, 1e-5f) << c.fed.x << "," << c.fed.y;
    }
}

TEST_F(InputDevicesTest, DpadDiagonalHasLengthOne) {
    Gamepad* pad = InputSystem::AddDevice<Gamepad>();
    InputFeeder::Press(pad->dpad().up());
    InputFeeder::Press(pad->dpad().left());
    world.Frame();
    // Up and left together would be (-1, 1), about 1.41 long; scaled to length 1 it is about
    // (-0.71, 0.71), so diagonals are no faster than straight directions.
    const Vector2 v = pad->dpad().ReadValue();
    EXPECT_NEAR(v.magnitude(), 1.0f, 1e-5f);
    EXPECT_LT(v.x, 0.0f);
    EXPECT_GT(v.y, 0.0f);
}

TEST_F(InputDevicesTest, ButtonsByKindAreTheNamedControls) {
    const Gamepad* pad = InputSystem::AddDevice<Gamepad>();
    // Addresses are compared, not states: button(kind) has to return the very control that the
    // named accessor returns, since two different buttons at rest would look alike.
    const std::pair<GamepadButton, const ButtonControl*> cases[] = {
        {GamepadButton::DpadUp, &pad->dpad().up()},        {GamepadButton::DpadDown, &pad->dpad().down()},
        {GamepadButton::DpadLeft, &pad->dpad().left()},    {GamepadButton::DpadRight, &pad->dpad().right()},
        {GamepadButton::North, &pad->buttonNorth()},       {GamepadButton::East, &pad->buttonEast()},
        {GamepadButton::South, &pad->buttonSouth()},       {GamepadButton::West, &pad->buttonWest()},
        {GamepadButton::LeftStick, &pad->leftStickButton()}, {GamepadButton::RightStick, &pad->rightStickButton()},
        {GamepadButton::LeftShoulder, &pad->leftShoulder()}, {GamepadButton::RightShoulder, &pad->rightShoulder()},
        {GamepadButton::Start, &pad->startButton()},       {GamepadButton::Select, &pad->selectButton()},
        {GamepadButton::LeftTrigger, &pad->leftTrigger()}, {GamepadButton::RightTrigger, &pad->rightTrigger()},
    };
    // Ties the table to the enum, so a GamepadButton value added without a row here fails the
    // test.
    ASSERT_EQ(std::size(cases), EnumValues<GamepadButton>().size());
    for (const auto& [kind, control] : cases) EXPECT_EQ(&pad->button(kind), control) << EnumToString(kind);
    // Kinds outside the enum throw instead of reading past the controls; kKeyCount itself is
    // likewise not a key.
    EXPECT_THROW((void)pad->button(static_cast<GamepadButton>(99)), std::out_of_range);
    EXPECT_THROW((void)Keyboard::current()->key(static_cast<Key>(kKeyCount)), std::out_of_range);
}

TEST_F(InputDevicesTest, GamepadAtRestIgnoresStickAndTriggerNoise) {
    struct Case {
        const char* what;
        bool atRest;
        // A plain function pointer is enough because the lambdas capture nothing. They take a
        // const pad, since feeding queues an event and doesn't write to the control directly.
        void (*feed)(const Gamepad&);
    };
    const Case cases[] = {
        {"nothing", true, [](const Gamepad&) {}},
        {"stick noise", true, [](const Gamepad& p) { InputFeeder::Set(p.rightStick(), {0.05f, -0.1f}); }},
        {"trigger noise", true, [](const Gamepad& p) { InputFeeder::Set(p.leftTrigger(), 0.1f); }},
        {"stick pushed", false, [](const Gamepad& p) { InputFeeder::Set(p.leftStick(), {0.0f, 0.3f}); }},
        {"trigger pulled", false, [](const Gamepad& p) { InputFeeder::Set(p.leftTrigger(), 0.3f); }},
        {"button held", false, [](const Gamepad& p) { InputFeeder::Press(p.buttonWest()); }},
        {"d-pad held", false, [](const Gamepad& p) { InputFeeder::Press(p.dpad().down()); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new pad, so a button held in one can't keep the next from being at
        // rest.
        Gamepad* pad = InputSystem::AddDevice<Gamepad>();
        c.feed(*pad);
        world.Frame();
        // At rest is stricter than not pressed: a trigger at 0.3 counts as in use here, though it
        // is still short of the press point.
        EXPECT_EQ(pad->isAtRest(), c.atRest) << c.what;
        InputSystem::RemoveDevice(pad);
    }
}

TEST_F(InputDevicesTest, UpdatedThisFrameOnlyInTheFrameOfAnEvent) {
    Gamepad* pad = InputSystem::AddDevice<Gamepad>();
    world.Frame();
    // Connecting a pad is not an update; it takes an event.
    EXPECT_FALSE(pad->wasUpdatedThisFrame());
    InputFeeder::Set(pad->leftStick(), {0.02f, 0.0f});  // even noise is an update
    world.Frame();
    EXPECT_TRUE(pad->wasUpdatedThisFrame());
    EXPECT_TRUE(pad->isAtRest());
    // EXPECT_DOUBLE_EQ allows only rounding differences, so the clock must stand still between the
    // delivery of the event and this read.
    EXPECT_DOUBLE_EQ(pad->lastUpdateTime(), Time::realtimeSinceStartupAsDouble());
    world.Frame();
    EXPECT_FALSE(pad->wasUpdatedThisFrame());
}

TEST_F(InputDevicesTest, PresenceCurrentAndLastUpdatedFollowConnectionsAndUse) {
    EXPECT_EQ(Gamepad::current(), nullptr);
    ASSERT_NE(Keyboard::current(), nullptr);
    ASSERT_NE(Touchscreen::current(), nullptr);

    Gamepad* first = InputSystem::AddDevice<Gamepad>("first");
    Gamepad* second = InputSystem::AddDevice<Gamepad>("second");
    EXPECT_EQ(Gamepad::current(), second) << "the newest pad is current";
    // The list keeps the order of connection, whichever pad is current.
    EXPECT_EQ(Gamepad::all(), (std::vector<Gamepad*>{first, second}));

    // Both presses land in the same frame, so their order decides: the first pad's event comes
    // last and makes it current.
    InputFeeder::Press(second->buttonEast());
    InputFeeder::Press(first->buttonEast());
    world.Frame();
    EXPECT_EQ(Gamepad::current(), first) << "the last used pad is current";
    EXPECT_EQ(InputSystem::lastUpdatedDevice(), first);

    InputFeeder::Press(Keyboard::current()->key(Key::W));
    world.Frame();
    EXPECT_EQ(InputSystem::lastUpdatedDevice(), Keyboard::current());
    // Keyboard use changes the last updated device but leaves the current pad alone.
    EXPECT_EQ(Gamepad::current(), first);

    // The release is queued while the pad is still connected. Removing the pad before the frame
    // means the event is never applied, so the button stays down.
    InputFeeder::Release(first->buttonEast());
    InputSystem::RemoveDevice(first);
    world.Frame();
    EXPECT_FALSE(first->added());
    EXPECT_TRUE(first->buttonEast().isPressed()) << "a removed pad keeps its last state and gets no events";
    EXPECT_EQ(Gamepad::current(), second);
    InputSystem::RemoveDevice(second);
    EXPECT_EQ(Gamepad::current(), nullptr);

    LogCapture log;
    // Feeding a removed pad is refused at the call and not at the next frame: a message is logged
    // and the queue stays empty. The capture has to exist before the call to see that message.
    InputFeeder::Press(second->buttonSouth());
    EXPECT_EQ(InputSystem::pendingEventCount(), 0u);
    EXPECT_TRUE(log.ContainsSubstring("is not connected"));
}

TEST_F(InputDevicesTest, AnyKeyReportsEveryKeyGoingDownOrUp) {
    const Keyboard* kb = Keyboard::current();
    InputFeeder::Press(kb->key(Key::W));
    world.Frame();
    EXPECT_TRUE(kb->anyKey().wasPressedThisFrame());
    world.Frame();
    EXPECT_FALSE(kb->anyKey().wasPressedThisFrame());
    EXPECT_TRUE(kb->anyKey().isPressed());
    InputFeeder::Press(kb->key(Key::D));
    world.Frame();
    // The anyKey edges follow each single key, not the combined state, which was already down
    // because of W.
    EXPECT_TRUE(kb->anyKey().wasPressedThisFrame()) << "a second key while one is held";
    InputFeeder::Release(kb->key(Key::W));
    world.Frame();
    EXPECT_TRUE(kb->anyKey().wasReleasedThisFrame());
    // D is still held, so a release edge and isPressed are true together.
    EXPECT_TRUE(kb->anyKey().isPressed());

    LogCapture log;
    // anyKey is derived from the other keys and can't be fed; the attempt logs one error and
    // queues nothing.
    InputFeeder::Press(kb->anyKey());
    EXPECT_EQ(InputSystem::pendingEventCount(), 0u);
    EXPECT_EQ(log.CountOf(LogType::Error), 1);
}

TEST_F(InputDevicesTest, ANewWorldStartsWithKeyboardAndTouchscreenOnly) {
    // Leaves a pad, a changed setting and an undelivered press behind, so that each check below
    // would fail if the new world inherited them.
    InputSystem::AddDevice<Gamepad>();
    InputSystem::SetMultiTouchEnabled(false);
    InputFeeder::Press(Keyboard::current()->key(Key::A));
    {
        // Built while the fixture's world still exists, so the reset has to come from constructing
        // a world and not from destroying the old one.
        TestWorld next;
        EXPECT_EQ(Gamepad::current(), nullptr);
        EXPECT_EQ(InputSystem::devices().size(), 2u);
        EXPECT_TRUE(InputSystem::multiTouchEnabled());
        EXPECT_EQ(InputSystem::pendingEventCount(), 0u);
        // A frame has to run before the key is read, because a leftover press would only show once
        // events are delivered.
        next.Frame();
        EXPECT_FALSE(Keyboard::current()->key(Key::A).isPressed());
    }
}

}  // namespace
