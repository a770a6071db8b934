/*
 * Checks how a canvas's draw list becomes the items of a picture. Each test builds a small tree of
 * engine UI objects, runs one world frame, converts the resulting list and inspects the items it
 * gets. Engine positions count upwards from the bottom while picture positions count downwards
 * from the top, so the expected y values are 1000 minus the engine's.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/frontend/CanvasDrawing.h"
#include "app/frontend/Picture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

// The anchors and pivot are left at their defaults, so the position is an offset from the parent's
// centre: a 400 wide rect at x 0 in the 1000 wide canvas spans 300 to 700.
RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 size, Vector2 position = {}) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// An overlay canvas over a 1000 x 1000 screen: canvas units are screen pixels.
struct CanvasScene {
    // As a member it is constructed before the constructor body runs, so it exists by the time the
    // canvas is created.
    TestWorld world;
    Canvas* canvas = nullptr;

    CanvasScene() {
        Screen::SetSize(1000, 1000);
        canvas = GameObject::CreateWith<RectTransform>("Canvas", nullptr)->AddComponent<Canvas>();
    }

    Picture Draw() {
        // The frame comes first, so the list read below reflects the objects and settings the test
        // has just made.
        world.Frame();
        Picture picture(1000, 1000);
        CanvasDrawing::Add(picture, Canvas::GetDrawList());
        return picture;
    }
};

TEST(CanvasDrawing, ImagesBecomeTrianglesInTargetPixelsWithGroupAlphaAndColour) {
    CanvasScene scene;
    // 400 x 200, centred 200 above the screen's centre: screen y 600..800 is target y 200..400.
    RectTransform* panel = MakeRect("Panel", scene.canvas->transform(), {400, 200}, {0, 200});
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    panel->gameObject()->AddComponent<Image>()->SetColor(Color{1.0f, 0.0f, 0.0f, 0.8f});

    const Picture picture = scene.Draw();
    ASSERT_EQ(picture.items().size(), 1u);
    const Picture::Item& item = picture.items()[0];
    EXPECT_EQ(item.kind, Picture::Item::Kind::Triangles);
    // One quad, as two triangles of three indices each.
    EXPECT_EQ(item.indices.size(), 6u);
    EXPECT_EQ(item.texture, nullptr);  // the white texture draws as plain colour
    EXPECT_FALSE(item.clipped);
    // The order of the corners is not part of the check, so only their extremes are gathered. The
    // starting values lie far outside the target and give way to the first vertex.
    float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    for (const Picture::Vertex& v : item.vertices) {
        xMin = std::min(xMin, v.position.x);
        xMax = std::max(xMax, v.position.x);
        yMin = std::min(yMin, v.position.y);
        yMax = std::max(yMax, v.position.y);
        EXPECT_NEAR(v.color.r, 1.0f, 1e-2f);
        EXPECT_NEAR(v.color.g, 0.0f, 1e-2f);
        // The group's alpha multiplies the image's own: 0.5 x 0.8 = 0.4.
        EXPECT_NEAR(v.color.a, 0.4f, 1e-2f);
    }
    EXPECT_NEAR(xMin, 300.0f, 1e-3f);
    EXPECT_NEAR(xMax, 700.0f, 1e-3f);
    EXPECT_NEAR(yMin, 200.0f, 1e-3f);
    EXPECT_NEAR(yMax, 400.0f, 1e-3f);
}

TEST(CanvasDrawing, MaskedGraphicsCarryTheirClipAndSpritesTheirTextureWithTopDownCoordinates) {
    CanvasScene scene;
    RectTransform* mask = MakeRect("Mask", scene.canvas->transform(), {200, 200});
    mask->gameObject()->AddComponent<RectMask2D>();
    Texture2D* texture = Texture2D::Create(2, 2);
    texture->Apply();
    // Centred 100 to the right of the mask's centre, the image covers x 450 to 750 and y 350 to
    // 650, so it sticks out of the 400 to 600 mask on the right, at the top and at the bottom.
    Image* image = MakeRect("Picture", mask, {300, 300}, {100, 0})->gameObject()->AddComponent<Image>();
    image->SetSprite(Sprite::Create(texture, Rect{0, 0, 2, 2}, {0.5f, 0.5f}));

    const Picture picture = scene.Draw();
    ASSERT_EQ(picture.items().size(), 1u);
    const Picture::Item& item = picture.items()[0];
    EXPECT_EQ(item.texture, texture);
    ASSERT_TRUE(item.clipped);
    EXPECT_NEAR(item.clip.xMin(), 400.0f, 1e-3f);
    EXPECT_NEAR(item.clip.xMax(), 600.0f, 1e-3f);
    EXPECT_NEAR(item.clip.yMin(), 400.0f, 1e-3f);
    EXPECT_NEAR(item.clip.yMax(), 600.0f, 1e-3f);
    // The bottom-left corner samples the texture's bottom row, which the painter uploads last.
    bool sawBottomLeft = false;
    // The corner looked for, at y 650, lies below the clip's edge at 600. Finding it shows that
    // the vertices keep the image's full size and the mask travels only as the clip rectangle.
    for (const Picture::Vertex& v : item.vertices) {
        if (std::abs(v.position.x - 450.0f) < 1e-3f && std::abs(v.position.y - 650.0f) < 1e-3f) {
            sawBottomLeft = true;
            EXPECT_NEAR(v.uv.x, 0.0f, 1e-5f);
            EXPECT_NEAR(v.uv.y, 1.0f, 1e-5f);
        }
    }
    EXPECT_TRUE(sawBottomLeft);
}

TEST(CanvasDrawing, TextsBecomeRunsOfOneStyleOverTheirLaidOutGlyphs) {
    CanvasScene scene;
    Text* text = MakeRect("Label", scene.canvas->transform(), {400, 40}, {0, 300})->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    // The colour tag splits this one text into two runs, and the space before the tag is in
    // neither run's string.
    text->SetText("Hi all <color=#00FF00>there</color>");
    auto* group = text->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // A group at zero hides its graphics from the picture altogether.
    Image* hidden = MakeRect("Hidden", scene.canvas->transform(), {10, 10})->gameObject()->AddComponent<Image>();
    hidden->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.0f);

    const Picture picture = scene.Draw();
    // Two runs from the label and nothing from the hidden image.
    ASSERT_EQ(picture.items().size(), 2u);
    const Picture::Item& first = picture.items()[0];
    const Picture::Item& second = picture.items()[1];
    ASSERT_EQ(first.kind, Picture::Item::Kind::Text);
    EXPECT_EQ(first.text, "Hi all");
    EXPECT_EQ(second.text, "there");
    EXPECT_NEAR(first.fontPixels, 20.0f, 1e-3f);
    EXPECT_NEAR(first.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(second.color.g, 1.0f, 1e-3f);
    EXPECT_NEAR(second.color.r, 0.0f, 1e-3f);
    // Upper-left aligned in a rect whose top is at target y 1000 - (500 + 300 + 20) = 180.
    EXPECT_NEAR(first.box.xMin(), 300.0f, 1e-3f);
    EXPECT_NEAR(first.box.yMin(), 180.0f, 1e-3f);
    EXPECT_NEAR(first.box.height, 20.0f, 1e-3f);
    // Each character advances half the size: "Hi all" is 60 wide and "there" follows a space on.
    EXPECT_NEAR(first.box.width, 60.0f, 1e-3f);
    // At 10 per character the second run starts at 300 + 60 + 10 = 370, and its five letters take
    // 50.
    EXPECT_NEAR(second.box.xMin(), 370.0f, 1e-3f);
    EXPECT_NEAR(second.box.width, 50.0f, 1e-3f);
}

}  // namespace
