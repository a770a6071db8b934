/*
 * Checks that tweens on UI components pass through known values half way and stop on the exact
 * target. The fixture adds a canvas to the tween world, and Rect makes children with a fixed size
 * and position, from which many expected numbers follow. The tests start tweens of one second,
 * which is four quarter-second frames, so two frames reach the middle and four the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDistanceFieldText.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"
#include "game/Modules/Tween/Cases/ImageTweenCases.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"
#include "game/Modules/Tween/Cases/TextTweenCases.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "tests/game/Modules/Tween/TweenTestSupport.h"

using namespace Vornay;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using R = RectTransformTweenCases;

class UITweens : public Vornay::testing::TweenWorld {
protected:
    // The base call comes first because it creates the scheduler that the tweens under test run
    // on.
    void SetUp() override {
        TweenWorld::SetUp();
        auto* canvas = engine::GameObject::CreateWith<RectTransform>("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        root = canvas->transform();
    }

    // A rectangle starts at size 100 x 50 and position (10, 20). Changing these shifts the
    // expected values in the tests below.
    RectTransform* Rect(const std::string& name) {
        auto* go = engine::GameObject::CreateWith<RectTransform>(name, root);
        auto* rect = static_cast<RectTransform*>(go->transform());
        rect->SetSizeDelta(Vector2(100, 50));
        rect->SetAnchoredPosition(Vector2(10, 20));
        return rect;
    }

    engine::Transform* root = nullptr;
};

TEST_F(UITweens, FloatPropertiesReachHalfWayAndTheExactResult) {
    // A row's start function adds the component, starts the tween and returns a reader for the
    // property, so one loop can treat different component types alike.
    struct Row {
        const char* name;
        std::function<std::function<float()>(engine::GameObject*)> start;
        float from;
        float to;
    };
    const std::vector<Row> rows = {
        {"canvas group DOFade",
         [](engine::GameObject* go) {
             // No alpha is set, so the row's starting value of 1 rests on a new group being
             // opaque.
             auto* g = go->AddComponent<engine::CanvasGroup>();
             UITweenCases::DOFade(g, 0.0f, 1.0f);
             return std::function<float()>([g] { return g->alpha(); });
         },
         1.0f, 0.0f},
        {"DOPreferredHeight",
         [](engine::GameObject* go) {
             auto* e = go->AddComponent<engine::LayoutElement>();
             e->SetPreferredHeight(40.0f);
             UITweenCases::DOPreferredHeight(e, 80.0f, 1.0f);
             return std::function<float()>([e] { return e->preferredHeight(); });
         },
         40.0f, 80.0f},
        {"DOFillAmount",
         [](engine::GameObject* go) {
             auto* i = go->AddComponent<engine::Image>();
             i->SetFillAmount(0.0f);
             ImageTweenCases::DOFillAmount(i, 1.0f, 1.0f);
             return std::function<float()>([i] { return i->fillAmount(); });
         },
         0.0f, 1.0f},
        {"graphic DOFade",
         [](engine::GameObject* go) {
             auto* i = go->AddComponent<engine::Image>();
             GraphicTweenCases::DOFade(i, 0.5f, 1.0f);
             return std::function<float()>([i] { return i->color().a; });
         },
         1.0f, 0.5f},
    };
    for (const Row& row : rows) {
        auto read = row.start(Rect(row.name)->gameObject());
        Frames(2);
        // For the preferred height this is (40 + 80) x 0.5 = 60.
        EXPECT_FLOAT_EQ(read(), (row.from + row.to) * 0.5f) << row.name;
        Frames(2);
        // Compared exactly, unlike the half-way value: the last frame must leave the target value
        // itself.
        EXPECT_EQ(read(), row.to) << row.name;
    }
}

TEST_F(UITweens, RectanglesMoveAndResizeThroughTheRectOrItsGraphic) {
    auto* moved = Rect("Moved");
    auto* image = moved->gameObject()->AddComponent<engine::Image>();
    R::DOAnchoredPosition(image, Vector2(30, 60), 1.0f);
    auto* deep = Rect("Deep");
    // The z of 8 is reached from 0, hence the 4 expected after half the time.
    R::DOAnchoredPosition(deep, Vector3(30, 60, 8), 1.0f);
    auto* sized = Rect("Sized");
    R::DOSize(sized, Vector2(200, 150), 1.0f);
    auto* scaled = Rect("Scaled");
    // The factor multiplies the starting size: 100 x 50 becomes 200 x 100, passing 150 x 75 half
    // way.
    R::DOSizeScale(scaled->gameObject()->AddComponent<engine::Image>(), 2.0f, 1.0f);
    Frames(2);
    EXPECT_EQ(moved->anchoredPosition(), Vector2(20, 40));
    EXPECT_EQ(deep->anchoredPosition3D(), Vector3(20, 40, 4));
    EXPECT_EQ(sized->sizeDelta(), Vector2(150, 100));
    EXPECT_EQ(scaled->sizeDelta(), Vector2(150, 75));
    Frames(2);
    EXPECT_EQ(moved->anchoredPosition(), Vector2(30, 60));
    EXPECT_EQ(deep->anchoredPosition3D(), Vector3(30, 60, 8));
    EXPECT_EQ(sized->sizeDelta(), Vector2(200, 150));
    EXPECT_EQ(scaled->sizeDelta(), Vector2(200, 100));
}

TEST_F(UITweens, VerticalOffsetPullsTheHeightThroughTheCurve) {
    auto* rect = Rect("Coin");
    R::DOAnchoredPositionWithVerticalOffset(rect, Vector2(50, 100), engine::AnimationCurve::Constant(0, 1, 2), 1.0f);
    Frames(2);
    // x half-way; y = 20 + (100 x 2 - 20) x 0.5.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, 110));
    Frames(2);
    // At full progress the formula above would give y = 200, yet the tween must end on the
    // requested 100.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(50, 100));
}

TEST_F(UITweens, AnchoredShakeStaysInsideTheCircleAndReturns) {
    auto* rect = Rect("Shaken");
    R::DOAnchoredPositionShake(rect, 8.0f, 1.0f);
    for (int i = 1; i <= 3; ++i) {
        Frame();
        // The allowed radius grows with progress: 2, 4 and 6 units after frames one to three. Only
        // an upper bound is checked, with a little slack for rounding.
        EXPECT_LE(Vector2::Distance(rect->anchoredPosition(), Vector2(10, 20)), 8.0f * i / 4.0f + 1e-4f);
    }
    Frame();
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
}

TEST_F(UITweens, GraphicColourInterpolatesPerChannel) {
    auto* image = Rect("Tinted")->gameObject()->AddComponent<engine::Image>();
    image->SetColor(Color(0, 0, 0, 1));
    GraphicTweenCases::DOColor(image, Color(1, 0.5f, 0, 0), 1.0f);
    Frames(2);
    // Alpha runs against the other channels here, from 1 down to 0, so it also stands at 0.5 in
    // the middle.
    EXPECT_EQ(image->color(), Color(0.5f, 0.25f, 0, 0.5f));
    Frames(2);
    EXPECT_EQ(image->color(), Color(1, 0.5f, 0, 0));
}

TEST_F(UITweens, FontSizesStepInWholeNumbers) {
    auto* text = Rect("Label")->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);
    TextTweenCases::DOFontSize(text, 30, 1.0f);
    auto* tmp = Rect("Title")->gameObject()->AddComponent<engine::UIDistanceFieldText>();
    tmp->SetFontSize(20.0f);
    TextTweenCases::DOFontSize(tmp, 30.5f, 1.0f);
    std::vector<int> sizes;
    std::vector<float> tmpSizes;
    for (int i = 0; i < 4; ++i) {
        Frame();
        sizes.push_back(text->fontSize());
        tmpSizes.push_back(tmp->fontSize());
    }
    // Fractions are cut off, not rounded: 20 + 10 x 0.25 = 22.5 gives 22, and 27.5 gives 27.
    EXPECT_EQ(sizes, (std::vector<int>{22, 25, 27, 30}));
    // The float size steps the same way, 20 + 10.5 x 0.75 = 27.875 giving 27, but the last frame
    // sets the full 30.5.
    EXPECT_EQ(tmpSizes, (std::vector<float>{22.0f, 25.0f, 27.0f, 30.5f}));
}
