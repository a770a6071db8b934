/*
 * Feeds synthetic finger events through InputFeeder and checks what the touchscreen reports once a
 * frame has run. The tests alternate feeding, world.Frame() and assertions, because fed events are
 * examined after the frame that consumes them. Between them they cover a touch's life from Began
 * to removal, the choice of primary touch, single-touch mode, and wrongly fed events, which show
 * up as captured warnings.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touchscreen.h"

using namespace engine;

namespace {

class TouchscreenTest : public ::testing::Test {
protected:
    // Gives nullptr when no touch has this id. The tests look the touch up again after a frame
    // instead of holding the pointer across it.
    const Touch* Find(int id) const { return Touchscreen::current()->FindTouch(id); }
    std::size_t Count() const { return Touchscreen::current()->touches().size(); }
    // GoogleTest builds a new fixture object for every test, so each one gets its own world.
    TestWorld world;
};

TEST_F(TouchscreenTest, TouchGoesThroughItsPhasesOneFrameEach) {
    InputFeeder::BeginTouch(1, {100.0f, 200.0f});
    world.Frame();
    // ASSERT stops the test here on a null result, since the next lines dereference it.
    ASSERT_NE(Find(1), nullptr);
    EXPECT_EQ(Find(1)->phase, TouchPhase::Began);
    EXPECT_TRUE(Find(1)->pressedThisFrame);

    // With no event fed, the touch stays listed but falls to Stationary, and the pressed flag
    // lasts one frame.
    world.Frame();
    EXPECT_EQ(Find(1)->phase, TouchPhase::Stationary);
    EXPECT_FALSE(Find(1)->pressedThisFrame);

    // Two moves in one frame merge into a single delta, measured from the previous frame's
    // position: (130, 190) - (100, 200) = (30, -10). The start position stays at 100.
    InputFeeder::MoveTouch(1, {110.0f, 200.0f});
    InputFeeder::MoveTouch(1, {130.0f, 190.0f});
    world.Frame();
    EXPECT_EQ(Find(1)->phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Find(1)->delta.x, 30.0f);
    EXPECT_FLOAT_EQ(Find(1)->delta.y, -10.0f);
    EXPECT_FLOAT_EQ(Find(1)->startPosition.x, 100.0f);

    world.Frame();
    EXPECT_EQ(Find(1)->phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(Find(1)->delta.x, 0.0f);

    // EndTouch carries no position, so the ended touch keeps its last one. It stays listed for
    // this one frame and is gone after the next.
    InputFeeder::EndTouch(1);
    world.Frame();
    EXPECT_EQ(Find(1)->phase, TouchPhase::Ended);
    EXPECT_TRUE(Find(1)->releasedThisFrame);
    EXPECT_FLOAT_EQ(Find(1)->position.x, 130.0f);

    world.Frame();
    EXPECT_EQ(Find(1), nullptr);
    EXPECT_EQ(Count(), 0u);
}

TEST_F(TouchscreenTest, TapWithinOneFrameIsSeenOnce) {
    InputFeeder::BeginTouch(7, {5.0f, 5.0f});
    // Begin and end before the same frame give one entry with both flags set, and Ended is the
    // phase that shows.
    InputFeeder::EndTouch(7);
    world.Frame();
    ASSERT_EQ(Count(), 1u);
    const Touch& t = Touchscreen::current()->touches()[0];
    EXPECT_TRUE(t.pressedThisFrame);
    EXPECT_TRUE(t.releasedThisFrame);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    world.Frame();
    EXPECT_EQ(Count(), 0u);
}

TEST_F(TouchscreenTest, PrimaryTouchIsTheFirstFingerAndIsNotHandedOn) {
    InputFeeder::BeginTouch(1, {0.0f, 0.0f});
    world.Frame();
    InputFeeder::BeginTouch(2, {50.0f, 0.0f});
    world.Frame();
    ASSERT_NE(Touchscreen::current()->primaryTouch(), nullptr);
    EXPECT_EQ(Touchscreen::current()->primaryTouch()->touchId, 1);

    // The ended finger is still primary during its last frame. After that the role stays empty
    // even though finger 2 is down.
    InputFeeder::EndTouch(1);
    world.Frame();
    EXPECT_EQ(Touchscreen::current()->primaryTouch()->phase, TouchPhase::Ended);
    world.Frame();
    EXPECT_EQ(Touchscreen::current()->primaryTouch(), nullptr) << "finger 2 is still down but not primary";

    // Finger 2 lifts as finger 3 lands, so no older finger is held and finger 3 can become
    // primary.
    InputFeeder::EndTouch(2);
    InputFeeder::BeginTouch(3, {9.0f, 9.0f});
    world.Frame();
    ASSERT_NE(Touchscreen::current()->primaryTouch(), nullptr);
    EXPECT_EQ(Touchscreen::current()->primaryTouch()->touchId, 3);
}

TEST_F(TouchscreenTest, WithMultiTouchOffASecondFingerIsIgnoredFromStartToEnd) {
    InputSystem::SetMultiTouchEnabled(false);
    LogCapture log;
    InputFeeder::BeginTouch(1, {0.0f, 0.0f});
    InputFeeder::BeginTouch(2, {50.0f, 0.0f});
    world.Frame();
    // The move of the ignored finger is dropped without hiding the move of finger 1 fed after it.
    InputFeeder::MoveTouch(2, {60.0f, 0.0f});
    InputFeeder::MoveTouch(1, {10.0f, 0.0f});
    world.Frame();
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(Find(2), nullptr);
    EXPECT_EQ(Find(1)->phase, TouchPhase::Moved);
    InputFeeder::EndTouch(2);
    InputFeeder::EndTouch(1);
    world.Frame();
    EXPECT_EQ(log.Lines().size(), 0u) << "an ignored finger is not a feeding mistake";

    // Id 2 is not barred for good: once the ignored finger has lifted, the same id can begin
    // normally.
    InputFeeder::BeginTouch(2, {0.0f, 0.0f});
    world.Frame();
    EXPECT_NE(Find(2), nullptr) << "a lone finger is accepted again";
}

TEST_F(TouchscreenTest, FeedingMistakesAreReportedAndChangeNothing) {
    LogCapture log;
    // Three of these four calls are mistakes: moving 4 and ending 5, which never began, and
    // beginning 6 twice. The first begin of 6 is valid, so its position stays 1, not 2.
    InputFeeder::MoveTouch(4, {1.0f, 1.0f});
    InputFeeder::EndTouch(5);
    InputFeeder::BeginTouch(6, {1.0f, 1.0f});
    InputFeeder::BeginTouch(6, {2.0f, 2.0f});
    world.Frame();
    EXPECT_EQ(log.CountOf(LogType::Warning), 3);
    ASSERT_EQ(Count(), 1u);
    EXPECT_FLOAT_EQ(Find(6)->position.x, 1.0f);
}

TEST_F(TouchscreenTest, AnIdEndedAndBegunInOneFrameShowsBothTouches) {
    InputFeeder::BeginTouch(1, {0.0f, 0.0f});
    world.Frame();
    // The old touch keeps its Ended entry at index 0 while the new one is listed as well. Lookup
    // by id and the primary role both go to the new touch.
    InputFeeder::EndTouch(1);
    InputFeeder::BeginTouch(1, {40.0f, 40.0f});
    world.Frame();
    ASSERT_EQ(Count(), 2u);
    EXPECT_EQ(Touchscreen::current()->touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Find(1)->phase, TouchPhase::Began);
    EXPECT_EQ(Touchscreen::current()->primaryTouch(), Find(1));
}

}  // namespace
