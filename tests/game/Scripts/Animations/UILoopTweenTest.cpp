/*
 * Checks the loops that fade a canvas group, colour an image and slide an anchored position, and
 * what happens when the component to animate is absent. Objects get a rect transform and stay
 * inactive until their loops are set up, since activation starts them. The three kinds run side by
 * side with different loop types, so the same frames check three different end values.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Animations/AnchoredPositionLoopTween.h"
#include "game/Scripts/Animations/ColorLoopTween.h"
#include "game/Scripts/Animations/FadeLoopTween.h"
#include "tests/game/Modules/Tween/TweenTestSupport.h"

using namespace Vornay;
using engine::Color;
using engine::Vector3;

class UILoops : public Vornay::testing::TweenWorld {
protected:
    engine::GameObject* UIObject(const char* name) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, nullptr);
        go->SetActive(false);
        return go;
    }

    template <class Loop>
    static void Configure(Loop* loop, LoopType loopType, int loopAmount) {
        loop->duration = 1.0f;
        loop->loopType = loopType;
        loop->loopAmount = loopAmount;
    }
};

TEST_F(UILoops, EachKindLoopsItsProperty) {
    auto* panel = UIObject("Panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* fade = panel->AddComponent<FadeLoopTween>();
    Configure(fade, LoopType::Yoyo, 2);
    fade->target = 0.0f;

    auto* badge = UIObject("Badge");
    auto* image = badge->AddComponent<engine::Image>();
    image->SetColor(Color(1, 1, 1, 1));
    auto* blink = badge->AddComponent<ColorLoopTween>();
    Configure(blink, LoopType::Repeat, 2);
    blink->target = Color(1, 0, 0, 1);

    auto* arrow = UIObject("Arrow");
    // The cast holds because UIObject creates the object with a RectTransform as its transform.
    auto* rect = static_cast<engine::RectTransform*>(arrow->transform());
    rect->SetAnchoredPosition3D(Vector3(0, 0, 0));
    auto* slide = arrow->AddComponent<AnchoredPositionLoopTween>();
    Configure(slide, LoopType::Increment, 2);
    slide->target = Vector3(10, 0, 0);

    for (auto* go : {panel, badge, arrow}) go->SetActive(true);
    // Half of the first run: red and alpha are equal at both ends of the blink, so only green and
    // blue move.
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_EQ(image->color(), Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(rect->anchoredPosition3D(), Vector3(5, 0, 0));
    // The two runs are over by frame 7, and the rest show that the values stay. Yoyo is back at 1,
    // Repeat rests on its target and Increment has added 10 twice.
    Frames(8);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(rect->anchoredPosition3D(), Vector3(20, 0, 0));
}

TEST_F(UILoops, MissingComponentIsReportedAndNothingRuns) {
    auto* bare = UIObject("Bare");
    bare->AddComponent<ColorLoopTween>();
    // Set up before the activation, which is when the message is written.
    engine::LogCapture log;
    bare->SetActive(true);
    EXPECT_TRUE(log.Contains("[ColorLoopTween]: Nothing to animate on Bare!"));
    Frame();
    EXPECT_EQ(PerFramePhase().tweensCount, 0);
}
