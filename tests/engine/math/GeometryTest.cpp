/*
 * Checks rectangles, boxes, rays and planes on shapes small enough to work out by hand. Much of it
 * concerns edges: a Rect leaves out its upper edges, whereas Bounds counts its faces as inside.
 * Ray normalises its direction, and the box and plane hit tests depend on that to report true
 * distances.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

using engine::Bounds;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

namespace {

TEST(Rect, EdgesAndSetters) {
    // The arguments are x, y, width and height, so the right edge is 1 + 4 = 5 and the top 2 + 6 =
    // 8.
    Rect r{1.0f, 2.0f, 4.0f, 6.0f};
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_TRUE(Near(r.center(), {3.0f, 5.0f}));
    r.SetXMin(0.0f);  // the right edge stays
    EXPECT_EQ(r, Rect(0.0f, 2.0f, 5.0f, 6.0f));
    // Setting a maximum moves that edge alone: from y = 2 to 10 the height becomes 8.
    r.SetYMax(10.0f);
    EXPECT_EQ(r.height, 8.0f);
    r.SetCenter({0.0f, 0.0f});  // moves, keeps the size
    EXPECT_EQ(r, Rect(-2.5f, -4.0f, 5.0f, 8.0f));
    // Moving the minimum corner keeps the maximum at (-2.5 + 5, -4 + 8) = (2.5, 4), so the size
    // changes instead.
    r.SetMin({-1.0f, -1.0f});
    EXPECT_EQ(r.max(), Vector2(2.5f, 4.0f));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 3.0f, 5.0f), Rect(1.0f, 2.0f, 2.0f, 3.0f));
}

// With the upper edges excluded, a point on the border shared by two adjacent rectangles belongs
// to just one of them.
TEST(Rect, ContainsIncludesLowerEdgesOnly) {
    const Rect r{0.0f, 0.0f, 2.0f, 2.0f};
    struct Case {
        Vector2 p;
        bool inside;
    };
    const Case cases[] = {{{0.0f, 0.0f}, true},  {{1.0f, 1.0f}, true},   {{2.0f, 1.0f}, false},
                          {{1.0f, 2.0f}, false}, {{-0.01f, 1.0f}, false}, {{1.999f, 1.999f}, true}};
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;

    // Negative sizes make this cover 0 to 2 on both axes. A plain test finds nothing inside;
    // passing true allows for the inversion. The z of the Vector3 is ignored.
    const Rect inverted{2.0f, 2.0f, -2.0f, -2.0f};
    EXPECT_FALSE(inverted.Contains(Vector2{1.0f, 1.0f}));
    EXPECT_TRUE(inverted.Contains(Vector3{1.0f, 1.0f, 9.0f}, true));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect r{0.0f, 0.0f, 2.0f, 2.0f};
    EXPECT_TRUE(r.Overlaps({1.0f, 1.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(r.Overlaps({0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(r.Overlaps({2.0f, 0.0f, 1.0f, 1.0f}));  // touching edge
    EXPECT_FALSE(r.Overlaps({3.0f, 3.0f, 1.0f, 1.0f}));
    // Starting at 3 with size -2 it spans 1 to 3, so it shares the square from 1 to 2 with r, but
    // only once inversion is allowed.
    const Rect inverted{3.0f, 3.0f, -2.0f, -2.0f};
    EXPECT_FALSE(r.Overlaps(inverted));
    EXPECT_TRUE(r.Overlaps(inverted, true));
}

TEST(Rect, NormalizedCoordinatesClampAndRoundTrip) {
    const Rect r{10.0f, 20.0f, 100.0f, 50.0f};
    // 10 + 0.5 * 100 = 60 and 20 + 0.2 * 50 = 30; the line below shows inputs outside 0 to 1 being
    // clamped first.
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, {0.5f, 0.2f}), {60.0f, 30.0f}));
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, {2.0f, -1.0f}), {110.0f, 20.0f}));
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, {60.0f, 30.0f}), {0.5f, 0.2f}));
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, {0.0f, 100.0f}), {0.0f, 1.0f}));
    // A rectangle of zero size gives 0 on both axes rather than the result of a division by zero.
    EXPECT_TRUE(Near(Rect::PointToNormalized(Rect{}, {5.0f, 5.0f}), {0.0f, 0.0f}));
}

TEST(Bounds, MinMaxEncapsulateAndExpand) {
    // The second constructor argument is the full size; the stored extents are half of it.
    Bounds b{{1.0f, 1.0f, 1.0f}, {2.0f, 4.0f, 6.0f}};
    EXPECT_EQ(b.extents, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(b.min(), Vector3(0.0f, -1.0f, -2.0f));
    EXPECT_EQ(b.max(), Vector3(2.0f, 3.0f, 4.0f));
    // The point lies outside on x alone, so only the x maximum grows, from 2 to 5.
    b.Encapsulate(Vector3{5.0f, 0.0f, 0.0f});
    EXPECT_EQ(b.min(), Vector3(0.0f, -1.0f, -2.0f));
    EXPECT_EQ(b.max(), Vector3(5.0f, 3.0f, 4.0f));
    // This box spans -1 to 1 on x and 9 to 11 on y, so it also pulls the x minimum down to -1.
    b.Encapsulate(Bounds{{0.0f, 10.0f, 0.0f}, {2.0f, 2.0f, 2.0f}});
    EXPECT_EQ(b.max().y, 11.0f);
    b.Expand(2.0f);  // the size grows by 2, each face moves by 1
    EXPECT_EQ(b.min(), Vector3(-2.0f, -2.0f, -3.0f));
    EXPECT_EQ(b.max(), Vector3(6.0f, 12.0f, 5.0f));
    Bounds s;
    // Equal z limits are allowed and give a flat box of depth 0.
    s.SetMinMax({-1.0f, 0.0f, 2.0f}, {1.0f, 4.0f, 2.0f});
    EXPECT_EQ(s.center, Vector3(0.0f, 2.0f, 2.0f));
    EXPECT_EQ(s.size(), Vector3(2.0f, 4.0f, 0.0f));
}

TEST(Bounds, ContainsAndIntersectsCountFaces) {
    const Bounds b{Vector3::zero, {2.0f, 2.0f, 2.0f}};
    EXPECT_TRUE(b.Contains({1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(b.Contains(Vector3::zero));
    EXPECT_FALSE(b.Contains({1.0001f, 0.0f, 0.0f}));
    EXPECT_TRUE(b.Intersects(Bounds{{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}));  // shared face
    // The other box starts at 2.1 - 1 = 1.1, just past the face at 1.
    EXPECT_FALSE(b.Intersects(Bounds{{2.1f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}));
    EXPECT_TRUE(b.Intersects(Bounds{Vector3::zero, {0.1f, 0.1f, 0.1f}}));
}

TEST(Bounds, ClosestPointAndSqrDistance) {
    const Bounds b{Vector3::zero, {2.0f, 2.0f, 2.0f}};
    EXPECT_EQ(b.ClosestPoint({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b.SqrDistance({0.5f, 0.5f, 0.5f}), 0.0f);
    // Each axis is clamped on its own. The point is 2 away on x and 4 on z, hence 4 + 16 for the
    // squared distance.
    EXPECT_EQ(b.ClosestPoint({3.0f, 0.0f, -5.0f}), Vector3(1.0f, 0.0f, -1.0f));
    EXPECT_FLOAT_EQ(b.SqrDistance({3.0f, 0.0f, -5.0f}), 4.0f + 16.0f);
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
    const Bounds b{Vector3::zero, {2.0f, 2.0f, 2.0f}};
    float d = -99.0f;
    // From x = -5 to the near face at x = -1 is 4 units.
    EXPECT_TRUE(b.IntersectRay(Ray{{-5.0f, 0.0f, 0.0f}, Vector3::right}, d));
    EXPECT_FLOAT_EQ(d, 4.0f);
    EXPECT_TRUE(b.IntersectRay(Ray{Vector3::zero, Vector3::up}, d));
    EXPECT_FLOAT_EQ(d, -1.0f);  // starts inside
    EXPECT_FALSE(b.IntersectRay(Ray{{-5.0f, 0.0f, 0.0f}, Vector3::left}, d));  // points away
    EXPECT_FALSE(b.IntersectRay(Ray{{-5.0f, 3.0f, 0.0f}, Vector3::right}, d));  // passes above
    // This diagonal runs through the centre. The next ray is already at y = 2.5 when it reaches x
    // = -1, above the box, so it misses.
    EXPECT_TRUE(b.IntersectRay(Ray{{-5.0f, -5.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}));
    EXPECT_FALSE(b.IntersectRay(Ray{{-5.0f, -5.5f, 0.0f}, {1.0f, 2.0f, 0.0f}}));
}

TEST(Ray, NormalisesItsDirection) {
    // Given a direction of length 10, GetPoint(2.5) still moves 2.5 units because the stored
    // direction has length 1.
    Ray r{{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}};
    EXPECT_EQ(r.direction(), Vector3::forward);
    EXPECT_EQ(r.GetPoint(2.5f), Vector3(1.0f, 0.0f, 2.5f));
    r.SetDirection({0.0f, -3.0f, 0.0f});
    EXPECT_EQ(r.GetPoint(1.0f), Vector3(1.0f, -1.0f, 0.0f));
}

TEST(Plane, DistancesSidesAndClosestPoints) {
    // The normal is scaled to length 1, and distance is minus the dot product of the normal and
    // the point, here -2. A point at height 5 is therefore 5 - 2 = 3 above the plane.
    const Plane ground{Vector3::up * 5.0f, Vector3{0.0f, 2.0f, 0.0f}};
    EXPECT_EQ(ground.normal, Vector3::up);
    EXPECT_FLOAT_EQ(ground.distance, -2.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({7.0f, 5.0f, 1.0f}), 3.0f);
    EXPECT_TRUE(ground.GetSide({0.0f, 3.0f, 0.0f}));
    // A point lying on the plane does not count as being on its positive side.
    EXPECT_FALSE(ground.GetSide({0.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(ground.SameSide({0.0f, 0.0f, 0.0f}, {5.0f, 1.0f, 5.0f}));
    EXPECT_EQ(ground.ClosestPointOnPlane({4.0f, -8.0f, 1.0f}), Vector3(4.0f, 2.0f, 1.0f));
    // Flipping negates both the normal and the distance, which turns 3 into -3.
    EXPECT_FLOAT_EQ(ground.flipped().GetDistanceToPoint({0.0f, 5.0f, 0.0f}), -3.0f);
    // The order of the points sets the facing: forward cross right is up, and swapping the last
    // two would point the normal down.
    const Plane throughPoints{Vector3::zero, Vector3::forward, Vector3::right};
    EXPECT_EQ(throughPoints.normal, Vector3::up);
}

TEST(Plane, RaycastReportsHitsParallelAndBehind) {
    const Plane ground{Vector3::up, Vector3::zero};
    float enter = -1.0f;
    EXPECT_TRUE(ground.Raycast(Ray{{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 1.0f}}, enter));
    // The normalised direction drops 1 / √2 per unit travelled, so falling 10 takes 10 * √2.
    EXPECT_NEAR(enter, 10.0f * std::sqrt(2.0f), 1e-4f);
    // Both misses still write enter: a parallel ray sets it to 0, and a plane behind the origin
    // gives a negative distance. The return value has to be checked before enter is used as a hit.
    EXPECT_FALSE(ground.Raycast(Ray{{0.0f, 10.0f, 0.0f}, Vector3::right}, enter));
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray{{0.0f, 10.0f, 0.0f}, Vector3::up}, enter));
    EXPECT_FLOAT_EQ(enter, -10.0f);
}

}  // namespace
