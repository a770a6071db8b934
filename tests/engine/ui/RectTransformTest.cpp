/*
 * Checks the arithmetic that links anchors, pivot, anchored position and size to a rect's local
 * and world placement. Most tests hang children under a parent of 400 x 200, change one thing,
 * such as the parent's size, the position or the parent itself, and compare the derived values
 * with hand-computed ones. The last test loads an authored template and checks that the same
 * relations hold for its clone.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

void ExpectNear(const Vector2& actual, const Vector2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Compares origin and size separately, so a failure shows whether the rect was misplaced or
// missized.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    ExpectNear(actual.position(), expected.position(), what);
    ExpectNear(actual.size(), expected.size(), what);
}

// A parent 400 x 200 with a centred pivot: its rect is (-200, -100) .. (200, 100).
RectTransform* MakeParent() { return MakeRect("Parent", nullptr, Centred({400.0f, 200.0f})); }

}  // namespace

TEST(RectTransformTest, AnchorsAndPivotPlaceTheRectInTheParent) {
    TestWorld world;
    RectTransform* parent = MakeParent();
    struct Case {
        const char* name;
        // Given as anchor min, anchor max, pivot, anchored position and size delta. The size is
        // the parent's size times the anchor span plus the delta: for the middle half, 400 x 0.5 +
        // 10 = 210 wide and 200 x 0 + 20 = 20 high.
        RectSpec spec;
        // Measured from the rect's own pivot, so it starts at minus pivot times size: a pivot of
        // (1, 1) on 30 x 40 starts at (-30, -40).
        Rect rect;
        // The pivot's place relative to the parent's pivot. For the top strip, the anchors lie on
        // the parent's top edge at 100 and the offset of -5 gives 95.
        Vector2 local;
    };
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}}, {-50, -25, 100, 50}, {10, 20}},
        {"stretched with insets", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {-190, -80, 380, 160}, {0, 0}},
        {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}}, {0, 0, 50, 50}, {-195, -95}},
        {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 40}}, {-30, -40, 30, 40}, {190, 90}},
        {"top strip", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 60}}, {-200, -60, 400, 60}, {0, 95}},
        {"middle half, left pivot", {{0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {0, 0}, {10, 20}}, {0, -10, 210, 20},
         {-100, 0}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = MakeRect(c.name, parent, c.spec);
        ExpectRect(rt->rect(), c.rect, c.name);
        ExpectNear({rt->localPosition().x, rt->localPosition().y}, c.local, c.name);
        // Reads back what was written, which shows that deriving the local position does not
        // disturb the anchored one.
        ExpectNear(rt->anchoredPosition(), c.spec.position, c.name);
        // World corners: the parent sits at the origin unscaled, so they are local rect corners.
        std::array<Vector3, 4> corners;
        rt->GetWorldCorners(corners);
        // Corner 0 is the bottom left and corner 2 the top right.
        ExpectNear({corners[0].x, corners[0].y}, c.local + c.rect.min(), c.name);
        ExpectNear({corners[2].x, corners[2].y}, c.local + c.rect.max(), c.name);
    }
}

TEST(RectTransformTest, ParentResizeKeepsAnchoredPositionAndStretchesChildren) {
    TestWorld world;
    RectTransform* parent = MakeParent();
    RectTransform* corner = MakeRect("Corner", parent, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 40}});
    RectTransform* fill = MakeRect("Fill", parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Stretched inside a stretched rect, so a resize of the parent has to pass through two levels
    // to reach it.
    RectTransform* grandchild = MakeRect("Inner", fill, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}});

    parent->SetSizeDelta({600.0f, 300.0f});
    ExpectNear(corner->anchoredPosition(), {-10, -10}, "corner anchored");
    // The parent's top-right corner is now at (300, 150). The child stays 10 in from both edges,
    // so its local position changes while its anchored position does not.
    ExpectNear({corner->localPosition().x, corner->localPosition().y}, {290, 140}, "corner local");
    ExpectRect(fill->rect(), {-300, -150, 600, 300}, "fill");
    // The inner rect is 10 smaller than its 600 x 300 parent in each direction, 5 on every side.
    ExpectRect(grandchild->rect(), {-295, -145, 590, 290}, "grandchild");
}

TEST(RectTransformTest, PositionWritesAndReparentingFollowTheOriginalEngine) {
    TestWorld world;
    RectTransform* parent = MakeParent();
    RectTransform* other = MakeRect("Other", nullptr, Centred({100, 100}, {1000, 0}));
    RectTransform* rt = MakeRect("Child", parent, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 30}, {10, 10}});

    // Writing the local position moves the anchored position.
    rt->SetLocalPosition({-150.0f, -50.0f, 7.0f});
    // The anchor is the parent's bottom-left corner at (-200, -100), so a local (-150, -50) is
    // (50, 50) away from it. Depth has no anchor and passes through unchanged.
    ExpectNear(rt->anchoredPosition(), {50, 50}, "after local write");
    EXPECT_FLOAT_EQ(rt->anchoredPosition3D().z, 7.0f);

    // Keeping local values keeps the anchored position under the new parent's anchors.
    rt->SetParent(other, false);
    ExpectNear(rt->anchoredPosition(), {50, 50}, "reparented without world position");
    // The new parent is 100 x 100 around (1000, 0), so its bottom-left corner is at (950, -50).
    // Adding the kept (50, 50) gives (1000, 0): the child moves in the world.
    ExpectNear({rt->position().x, rt->position().y}, {1000 - 50 + 50, -50 + 50}, "world after reparent");

    // Keeping the world position recomputes the anchored position.
    const Vector3 world0 = rt->position();
    rt->SetParent(parent, true);
    EXPECT_NEAR(rt->position().x, world0.x, 1e-3f);
    EXPECT_NEAR(rt->position().y, world0.y, 1e-3f);
    // The anchor corner is at (-200, -100) in the world again, so staying at (1000, 0) takes an
    // anchored position of (1200, 100).
    ExpectNear(rt->anchoredPosition(), {world0.x + 200, world0.y + 100}, "reparented keeping world");
}

TEST(RectTransformTest, EdgeInsetsOffsetsAndSizeWithAnchors) {
    TestWorld world;
    RectTransform* parent = MakeParent();
    struct Case {
        RectTransform::Edge edge;
        float inset;
        float size;
        // The inset plus the pivot's share of the size, negative from the right and top. Left is
        // 10 + 0.25 x 40 = 20, and right is -(10 + 0.75 x 40) = -40.
        Vector2 anchored;
    };
    // Pivot (0.25, 0.75) shows how the pivot shares the size on each edge.
    const Case cases[] = {
        {RectTransform::Edge::Left, 10, 40, {20, 0}},
        {RectTransform::Edge::Right, 10, 40, {-40, 0}},
        {RectTransform::Edge::Top, 5, 20, {0, -10}},
        {RectTransform::Edge::Bottom, 5, 20, {0, 20}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = MakeRect("Edge", parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {100, 100}});
        // The rect starts with centre anchors, but the expected values count from the edge, so the
        // call must also move the anchors to that edge. With centre anchors the left case would
        // read -180.
        rt->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        ExpectNear(rt->anchoredPosition(), c.anchored, EnumToString(c.edge).c_str());
        // Index 1 selects the height and 0 the width; only the axis across the given edge gets the
        // new size.
        const int axis = (c.edge == RectTransform::Edge::Top || c.edge == RectTransform::Edge::Bottom) ? 1 : 0;
        EXPECT_FLOAT_EQ(rt->rect().size()[axis], c.size);
    }

    RectTransform* stretched = MakeRect("Stretched", parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    stretched->SetOffsetMin({10, 20});
    // Setting the upper corner must leave the lower one in place, which the offsetMin check below
    // confirms. The width becomes 400 - 10 - 30 = 360 and the height 200 - 20 - 40 = 140.
    stretched->SetOffsetMax({-30, -40});
    ExpectRect(stretched->rect(), {-180, -70, 360, 140}, "offsets");
    ExpectNear(stretched->offsetMin(), {10, 20}, "offsetMin");
    ExpectNear(stretched->offsetMax(), {-30, -40}, "offsetMax");
    // The unequal insets shift the centre: horizontally the rect runs from -190 to 170, and its
    // middle is -10.
    ExpectNear({stretched->localPosition().x, stretched->localPosition().y}, {-10, -10}, "offset centre");

    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.0f);
    EXPECT_FLOAT_EQ(stretched->rect().width, 100.0f);
    // The anchors still span the whole 400, so a width of 100 is stored as 100 - 400.
    EXPECT_FLOAT_EQ(stretched->sizeDelta().x, -300.0f);
}

TEST(RectTransformTest, TemplatesKeepAuthoredLayoutWhenInstantiatedUnderAParent) {
    TestWorld world;
    // Set up before the template is loaded and kept until the test ends.
    FixtureAssets assets;
    GameObject* panel = Resources::LoadTemplate("prefabs/Panel");
    ASSERT_NE(panel, nullptr);
    // The cast yields null for a plain transform, so the check after it also proves that the
    // template's root is a RectTransform.
    auto* templateRect = dynamic_cast<RectTransform*>(panel->transform());
    ASSERT_NE(templateRect, nullptr);
    ExpectNear(templateRect->pivot(), {0, 1}, "authored pivot");

    RectTransform* parent = MakeParent();
    GameObject* clone = Instantiate(panel, parent);
    auto* rt = dynamic_cast<RectTransform*>(clone->transform());
    ASSERT_NE(rt, nullptr);
    // Top-left anchored, 12 in and 8 down, 100 x 30.
    ExpectNear(rt->anchoredPosition(), {12, -8}, "anchored");
    // The parent's top-left corner is (-200, 100); 12 to the right and 8 down gives (-188, 92).
    ExpectNear({rt->localPosition().x, rt->localPosition().y}, {-188, 92}, "local");
    auto* label = dynamic_cast<RectTransform*>(rt->Find("Label"));
    ASSERT_NE(label, nullptr);
    // The label is 10 smaller than the 100 x 30 panel in each direction and is measured from its
    // centred pivot.
    ExpectRect(label->rect(), {-45, -10, 90, 20}, "stretched child with insets");
}
