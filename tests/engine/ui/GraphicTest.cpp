/*
 * Checks the meshes that Image and RawImage generate by measuring vertex counts, bounds, triangle
 * areas and texture coordinates instead of comparing pixels. The fixture supplies one bordered
 * sprite on a square image; the tests change it through setters and read the result through
 * Mesh(), which rebuilds first. The cases of a table share that one image, so a setting made for
 * one case stays in force until a later call replaces it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/TestWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

// Area covered by the mesh's triangles.
float MeshArea(const CanvasRenderer& r) {
    const auto& v = r.vertices();
    const auto& idx = r.indices();
    float area = 0.0f;
    // Testing i + 2 against the size, rather than i against size - 2, keeps an empty index list
    // from wrapping the unsigned subtraction.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector3& a = v[static_cast<std::size_t>(idx[i])].position;
        const Vector3& b = v[static_cast<std::size_t>(idx[i + 1])].position;
        const Vector3& c = v[static_cast<std::size_t>(idx[i + 2])].position;
        // Half the absolute cross product, so winding does not matter: (0,0), (100,0), (0,100)
        // gives 5000 either way round. Overlapping triangles would be counted twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Looks at every vertex, whether or not a triangle uses it. An empty mesh leaves the start values
// in place and gives an inverted rect, so callers need a mesh with vertices.
Rect MeshBounds(const CanvasRenderer& r) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const UIVertex& v : r.vertices()) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

class GraphicTest : public ::testing::Test {
protected:
    // A 100 x 100 image on a canvas with reference density 100, drawing a 40 x 40 sprite with a
    // 10-pixel border from a 64 x 64 texture.
    void SetUp() override {
        Texture2D* texture = Texture2D::Create(64, 64);
        sprite = Sprite::Create(texture, {0, 0, 40, 40}, {0.5f, 0.5f}, 100.0f, 0, SpriteMeshType::FullRect,
                                {10, 10, 10, 10});
        image = MakeRect("Image", canvas->transform(), Centred({100, 100}))->gameObject()->AddComponent<Image>();
        image->SetSprite(sprite);
    }

    // Rebuilds on each call so that setters called just before take effect. The reference is to
    // the image's own renderer, so finish reading it before changing the image and calling this
    // again.
    const CanvasRenderer& Mesh() {
        image->Rebuild();
        return image->canvasRenderer();
    }

    // Members are initialised in this order and before SetUp runs, so the world and the screen
    // exist by the time MakeCanvas() is called.
    TestWorld world;
    Screen1000 screen;
    Canvas* canvas = MakeCanvas();
    Sprite* sprite = nullptr;
    Image* image = nullptr;
};

}  // namespace

TEST_F(GraphicTest, ImageTypesBuildTheirMeshes) {
    struct Case {
        const char* name;
        Image::Type type;
        bool fillCenter;
        // Four vertices per quad with none shared between cells: nine cells make 36, and leaving
        // out the centre makes 8 x 4 = 32.
        int vertices;
    };
    const Case cases[] = {
        {"simple: one quad", Image::Type::Simple, true, 4},
        {"sliced: nine cells", Image::Type::Sliced, true, 36},
        {"sliced without centre", Image::Type::Sliced, false, 32},
        // Borders of 10 and a 20-unit centre tile: 10 + 4 x 20 + 10 a side.
        {"tiled", Image::Type::Tiled, true, 6 * 6 * 4},
    };
    for (const Case& c : cases) {
        image->SetType(c.type);
        image->SetFillCenter(c.fillCenter);
        const CanvasRenderer& mesh = Mesh();
        EXPECT_EQ(static_cast<int>(mesh.vertices().size()), c.vertices) << c.name;
        // The outline stays 100 x 100 even without the centre, because the border cells alone
        // reach all four edges.
        const Rect bounds = MeshBounds(mesh);
        EXPECT_FLOAT_EQ(bounds.width, 100.0f) << c.name;
        EXPECT_FLOAT_EQ(bounds.height, 100.0f) << c.name;
    }
    // The sliced corners keep the sprite's border in canvas units and its inner texture coordinates.
    image->SetType(Image::Type::Sliced);
    image->SetFillCenter(true);
    // Index 2 is the top-right vertex of the first, bottom-left cell. The rect starts at -50, so a
    // 10-unit border ends at -40, and 10 of the texture's 64 pixels give the coordinate.
    const UIVertex& cornerTopRight = Mesh().vertices()[2];
    EXPECT_FLOAT_EQ(cornerTopRight.position.x, -40.0f);
    EXPECT_FLOAT_EQ(cornerTopRight.uv0.x, 10.0f / 64.0f);
    // A sliced image can shrink to its two side borders, 10 + 10, while a simple one asks for the
    // sprite's full 40.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 20.0f);
    image->SetType(Image::Type::Simple);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 40.0f);
}

TEST_F(GraphicTest, FilledImageCoversItsFillAmount) {
    image->SetType(Image::Type::Filled);
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        // The whole image is 10000 square units. The radial amounts stop at symmetrical angles,
        // where the share of the area equals the share of the sweep: an eighth of a turn is a 50 x
        // 50 half square, 1250.
        float area;
    };
    using F = Image::FillMethod;
    const Case cases[] = {
        {"horizontal from the left", F::Horizontal, 0, 0.3f, 3000},
        {"vertical from the top", F::Vertical, 1, 0.5f, 5000},
        {"radial 360, a quarter turn", F::Radial360, 0, 0.25f, 2500},
        {"radial 360, an eighth", F::Radial360, 2, 0.125f, 1250},
        {"radial 360, three quarters", F::Radial360, 3, 0.75f, 7500},
        {"radial 180, half", F::Radial180, 0, 0.5f, 5000},
        {"radial 90 from a corner, half", F::Radial90, 2, 0.5f, 5000},
        {"nothing below a thousandth", F::Radial360, 0, 0.0005f, 0},
        {"full", F::Radial90, 0, 1.0f, 10000},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        // The tolerance absorbs rounding in the radial cuts, yet is tight enough for the tiny
        // amount: 0.0005 of 10000 would be 5 units if it were drawn.
        EXPECT_NEAR(MeshArea(Mesh()), c.area, 0.5f) << c.name;
    }
    // Horizontal fill from the right keeps the right edge.
    image->SetFillMethod(F::Horizontal);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.3f);
    // 30 units measured back from the right edge at 50 leave the left side at 20. Area alone could
    // not tell this from a fill that starts on the left.
    EXPECT_FLOAT_EQ(MeshBounds(Mesh()).xMin(), 20.0f);
    // Clockwise from the bottom the first quarter is the lower left one.
    image->SetFillMethod(F::Radial360);
    image->SetFillOrigin(0);
    image->SetFillAmount(0.25f);
    image->SetFillClockwise(true);
    // The lower left quarter spans x from -50 to 0, so its right side is on the centre line.
    // Reversing the direction mirrors it, which puts the left side there instead.
    EXPECT_NEAR(MeshBounds(Mesh()).xMax(), 0.0f, 1e-4f);
    image->SetFillClockwise(false);
    EXPECT_NEAR(MeshBounds(Mesh()).xMin(), 0.0f, 1e-4f);
    // An amount above one is clamped when stored, so the getter returns 1 rather than 7.
    image->SetFillAmount(7.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(GraphicTest, NativeSizeAspectAndRawImageTextureCoordinates) {
    image->SetNativeSize();
    EXPECT_FLOAT_EQ(RectOf(image)->rect().width, 40.0f);
    // A 40 x 20 sprite kept in aspect in a 100 x 100 rect: 100 x 50, centred.
    Sprite* wide = Sprite::Create(sprite->texture(), {0, 0, 40, 20}, {0.5f, 0.5f});
    image->SetSprite(wide);
    // SetNativeSize() above shrank the rect to 40, so the 100 x 100 area has to be restored before
    // the aspect check.
    RectOf(image)->SetSizeDelta({100, 100});
    image->SetPreserveAspect(true);
    const Rect bounds = MeshBounds(Mesh());
    EXPECT_FLOAT_EQ(bounds.height, 50.0f);
    EXPECT_FLOAT_EQ(bounds.yMin(), -25.0f);

    auto* raw = MakeRect("Raw", canvas->transform(), Centred({10, 10}))->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(sprite->texture());
    raw->SetUvRect({0.5f, 0.25f, 0.5f, 0.5f});
    raw->SetNativeSize();
    // Native size counts only the part of the texture that is shown: 64 pixels x 0.5 = 32.
    EXPECT_FLOAT_EQ(RectOf(raw)->rect().width, 32.0f);
    // Mesh() serves the fixture's Image only, so this component is rebuilt by hand before its
    // vertices are read.
    raw->Rebuild();
    const auto& v = raw->canvasRenderer().vertices();
    // Stops the test here on a wrong count, since the next checks index into the vertices.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].uv0.x, 0.5f);
    // The top of the shown part is its start plus its height, 0.25 + 0.5.
    EXPECT_FLOAT_EQ(v[2].uv0.y, 0.75f);
    EXPECT_EQ(raw->canvasRenderer().texture(), sprite->texture());
}
