/*
 * Checks scale and rotation loops that run one tween after another: how the loop type sets the
 * ends of the next run, when that run begins, and what the delay, the direction and a bad duration
 * do. A loop starts when its object is switched on, so the tests set its fields on an inactive
 * object and activate it last. They then step quarter-second frames and read the transform, the
 * run counter or the current tween case. A one-second run takes four steps, but a following run
 * takes its first one in the frame that ended the run before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Json.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Scripts/Animations/RotateLoopTween.h"
#include "game/Scripts/Animations/ScaleLoopTween.h"
#include "tests/game/Modules/Tween/TweenTestSupport.h"

using namespace Vornay;
using engine::Vector3;

namespace {

using RunEnds = std::pair<float, float>;  // x of the run's start and end

}  // namespace

class LoopingTweens : public Vornay::testing::TweenWorld {
protected:
    // A loop on an inactive object, to be configured and then switched on with Activate.
    ScaleLoopTween* MakeScaleLoop(LoopType loopType, int loopAmount, Vector3 target = Vector3(2, 2, 2)) {
        auto* go = world.Create("Pulse");
        go->SetActive(false);
        auto* loop = go->AddComponent<ScaleLoopTween>();
        loop->duration = 1.0f;
        loop->loopType = loopType;
        loop->loopAmount = loopAmount;
        loop->target = target;
        return loop;
    }

    static void Activate(engine::Behaviour* loop) { loop->gameObject()->SetActive(true); }

    // Steps frames and records each run's ends as the runs start.
    std::vector<RunEnds> RecordRuns(ScaleLoopTween* loop, int frames) {
        std::vector<RunEnds> runs;
        // Holding the last case keeps its memory in use, so a new run cannot get the same address
        // and be taken for the old one.
        std::shared_ptr<TweenCase> seen;
        auto note = [&] {
            auto current = loop->TweenCaseOfRun();
            if (current == seen || !current) return;
            seen = current;
            auto scale = std::dynamic_pointer_cast<TransformTweenCases::Scale>(current);
            // ASSERT_NE returns from the function it stands in, which must return void. Inside the
            // lambda it leaves just this note, before the null pointer would be used.
            ASSERT_NE(scale, nullptr);
            runs.emplace_back(scale->StartValue().x, scale->ResultValue().x);
        };
        // The first run begins on activation, so it is noted before any frame is stepped.
        note();
        for (int i = 0; i < frames; ++i) {
            Frame();
            note();
        }
        return runs;
    }
};

TEST_F(LoopingTweens, LoopTypesShapeTheRuns) {
    // With an initial scale of 1 and a target of 2, Yoyo swaps the ends after a run, Increment
    // moves both up by the distance of 1, and Repeat uses the same ends again.
    struct Row {
        LoopType loopType;
        int loopAmount;
        std::vector<RunEnds> runs;
        float finalScale;
    };
    const Row rows[] = {
        {LoopType::Yoyo, 4, {{1, 2}, {2, 1}, {1, 2}, {2, 1}}, 1.0f},
        {LoopType::Increment, 3, {{1, 2}, {2, 3}, {3, 4}}, 4.0f},
        {LoopType::Repeat, 3, {{1, 2}, {1, 2}, {1, 2}}, 2.0f},
    };
    for (const Row& row : rows) {
        auto* loop = MakeScaleLoop(row.loopType, row.loopAmount);
        Activate(loop);
        // Four frames per run are more than enough, and the spare ones would record a run beyond
        // the loop amount.
        EXPECT_EQ(RecordRuns(loop, 4 * row.loopAmount + 4), row.runs) << engine::EnumToString(row.loopType);
        EXPECT_EQ(loop->transform()->localScale(), Vector3::one * row.finalScale);
        EXPECT_EQ(loop->LoopId(), row.loopAmount);
        EXPECT_FALSE(loop->TweenCaseOfRun()->IsActive());
    }
}

TEST_F(LoopingTweens, NextRunStartsInThePassThatEndedThePreviousOne) {
    auto* loop = MakeScaleLoop(LoopType::Yoyo, 0);
    Activate(loop);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Frame();
        seen.push_back(loop->transform()->localScale().x);
    }
    // The peak of 2 is not seen: the fourth frame ends the first run at 2 and at once takes the
    // way back one step down, to 1.75.
    EXPECT_EQ(seen, (std::vector<float>{1.25f, 1.5f, 1.75f, 1.75f, 1.5f, 1.25f}));
}

TEST_F(LoopingTweens, EndlessLoopRunsUntilDisabledAndRestartsFromTheCapturedValue) {
    auto* loop = MakeScaleLoop(LoopType::Increment, 0);
    Activate(loop);
    // The first run ends in frame 4 and later ones three frames apart, at 7, 10 and so on. Frame
    // 40 ends run 13, as 4 + 12 * 3 = 40, and starts run 14.
    Frames(40);
    EXPECT_EQ(loop->LoopId(), 14);  // each later run also takes the step that ended the one before
    auto running = loop->TweenCaseOfRun();
    EXPECT_TRUE(running->IsActive());
    loop->SetEnabled(false);
    EXPECT_FALSE(running->IsActive());
    const Vector3 stopped = loop->transform()->localScale();
    Frames(4);
    EXPECT_EQ(loop->transform()->localScale(), stopped);

    // Increment has moved the ends far up by now, yet switching on again puts back the scale of 1
    // and starts the counter over.
    loop->SetEnabled(true);
    EXPECT_EQ(loop->transform()->localScale(), Vector3::one);
    EXPECT_EQ(loop->LoopId(), 1);
}

TEST_F(LoopingTweens, OnlyTheFirstRunWaitsTheDelay) {
    auto* loop = MakeScaleLoop(LoopType::Repeat, 0);
    loop->delay = 0.5f;
    Activate(loop);
    // These two frames use up the delay of 0.5 s; the three after them bring the scale to 1.75.
    Frames(2);
    EXPECT_EQ(loop->transform()->localScale().x, 1.0f);
    Frames(3);
    EXPECT_EQ(loop->transform()->localScale().x, 1.75f);
    auto first = loop->TweenCaseOfRun();
    Frame();
    // The first run has ended and the second, without delay, has taken its first step.
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(loop->TweenCaseOfRun()->Delay(), 0.0f);
    EXPECT_EQ(loop->transform()->localScale().x, 1.25f);
}

TEST_F(LoopingTweens, FromRunsFromTheTargetToTheInitialValue) {
    auto* loop = MakeScaleLoop(LoopType::Repeat, 1, Vector3(3, 3, 3));
    loop->type = TweenTargetType::From;
    Activate(loop);
    // A From loop jumps to the target on activation, before the first frame.
    EXPECT_EQ(loop->transform()->localScale(), Vector3(3, 3, 3));
    Frames(4);
    EXPECT_EQ(loop->transform()->localScale(), Vector3::one);
}

TEST_F(LoopingTweens, DurationOfZeroOrLessIsRefused) {
    for (float duration : {0.0f, -1.0f}) {
        auto* loop = MakeScaleLoop(LoopType::Repeat, 0);
        loop->duration = duration;
        // Made anew for each duration, so a message from the first pass cannot satisfy the second.
        engine::LogCapture log;
        Activate(loop);
        EXPECT_TRUE(log.Contains("[ScaleLoopTween]: The duration must be above 0!"));
        EXPECT_EQ(loop->TweenCaseOfRun(), nullptr);
    }
    // A refused loop must not have left a tween behind for the frame to step.
    Frame();
    EXPECT_EQ(PerFramePhase().tweensCount, 0);
}

TEST_F(LoopingTweens, RunsShorterThanAFrameFinishAtMostOncePerFrame) {
    auto* loop = MakeScaleLoop(LoopType::Yoyo, 0);
    loop->duration = 0.01f;
    Activate(loop);
    // Two from the first frame and one from each of the other five make 7. Without this limit an
    // endless loop of such short runs could keep one pass from ending.
    Frames(6);
    // Two runs in the first frame (the first began outside the pass), then one per frame.
    EXPECT_EQ(loop->LoopId(), 7);
}

TEST_F(LoopingTweens, CustomCurveReplacesTheEasing) {
    auto* loop = MakeScaleLoop(LoopType::Repeat, 1);
    loop->hasCustomCurve = true;
    loop->customCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    loop->easing = Ease::Type::QuadIn;
    Activate(loop);
    Frames(2);
    EXPECT_FLOAT_EQ(loop->transform()->localScale().x, 1.25f);
}

TEST_F(LoopingTweens, RotationSwingsThroughTheAuthoredAnglesNotTheReadBack) {
    auto* go = world.Create("Swing");
    go->transform()->SetEulerAngles(Vector3(0, 30, 0));
    go->SetActive(false);
    auto* loop = go->AddComponent<RotateLoopTween>();
    loop->duration = 1.0f;
    loop->type = TweenTargetType::From;
    loop->target = Vector3(0, -30, 0);
    loop->loopType = LoopType::Yoyo;
    go->SetActive(true);
    // The swing goes from -30 to 30 and is at 0 half-way. Had -30 been read back as 330, the
    // middle between 330 and 30 would be 180.
    Frames(2);
    EXPECT_NEAR(std::remainder(go->transform()->eulerAngles().y, 360.0f), 0.0f, 1e-3f);
    // Frame 4 ends the first run and starts the way back, so frame 5 is again at the middle. The
    // remainder makes 360 and 0 count as the same angle.
    Frames(3);
    EXPECT_NEAR(std::remainder(go->transform()->eulerAngles().y, 360.0f), 0.0f, 1e-3f);
}

TEST_F(LoopingTweens, AuthoredInContentWithItsTypeFieldBesideTheComponentType) {
    // "$type" names the component; "type" is the loop's own From/To field.
    const engine::GameObject* authored = engine::SceneBuilder::BuildTemplate(engine::Json::parse(R"({"prefab": {
        "name": "Pulse", "components": [{"$type": "ScaleLoopTween", "duration": 0.5, "delay": 0.25,
            "easing": "QuadOutIn", "hasCustomCurve": false, "loopAmount": 2, "loopType": "Yoyo",
            "type": "From", "target": [2, 2, 2]}]}})"),
                                                                             "Pulse.json");
    // The copy is active, so its loop starts here with the fields read from the content.
    auto* clone = engine::Instantiate(authored);
    auto* loop = clone->GetComponent<ScaleLoopTween>();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->easing, Ease::Type::QuadOutIn);
    EXPECT_EQ(loop->loopType, LoopType::Yoyo);
    EXPECT_EQ(loop->type, TweenTargetType::From);
    // From: the first run starts at the target, after the delay, and goes back to the initial scale.
    EXPECT_EQ(clone->transform()->localScale(), Vector3(2, 2, 2));
    // One frame of delay and two for the first run; the third frame also starts the second run,
    // which goes back to the target in one more.
    Frames(3);
    EXPECT_EQ(loop->LoopId(), 2);
    Frame();
    EXPECT_EQ(clone->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(loop->TweenCaseOfRun()->IsActive());
}
