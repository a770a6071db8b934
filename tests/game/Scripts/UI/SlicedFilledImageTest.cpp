#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/VertexHelper.h"
#include "game/Scripts/UI/SlicedFilledImage.h"
#include "game/Scripts/UI/SlicedFilledImageExtensions.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;
using engine::Rect;
using engine::Vector2;
using engine::Vector4;
using Fill = SlicedFilledImage::FillDirection;

namespace {

struct Extent {
    int quads = 0;
    float xMin = std::numeric_limits<float>::max();
    float xMax = std::numeric_limits<float>::lowest();
    float yMin = std::numeric_limits<float>::max();
    float yMax = std::numeric_limits<float>::lowest();
};

Extent Measure(const engine::VertexHelper& vh) {
    Extent e;
    e.quads = vh.currentVertCount() / 4;
    for (const auto& v : vh.vertices()) {
        e.xMin = std::min(e.xMin, v.position.x);
        e.xMax = std::max(e.xMax, v.position.x);
        e.yMin = std::min(e.yMin, v.position.y);
        e.yMax = std::max(e.yMax, v.position.y);
    }
    return e;
}

// A 100 x 50 rect from the origin showing a 30 x 30 pixel sprite with a 10 pixel border all round,
// one sprite pixel per canvas unit.
SlicedFilledImage::MeshInput SlicedBar() {
    SlicedFilledImage::MeshInput in;
    in.rect = Rect(0.0f, 0.0f, 100.0f, 50.0f);
    in.rectSize = {100.0f, 50.0f};
    in.outerUV = {0.0f, 0.0f, 1.0f, 1.0f};
    in.innerUV = {1.0f / 3.0f, 1.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f};
    in.borderPixels = {10.0f, 10.0f, 10.0f, 10.0f};
    in.spriteSizePixels = {30.0f, 30.0f};
    in.pixelsPerUnit = 1.0f;
    return in;
}

}  // namespace

TEST(SlicedFilledImageMesh, CellsFollowTheFillInEveryDirection) {
    struct Case {
        const char* name;
        std::function<void(SlicedFilledImage::MeshInput&)> setup;
        Extent expected;
    };
    const std::vector<Case> cases = {
        {"whole bar: nine cells", [](auto&) {}, {9, 0, 100, 0, 50}},
        {"no centre: eight cells", [](auto& in) { in.fillCenter = false; }, {8, 0, 100, 0, 50}},
        {"below the minimum fill nothing is drawn", [](auto& in) { in.fillAmount = 0.0005f; }, {0}},
        // The left column whole, the centre cut at half of the fill range, the right border left out.
        {"right, half", [](auto& in) { in.fillAmount = 0.5f; }, {6, 0, 50, 0, 50}},
        {"left, half", [](auto& in) {
             in.fillAmount = 0.5f;
             in.fillDirection = Fill::Left;
         }, {6, 50, 100, 0, 50}},
        {"up, half", [](auto& in) {
             in.fillAmount = 0.5f;
             in.fillDirection = Fill::Up;
         }, {6, 0, 100, 0, 25}},
        {"down, half", [](auto& in) {
             in.fillAmount = 0.5f;
             in.fillDirection = Fill::Down;
         }, {6, 0, 100, 25, 50}},
        // Both borders ride on the fill, so all nine cells are drawn inside the filled half.
        {"kept borders, half", [](auto& in) {
             in.fillAmount = 0.5f;
             in.preserveBorder = true;
         }, {9, 0, 50, 0, 50}},
        {"kept borders, left, half", [](auto& in) {
             in.fillAmount = 0.5f;
             in.preserveBorder = true;
             in.fillDirection = Fill::Left;
         }, {9, 50, 100, 0, 50}},
        // 15 units cannot hold two 10 unit borders: the centre collapses, two border columns stay.
        {"kept borders that no longer fit", [](auto& in) {
             in.fillAmount = 0.15f;
             in.preserveBorder = true;
         }, {6, 0, 15, 0, 50}},
        // Borders wider than the rect are shrunk to fit it, leaving no centre column.
        {"borders shrunk into a narrow rect", [](auto& in) {
             in.rect = Rect(0.0f, 0.0f, 15.0f, 50.0f);
             in.rectSize = {15.0f, 50.0f};
         }, {6, 0, 15, 0, 50}},
        // The rect's corner moves every cut line.
        {"offset rect", [](auto& in) { in.rect = Rect(-50.0f, -25.0f, 100.0f, 50.0f); }, {9, -50, 50, -25, 25}},
    };
    for (const Case& c : cases) {
        SlicedFilledImage::MeshInput in = SlicedBar();
        c.setup(in);
        engine::VertexHelper vh;
        SlicedFilledImage::BuildMesh(in, vh);
        const Extent e = Measure(vh);
        EXPECT_EQ(e.quads, c.expected.quads) << c.name;
        EXPECT_EQ(vh.currentIndexCount(), c.expected.quads * 6) << c.name;
        if (c.expected.quads == 0) continue;
        EXPECT_FLOAT_EQ(e.xMin, c.expected.xMin) << c.name;
        EXPECT_FLOAT_EQ(e.xMax, c.expected.xMax) << c.name;
        EXPECT_FLOAT_EQ(e.yMin, c.expected.yMin) << c.name;
        EXPECT_FLOAT_EQ(e.yMax, c.expected.yMax) << c.name;
    }
}

TEST(SlicedFilledImageMesh, CutCellTakesTheMatchingPartOfItsTexture) {
    SlicedFilledImage::MeshInput in = SlicedBar();
    in.fillAmount = 0.5f;
    engine::VertexHelper vh;
    SlicedFilledImage::BuildMesh(in, vh);
    // The cut edge sits half-way through the centre's texture span; each quad is bottom-left,
    // top-left, top-right, bottom-right with triangles (0, 1, 2) and (2, 3, 0).
    bool foundCut = false;
    for (int q = 0; q < vh.currentVertCount() / 4; ++q) {
        const auto& right = vh.vertices()[static_cast<std::size_t>(q * 4 + 2)];
        if (std::fabs(right.position.x - 50.0f) < 1e-3f) {
            EXPECT_FLOAT_EQ(right.uv0.x, 0.5f);
            foundCut = true;
        }
        EXPECT_EQ(vh.indices()[static_cast<std::size_t>(q * 6 + 1)], q * 4 + 1);
        EXPECT_EQ(vh.indices()[static_cast<std::size_t>(q * 6 + 4)], q * 4 + 3);
    }
    EXPECT_TRUE(foundCut);
}

TEST(SlicedFilledImageMesh, BorderlessSpriteDrawsOneQuadInsideItsPadding) {
    SlicedFilledImage::MeshInput in;
    in.rect = Rect(0.0f, 0.0f, 200.0f, 100.0f);
    in.spriteSizePixels = {100.0f, 100.0f};
    in.paddingPixels = {10.0f, 0.0f, 30.0f, 20.0f};
    in.fillAmount = 0.5f;
    engine::VertexHelper vh;
    SlicedFilledImage::BuildMesh(in, vh);
    const Extent e = Measure(vh);
    ASSERT_EQ(e.quads, 1);
    // Opaque part 20..140 wide, 0..80 high; half of its width is filled.
    EXPECT_FLOAT_EQ(e.xMin, 20.0f);
    EXPECT_FLOAT_EQ(e.xMax, 80.0f);
    EXPECT_FLOAT_EQ(e.yMax, 80.0f);
}

namespace {

class SlicedFilledImageTest : public uifwtest::UiFrameworkWorld {
protected:
    SlicedFilledImageTest() {
        canvas = MakeCanvas();
        rect = MakeRect("Bar", canvas->transform(), {100.0f, 50.0f});
        image = rect->gameObject()->AddComponent<SlicedFilledImage>();
    }

    // A 30 x 30 texture, opaque on its left two thirds, with a 10 pixel border.
    static engine::Sprite* MakeSprite(bool readable) {
        engine::Texture2D* texture = engine::Texture2D::Create(30, 30);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) texture->SetPixel(x, y, engine::Color(1, 1, 1, x < 20 ? 1.0f : 0.0f));
        }
        texture->Apply(false, !readable);
        return engine::Sprite::Create(texture, Rect(0, 0, 30, 30), {0.5f, 0.5f}, 100.0f, 0,
                                      engine::SpriteMeshType::FullRect, Vector4(10, 10, 10, 10));
    }

    int DrawnQuads() {
        engine::Canvas::ForceUpdateCanvases();
        return static_cast<int>(image->canvasRenderer().vertices().size()) / 4;
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* rect = nullptr;
    SlicedFilledImage* image = nullptr;
};

}  // namespace

TEST_F(SlicedFilledImageTest, SettersClampAndRebuildTheMesh) {
    image->SetSprite(MakeSprite(true));
    image->SetPixelsPerUnitMultiplier(0.0f);
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 0.01f);
    image->SetPixelsPerUnitMultiplier(1.0f);
    // A 100 pixels-per-unit sprite on a 100 reference canvas: one sprite pixel per unit.
    EXPECT_FLOAT_EQ(image->pixelsPerUnit(), 1.0f);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 20.0f);
    EXPECT_EQ(DrawnQuads(), 9);

    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    EXPECT_EQ(DrawnQuads(), 0);
    image->SetFillAmount(0.5f);
    EXPECT_EQ(DrawnQuads(), 6);
    image->SetFillCenter(false);
    EXPECT_EQ(DrawnQuads(), 5);

    // Without a sprite it is a plain quad.
    image->SetSprite(nullptr);
    EXPECT_EQ(DrawnQuads(), 1);
}

TEST_F(SlicedFilledImageTest, FillTweenPassesHalfWayAndEndsOnTheResult) {
    image->SetSprite(MakeSprite(true));
    image->SetFillAmount(0.0f);
    auto tween = SlicedFilledImageExtensions::DOFillAmount(image, 1.0f, 1.0f);
    RunFor(0.5f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f);
    RunFor(0.5f + kStep);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_TRUE(tween->IsCompleted());

    // An overshooting easing is clamped by the setter on every step.
    image->SetFillAmount(0.9f);
    SlicedFilledImageExtensions::DOFillAmount(image, 1.0f, 1.0f)->SetEasing(Ease::Type::BackOut);
    for (int i = 0; i < 16; ++i) {
        Frame();
        EXPECT_LE(image->fillAmount(), 1.0f);
    }
}

TEST_F(SlicedFilledImageTest, PointerHitsNeedTheFillAndTheSpriteAlpha) {
    engine::Camera* none = nullptr;
    image->SetSprite(MakeSprite(true));
    image->alphaHitTestMinimumThreshold = 0.5f;
    engine::Canvas::ForceUpdateCanvases();
    // The bar spans 450..550 x 475..525 on screen; its texture is transparent on the right third.
    EXPECT_TRUE(image->IsRaycastLocationValid({455.0f, 500.0f}, none));
    EXPECT_TRUE(image->IsRaycastLocationValid({500.0f, 500.0f}, none));
    EXPECT_FALSE(image->IsRaycastLocationValid({545.0f, 500.0f}, none));
    EXPECT_FALSE(image->IsRaycastLocationValid({600.0f, 500.0f}, none));
    image->SetFillAmount(0.3f);
    EXPECT_FALSE(image->IsRaycastLocationValid({500.0f, 500.0f}, none));
    EXPECT_TRUE(image->IsRaycastLocationValid({455.0f, 500.0f}, none));

    image->alphaHitTestMinimumThreshold = 1.5f;
    EXPECT_FALSE(image->IsRaycastLocationValid({455.0f, 500.0f}, none));
    image->alphaHitTestMinimumThreshold = 0.0f;
    EXPECT_TRUE(image->IsRaycastLocationValid({545.0f, 500.0f}, none));

    // A texture that cannot be read lets the point hit and says why.
    engine::LogCapture log;
    image->SetSprite(MakeSprite(false));
    image->SetFillAmount(1.0f);
    image->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_TRUE(image->IsRaycastLocationValid({545.0f, 500.0f}, none));
    EXPECT_TRUE(log.ContainsSubstring(
        "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. "));
    EXPECT_TRUE(log.ContainsSubstring(" Also make sure to disable sprite packing for this sprite."));
}
