#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "app/frontend/DepthRaster.h"
#include "app/frontend/Picture.h"
#include "engine/core/TestWorld.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// A triangle over the upper-left of an 8 x 8 target (pixels with x + y below 10), at one depth (0: a backdrop).
Picture::Item Cover(const Color& color, float depth, const Texture2D* texture = nullptr) {
    Picture::Item item;
    item.depthTested = true;
    item.texture = texture;
    item.vertices = {
        {{-1, -1}, color, {0, 0}, depth}, {{12, -1}, color, {1, 0}, depth}, {{-1, 12}, color, {0, 1}, depth}};
    item.indices = {0, 1, 2};
    return item;
}

std::array<int, 4> At(const DepthRaster& raster, int x, int y) {
    const std::uint8_t* p =
        raster.pixels().data() + (static_cast<std::size_t>(y) * 8 + static_cast<std::size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(DepthRaster, TheNearerSolidCoversTheFartherInWhateverOrderTheyCome) {
    const Color near = Color::red, far = Color::green;
    for (const bool nearFirst : {true, false}) {
        DepthRaster raster(8, 8);
        if (nearFirst) raster.Add(Cover(near, 5.0f));
        raster.Add(Cover(far, 10.0f));
        if (!nearFirst) raster.Add(Cover(near, 5.0f));
        raster.Add(Cover(Color::blue, 0.0f));  // the camera's clear, behind everything
        raster.Resolve();
        EXPECT_EQ(At(raster, 2, 2), (std::array<int, 4>{255, 0, 0, 255})) << "near first: " << nearFirst;
        EXPECT_TRUE(raster.empty());
    }
}

TEST(DepthRaster, SeeThroughTrianglesBlendOverWhatIsBehindThemAndHideBehindWhatIsInFront) {
    DepthRaster raster(8, 8);
    raster.Add(Cover(Color::black, 0.0f));
    raster.Add(Cover(Color{1, 1, 1, 0.5f}, 10.0f));  // behind the solid: hidden
    raster.Add(Cover(Color::red, 5.0f));
    raster.Add(Cover(Color{0, 0, 1, 0.5f}, 2.0f));  // in front: half over the red
    raster.Resolve();
    const auto p = At(raster, 3, 3);
    EXPECT_NEAR(p[0], 128, 1);
    EXPECT_EQ(p[1], 0);
    EXPECT_NEAR(p[2], 128, 1);
    EXPECT_EQ(p[3], 255);
    // Outside every triangle the picture stays transparent.
    EXPECT_EQ(At(raster, 7, 7)[3], 0);
}

TEST(DepthRaster, ATexturedTriangleTakesItsTexelsTintedByTheVertexColour) {
    TestWorld world;
    // Two texels: the left one white, the right one dark.
    Texture2D* texture = Texture2D::Create(2, 1);
    texture->SetPixels32({Color32{255, 255, 255, 255}, Color32{0, 0, 0, 255}});
    texture->Apply();
    DepthRaster raster(8, 8);
    raster.Add(Cover(Color{1, 0.5f, 1, 1}, 5.0f, texture));
    raster.Resolve();
    EXPECT_EQ(At(raster, 1, 1), (std::array<int, 4>{255, 128, 255, 255}));
    EXPECT_EQ(At(raster, 6, 1), (std::array<int, 4>{0, 0, 0, 255}));
}

}  // namespace
