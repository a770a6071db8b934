/*
 * Checks where layout groups and size fitters put their rects, by comparing positions and sizes
 * with values worked out by hand. A test builds a small hierarchy, gives the children preferred or
 * flexible sizes, and then runs layout, either through a world frame or by forcing a rebuild of
 * one root. Results have to be read after that step, because setters alone do not move or resize
 * anything.
 */
#include <gtest/gtest.h>

#include "engine/core/TestWorld.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

// Returns the element so that a caller can chain a further setting, as the horizontal test does
// with flexible widths.
LayoutElement* AddElement(RectTransform* rt, float preferredWidth, float preferredHeight) {
    auto* e = rt->gameObject()->AddComponent<LayoutElement>();
    e->SetPreferredWidth(preferredWidth);
    e->SetPreferredHeight(preferredHeight);
    return e;
}

// The children have centred pivots and are anchored to the group's top-left corner, so the
// position is the child's centre measured from that corner, with y negative going down.
struct Placed {
    Vector2 anchored;
    Vector2 size;
};

// Compares with a small tolerance because shares such as 190 / 3 have no exact float value.
void ExpectPlaced(const RectTransform* rt, const Placed& p, const std::string& what) {
    EXPECT_NEAR(rt->anchoredPosition().x, p.anchored.x, 1e-3f) << what;
    EXPECT_NEAR(rt->anchoredPosition().y, p.anchored.y, 1e-3f) << what;
    EXPECT_NEAR(rt->rect().width, p.size.x, 1e-3f) << what;
    EXPECT_NEAR(rt->rect().height, p.size.y, 1e-3f) << what;
}

}  // namespace

TEST(LayoutTest, VerticalGroupPlacesChildrenByMinPreferredAndFlexibleSizes) {
    // A 200-wide column, padding 10 left and right and 20 on top, spacing 5; the children ask for
    // heights 50 and 100 (and, where they are not stretched, width 60).
    struct Case {
        const char* name;
        // With 300, 275 remain after the top padding and the spacing, 125 more than the 150
        // preferred. With 100, only 75 remain, half of what is preferred.
        float height;
        // Matters only when room is left over. Centred, the 155-high block sits in the 280 below
        // the padding, so it starts at 20 + 62.5 and the first centre is at 107.5.
        TextAnchor alignment;
        bool expandWidth;
        // When forced, the 125 surplus is split equally, 62.5 each, giving 112.5 and 162.5.
        // Otherwise it stays empty.
        bool expandHeight;
        // When false, the group only positions the children, and their own heights of 40 and 60
        // are used instead of the preferred 50 and 100.
        bool controlHeight;
        Placed first;
        Placed second;
    };
    const Case cases[] = {
        {"preferred sizes from the top, full width", 300, TextAnchor::UpperLeft, true, false, true,
         {{100, -45}, {180, 50}}, {{100, -125}, {180, 100}}},
        {"centred block, own width", 300, TextAnchor::MiddleCenter, false, false, true,
         {{100, -107.5f}, {60, 50}}, {{100, -187.5f}, {60, 100}}},
        {"surplus shared by forced flexibility", 300, TextAnchor::UpperLeft, true, true, true,
         {{100, -76.25f}, {180, 112.5f}}, {{100, -218.75f}, {180, 162.5f}}},
        {"too little room: halfway from min to preferred", 100, TextAnchor::UpperLeft, true, false, true,
         {{100, -32.5f}, {180, 25}}, {{100, -75}, {180, 50}}},
        {"uncontrolled heights keep their size", 300, TextAnchor::UpperLeft, true, false, false,
         {{100, -40}, {180, 40}}, {{100, -95}, {180, 60}}},
    };
    for (const Case& c : cases) {
        // A fresh world per case keeps the column of one case out of the next one's layout pass.
        TestWorld world;
        RectTransform* column = MakeRect("Column", nullptr, Centred({200, c.height}));
        auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->SetPadding({10, 10, 20, 0});
        group->SetSpacing(5);
        group->SetChildAlignment(c.alignment);
        group->SetChildForceExpandWidth(c.expandWidth);
        group->SetChildForceExpandHeight(c.expandHeight);
        group->SetChildControlHeight(c.controlHeight);
        // The 40 and 60 differ from the preferred heights on purpose, so a result shows which of
        // the two the group used.
        RectTransform* a = MakeRect("A", column, Centred({100, 40}));
        RectTransform* b = MakeRect("B", column, Centred({100, 60}));
        AddElement(a, 60, 50);
        AddElement(b, 60, 100);
        // The frame runs the layout pass; until then the children still have the placement given
        // above.
        world.Frame();
        ExpectPlaced(a, c.first, std::string(c.name) + " / first");
        ExpectPlaced(b, c.second, std::string(c.name) + " / second");
        // Children are anchored to the top-left corner of the group.
        EXPECT_EQ(a->anchorMin(), Vector2::up) << c.name;
        EXPECT_EQ(b->anchorMax(), Vector2::up) << c.name;
    }
}

TEST(LayoutTest, HorizontalGroupSplitsTheSurplusByFlexibility) {
    TestWorld world;
    RectTransform* row = MakeRect("Row", nullptr, Centred({300, 100}));
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildForceExpandWidth(false);
    RectTransform* a = MakeRect("A", row);
    RectTransform* b = MakeRect("B", row);
    RectTransform* ignored = MakeRect("Ignored", row, Centred({30, 30}, {7, 7}));
    // Forced width expansion is off, so the shares come from these factors alone. The preferred
    // height of 20 does not show in the result, since both children are stretched to the row's
    // 100.
    AddElement(a, 50, 20)->SetFlexibleWidth(1);
    AddElement(b, 50, 20)->SetFlexibleWidth(2);
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    world.Frame();
    // 300 - 110 preferred = 190 shared 1 : 2.
    ExpectPlaced(a, {{56.6667f, -50}, {113.3333f, 100}}, "a");
    ExpectPlaced(b, {{211.6667f, -50}, {176.6667f, 100}}, "b");
    ExpectPlaced(ignored, {{7, 7}, {30, 30}}, "ignored child untouched");

    // A child switched off leaves its place; the pass runs again on the next frame.
    b->gameObject()->SetActive(false);
    world.Frame();
    // Both the width and the spacing of b are given up, so a fills all 300 and its centre moves to
    // 150.
    ExpectPlaced(a, {{150, -50}, {300, 100}}, "alone");
}

TEST(LayoutTest, FitterSizesGroupAndTextFromTheirPreferredSizes) {
    TestWorld world;
    // A column that grows with its rows.
    RectTransform* column = MakeRect("Column", nullptr, Centred({200, 10}));
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 5, 5});
    group->SetSpacing(4);
    // Without forced expansion the rows keep their preferred heights, so the column's height is
    // just their sum with padding and spacing.
    group->SetChildForceExpandHeight(false);
    auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (float h : {30.0f, 40.0f, 50.0f}) AddElement(MakeRect("Row", column), -1, h);
    // Runs the layout at once, so the new height can be read without a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(column->rect().height, 5 + 30 + 4 + 40 + 4 + 50 + 5);

    // A label that takes the size of its text: 11 characters of 20 are 110 wide, one line high.
    RectTransform* label = MakeRect("Label", nullptr, Centred({10, 10}));
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Hello world");
    auto* labelFitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    labelFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    labelFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    EXPECT_FLOAT_EQ(label->rect().width, 110.0f);
    EXPECT_FLOAT_EQ(label->rect().height, 20.0f);

    // A later change is picked up by the frame's pass, not before.
    text->SetText("Hi");
    // Reading the rect does not trigger a layout, so the width for the old text is still there.
    EXPECT_FLOAT_EQ(label->rect().width, 110.0f);
    world.Frame();
    // Two characters at 10 units each; the height is not involved, although it is also 20.
    EXPECT_FLOAT_EQ(label->rect().width, 20.0f);
}
