/*
 * Tests textures from single pixels up to sprites loaded from content files. Pixel tests cover
 * wrapping, blending, the readable flag, PNG encoding and format limits; sprite tests check
 * metrics worked out from rect, border, pivot and pixel density. The last test writes images and
 * JSON into a temporary folder, makes it the resource root and loads from it, covering both good
 * references and broken ones. Rows count from the bottom throughout, so pixel (0, 0) is the bottom
 * left.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UnreadableTextureException.h"
#include "support/TestFolder.h"
#include "BuildPaths.h"

using namespace engine;

namespace {

// Parent folders are created first because an output stream does not make them. The stream is a
// temporary, so the file is flushed and closed by the end of the statement, before anything loads
// it.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode matters here: PNG data contains newline bytes, which text mode would rewrite on
    // some platforms.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// 2x2: red bottom-left, green bottom-right, blue top-left, white top-right.
Texture2D* Quadrants() {
    Texture2D* t = Texture2D::Create(2, 2);
    t->SetPixel(0, 0, Color::red);
    t->SetPixel(1, 0, Color::green);
    t->SetPixel(0, 1, Color::blue);
    t->SetPixel(1, 1, Color::white);
    t->Apply();
    return t;
}

class TextureTest : public ::testing::Test {
protected:
    TestWorld world;
};

TEST_F(TextureTest, PixelsOutsideTheTextureFollowTheWrapMode) {
    Texture2D* t = Texture2D::Create(4, 1);
    // Texel x stores red = x / 3, so the value read back tells which texel was sampled.
    for (int x = 0; x < 4; ++x) t->SetPixel(x, 0, Color(static_cast<float>(x) / 3.0f, 0, 0, 1));
    // If writes wrapped as reads do, x = 9 would land on texel 1 under Repeat and spoil the cases
    // that expect it.
    t->SetPixel(9, 0, Color::white);  // ignored
    struct Case {
        TextureWrapMode mode;
        int x;
        int texel;
    };
    // Repeat takes x modulo 4, so -1 gives 3. Mirror runs 0 1 2 3 3 2 1 0 with a period of 8, so 5
    // gives 2 and 9 gives 1. MirrorOnce reflects once about zero, so -2 gives 1, and clamps beyond
    // that, so 9 gives 3.
    const Case cases[] = {
        {TextureWrapMode::Repeat, -1, 3},    {TextureWrapMode::Repeat, 5, 1},  {TextureWrapMode::Clamp, -3, 0},
        {TextureWrapMode::Clamp, 7, 3},      {TextureWrapMode::Mirror, -1, 0}, {TextureWrapMode::Mirror, 5, 2},
        {TextureWrapMode::Mirror, 9, 1},     {TextureWrapMode::MirrorOnce, -2, 1}, {TextureWrapMode::MirrorOnce, 9, 3},
    };
    for (const Case& c : cases) {
        t->SetWrapMode(c.mode);
        // Neighbouring texels differ by a third, so this tolerance can absorb storage rounding
        // without confusing them.
        EXPECT_NEAR(t->GetPixel(c.x, 0).r, static_cast<float>(c.texel) / 3.0f, 1e-2f)
            << EnumToString(c.mode) << " x=" << c.x;
    }
}

TEST_F(TextureTest, BilinearSamplesBlendTheNearestTexelCentres) {
    Texture2D* t = Texture2D::Create(2, 1);
    t->SetPixel(0, 0, Color::black);
    t->SetPixel(1, 0, Color::white);
    t->SetWrapMode(TextureWrapMode::Clamp);
    struct Case {
        float u;
        float expected;
    };
    // With two texels the centres lie at u = 0.25 and 0.75. At u = 0.625 the position is 0.625 * 2
    // - 0.5 = 0.75, so three quarters of the result is white. Past the last centre, Clamp keeps it
    // fully white.
    for (const Case& c : {Case{0.25f, 0.0f}, Case{0.5f, 0.5f}, Case{0.625f, 0.75f}, Case{0.75f, 1.0f}, Case{1.0f, 1.0f}}) {
        EXPECT_NEAR(t->GetPixelBilinear(c.u, 0.5f).g, c.expected, 1e-4f) << "u=" << c.u;
    }
    t->SetWrapMode(TextureWrapMode::Repeat);
    // u = 0 lies half a texel before the first centre. Repeat takes the white texel from the other
    // end as the neighbour, so the result is half black and half white.
    EXPECT_NEAR(t->GetPixelBilinear(0.0f, 0.5f).g, 0.5f, 1e-4f) << "the edge blends with the far side";
}

TEST_F(TextureTest, UnreadableTexturesRefuseScriptAccess) {
    Texture2D* t = Quadrants();
    // The second argument gives up script access. Pixel reads, sampling and encoding throw from
    // then on, although the pixel data itself is kept.
    t->Apply(false, true);
    EXPECT_FALSE(t->isReadable());
    EXPECT_EQ(t->pixelData().size(), 4u) << "the front end still draws it";
    EXPECT_THROW((void)t->GetPixel(0, 0), UnreadableTextureException);
    EXPECT_THROW((void)t->EncodeToPNG(), UnreadableTextureException);
    // Written out as a try block because the message is checked as well as the type.
    try {
        (void)t->GetPixelBilinear(0.5f, 0.5f);
        ADD_FAILURE() << "sampled an unreadable texture";
    } catch (const UnreadableTextureException& e) {
        EXPECT_NE(std::string(e.what()).find("is not readable"), std::string::npos);
    }
}

TEST_F(TextureTest, PngRoundTripKeepsRowsBottomUp) {
    const std::vector<unsigned char> png = Quadrants()->EncodeToPNG();
    // A PNG begins with an 8 byte signature whose second to fourth bytes spell PNG. The ASSERT
    // also guards the index on the next line.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    // Starts at 1x1, so loading has to resize the texture to the image.
    Texture2D* copy = Texture2D::Create(1, 1);
    ASSERT_TRUE(copy->LoadImage(png));
    EXPECT_EQ(copy->width(), 2);
    // PNG stores the top row first while textures count from the bottom. Green and blue sit in
    // opposite corners, so a flipped or mirrored result would fail.
    EXPECT_EQ(copy->GetPixel(1, 0), Color::green);
    EXPECT_EQ(copy->GetPixel(0, 1), Color::blue);
    EXPECT_EQ(copy->format(), TextureFormat::RGBA32);

    // Remembered so that the failed load can be shown to count as no update.
    const std::uint32_t uploads = copy->updateCount();
    EXPECT_FALSE(copy->LoadImage({1, 2, 3, 4}));
    EXPECT_EQ(copy->width(), 2) << "bad bytes change nothing";
    EXPECT_EQ(copy->updateCount(), uploads);
}

TEST_F(TextureTest, FormatAndMipmapsAreKeptAsCreated) {
    Texture2D* rgb = Texture2D::Create(256, 64, TextureFormat::RGB24);
    rgb->SetPixel(0, 0, Color(1, 0, 0, 0.2f));
    EXPECT_FLOAT_EQ(rgb->GetPixel(0, 0).a, 1.0f) << "RGB24 has no alpha";
    // The chain follows the longer side: 256 halves eight times to reach 1, which makes 9 levels.
    EXPECT_EQ(rgb->mipmapCount(), 9);
    EXPECT_EQ(Texture2D::Create(256, 64, TextureFormat::RGBA32, false)->mipmapCount(), 1);
    // Above the limit, so the value is capped at 16 and not rejected.
    rgb->SetAnisoLevel(40);
    EXPECT_EQ(rgb->anisoLevel(), 16);
    EXPECT_EQ(Texture2D::whiteTexture()->GetPixel(3, 3), Color::white);
}

TEST_F(TextureTest, SpriteMetricsComeFromItsRectBorderAndDensity) {
    Texture2D* atlas = Texture2D::Create(64, 32);
    Sprite* s = Sprite::Create(atlas, Rect(16, 0, 32, 32), Vector2(0.5f, 0.25f), 16.0f, 0, SpriteMeshType::Tight,
                               Vector4(4, 2, 6, 8));
    ASSERT_NE(s, nullptr);
    // The pivot is given as a fraction of the rect and returned in pixels: 0.5 * 32 = 16 and 0.25
    // * 32 = 8.
    EXPECT_EQ(s->pivot(), Vector2(16, 8));
    // The rect runs from x = 16 to 48 on a 64 wide atlas, which gives 0.25 to 0.75.
    EXPECT_EQ(s->outerUV(), Vector4(0.25f, 0, 0.75f, 1));
    // The border is ordered left, bottom, right, top. The inner area therefore runs from 16 + 4 =
    // 20 to 48 - 6 = 42 across and from 2 to 32 - 8 = 24 upward.
    EXPECT_EQ(s->innerUV(), Vector4(20.0f / 64, 2.0f / 32, 42.0f / 64, 24.0f / 32));
    EXPECT_EQ(s->padding(), Vector4::zero);
    // Opposite borders added together: 4 + 6 across and 2 + 8 upward.
    EXPECT_EQ(s->minSize(), Vector2(10, 10));
    // At 16 pixels per unit the sprite is 2 units square. The pivot is 8 pixels below the middle,
    // so the centre sits 0.5 above it.
    EXPECT_EQ(s->bounds().center, Vector3(0, 0.5f, 0));
    EXPECT_EQ(s->bounds().size(), Vector3(2, 2, 0));

    LogCapture log;
    // The rect would end at 40 + 32 = 72, past the atlas width of 64. This and the null texture
    // each return null and log one error.
    EXPECT_EQ(Sprite::Create(atlas, Rect(40, 0, 32, 32), Vector2(0.5f, 0.5f)), nullptr);
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), Vector2()), nullptr);
    EXPECT_EQ(log.CountOf(LogType::Error), 2);
}

TEST_F(TextureTest, TexturesAndSpritesLoadByPath) {
    test_support::TestFolder folder;
    WriteBytes(folder / "icons/coin.png", Quadrants()->EncodeToPNG());
    WriteBytes(folder / "icons/gem.png", Quadrants()->EncodeToPNG());
    WriteBytes(folder / "ui/atlas.png", Texture2D::Create(64, 32)->EncodeToPNG());
    WriteFile(folder / "ui/atlas_settings.json",
              R"({"$type": "Texture2D", "file": "ui/atlas.png", "wrapMode": "Clamp", "filterMode": "Point", "isReadable": true})");
    WriteFile(folder / "ui/button.json",
              R"({"$type": "Sprite", "texture": "ui/atlas_settings", "rect": [0, 0, 32, 16], "pivot": [0, 0], "border": [3, 3, 3, 3]})");
    WriteFile(folder / "ui/bad.json", R"({"$type": "Sprite", "texture": "ui/atlas_settings", "rect": [48, 0, 32, 16]})");
    WriteFile(folder / "ui/broken.json", R"({"$type": "Texture2D", "file": "ui/missing.png"})");
    WriteFile(folder / "prefabs/Gem.json",
              R"({"prefab": {"name": "Gem", "components": [{"$type": "SpriteRenderer", "sprite": "icons/gem", "color": [1, 0, 0, 1]}]}})");
    WriteFile(folder / "prefabs/Lost.json",
              R"({"prefab": {"name": "Lost", "components": [{"$type": "SpriteRenderer", "sprite": "icons/lost"}]}})");
    Resources::SetRoot(folder.Path());

    auto* coin = Resources::Load<Texture2D>("icons/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_FALSE(coin->isReadable()) << "imported images are not readable by default";
    // Index 3 is y * width + x = 1 * 2 + 1, which is the white texel.
    EXPECT_EQ(coin->pixelData()[3], Color32(255, 255, 255, 255)) << "top-right";

    auto* atlas = Resources::Load<Texture2D>("ui/atlas_settings");
    // The settings asset overrides the defaults that a bare image gets, such as not being
    // readable.
    EXPECT_TRUE(atlas->isReadable());
    EXPECT_EQ(atlas->wrapMode(), TextureWrapMode::Clamp);
    EXPECT_EQ(atlas->filterMode(), FilterMode::Point);

    auto* button = Resources::Load<Sprite>("ui/button");
    ASSERT_NE(button, nullptr);
    // The same pointer as the atlas loaded above, so a sprite's texture path resolves to the one
    // loaded object.
    EXPECT_EQ(button->texture(), atlas);
    EXPECT_EQ(button->rect(), Rect(0, 0, 32, 16));
    EXPECT_EQ(button->border(), Vector4(3, 3, 3, 3));
    EXPECT_EQ(button->pivot(), Vector2(0, 0));

    auto* whole = Resources::Load<Sprite>("icons/gem");
    ASSERT_NE(whole, nullptr) << "a bare image is one whole sprite";
    EXPECT_EQ(whole->rect(), Rect(0, 0, 2, 2));
    // The default pivot is the middle of the image, in pixels.
    EXPECT_EQ(whole->pivot(), Vector2(1, 1));

    GameObject* gem = Resources::LoadTemplate("prefabs/Gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->GetComponent<SpriteRenderer>()->sprite(), whole) << "content refers to image sprites by path";
    EXPECT_EQ(gem->GetComponent<SpriteRenderer>()->color(), Color::red);
    try {
        // A missing asset named inside other content throws, and the message names the path.
        // Asking for a missing asset directly, as done further down, returns null and logs an
        // error.
        Resources::LoadTemplate("prefabs/Lost");
        ADD_FAILURE() << "a missing image loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("no asset at 'icons/lost'"), std::string::npos) << e.what();
    }

    // Both assets exist but cannot be built: the sprite's rect ends at 48 + 32 = 80 on a 64 wide
    // atlas, and the texture names an image that was never written.
    EXPECT_THROW(Resources::Load<Sprite>("ui/bad"), ContentError);
    EXPECT_THROW(Resources::Load<Texture2D>("ui/broken"), ContentError);
    LogCapture log;
    EXPECT_EQ(Resources::Load<Texture2D>("icons/none"), nullptr);
    EXPECT_EQ(Resources::Load<Texture2D>("../icons/coin"), nullptr);
    EXPECT_EQ(log.CountOf(LogType::Error), 2);
    // The root is static state, so the game's own is put back for the tests that follow.
    Resources::SetRoot(GAME_ASSETS_DIR);
}

}  // namespace
