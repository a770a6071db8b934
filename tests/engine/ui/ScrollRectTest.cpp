#include <gtest/gtest.h>

#include "engine/core/TestWorld.h"
#include "engine/ui/ScrollRect.h"
#include "UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

// A 200 x 200 view in the middle of the screen over a 200 x 600 column hanging from its top.
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        RectTransform* view = MakeRect("View", canvas->transform(), Centred({200, 200}));
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 600}});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    // Presses at y, passes the drag threshold, then drags by dy.
    void Drag(float y, float dy) {
        Press(world, {500, y});
        MoveTo(world, {500, y + (dy > 0 ? 20.0f : -20.0f)});
        MoveTo(world, {500, y + (dy > 0 ? 20.0f : -20.0f) + dy});
    }

    TestWorld world;
    Screen1000 screen;
    EventSystem* events = MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

}  // namespace

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    world.Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    Drag(420, 550);
    // 600 - 200 can be hidden: the content stops with its bottom on the view's bottom.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // The fling's speed runs out against the end without moving the content.
    Release(world);
    world.RunFor(6.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400.0f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);

    // Dragging back past the top end stops at the top.
    Drag(580, -700);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    Release(world);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEndAndSpringsBack) {
    Drag(420, 550);
    // 150 past the end reads as less: the rubber band gives way less the further it is pulled.
    const float y = content->anchoredPosition().y;
    EXPECT_GT(y, 400.0f);
    EXPECT_LT(y, 550.0f);
    Release(world);
    world.RunFor(2.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 0.5f);
}

TEST_F(ScrollRectTest, ReleasedContentCoastsAndSlowsDown) {
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    Press(world, {500, 420});
    for (int i = 1; i <= 5; ++i) MoveTo(world, {500, 420.0f + 20.0f * static_cast<float>(i)});
    const float atRelease = content->anchoredPosition().y;
    Release(world);
    EXPECT_GT(scroll->velocity().y, 0.0f);
    world.Frame();
    const float firstStep = content->anchoredPosition().y - atRelease;
    world.Frames(10);
    const float before = content->anchoredPosition().y;
    world.Frame();
    EXPECT_GT(firstStep, content->anchoredPosition().y - before);
    world.RunFor(10.0f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
    scroll->SetVelocity({0, 500});
    scroll->StopMovement();
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndIsReported) {
    std::vector<float> reported;
    scroll->onValueChanged().AddListener([&](Vector2 v) { reported.push_back(v.y); });
    world.Frame();
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    world.Frame();
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back(), 0.25f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollRectTest, DraggingAcrossAButtonScrollsInsteadOfClicking) {
    CountingButton row;
    MakeButton(row, "Row", content, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 100}});
    Drag(560, 100);
    Release(world);
    EXPECT_EQ(row.clicks, 0);
    EXPECT_GT(content->anchoredPosition().y, 0.0f);
    // A small wobble within the drag threshold still clicks where the row is now.
    world.RunFor(2.0f);
    const float rowCentre = 600.0f + content->anchoredPosition().y - 50.0f;
    Press(world, {500, rowCentre});
    MoveTo(world, {505, rowCentre + 5.0f});
    Release(world);
    EXPECT_EQ(row.clicks, 1);
}
