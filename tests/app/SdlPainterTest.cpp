/*
 * Paints pictures through SDL's software renderer into memory and checks single pixels of the
 * result. Each test builds a picture, hands it to the offscreen target and samples the pixels read
 * back. Items are painted in the order they were added, so the background fill comes first. Only
 * builds with the window front end contain these tests.
 */
#include <gtest/gtest.h>

#if GAME_WITH_WINDOW

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/frontend/Picture.h"
#include "app/sdl/SdlPainter.h"
#include "engine/core/TestWorld.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// SDL's software renderer on a 100 x 100 surface: no display involved.
struct Offscreen {
    static constexpr int kSize = 100;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    // Stays null when the surface could not be made; the tests assert on the renderer before
    // painting.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::vector<std::uint8_t> pixels;

    ~Offscreen() {
        // The renderer draws into the surface, so it goes first.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    void Paint(const Picture& picture) {
        SdlPainter painter(renderer);
        painter.Paint(picture);
        ASSERT_TRUE(painter.ReadPixels(kSize, kSize, pixels));
    }

    [[nodiscard]] Color32 At(int x, int y) const {
        // Four bytes per pixel, rows from the top: the pixel at (20, 80) starts at byte (80 x 100
        // + 20) x 4 = 32080.
        const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

// A tolerance of 2 absorbs the rounding of blending.
void ExpectColour(const Color32& got, std::uint8_t r, std::uint8_t g, std::uint8_t b, const char* where) {
    EXPECT_NEAR(got.r, r, 2) << where;
    EXPECT_NEAR(got.g, g, 2) << where;
    EXPECT_NEAR(got.b, b, 2) << where;
}

TEST(SdlPainter, PaintsFillsWithinClipRectsAndTexturesTopRowFirst) {
    TestWorld world;
    Offscreen target;
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();

    // Rows of the engine's textures run from the bottom: row 1 is the top one.
    Texture2D* texture = Texture2D::Create(1, 2);
    // Point sampling keeps the red and green rows from mixing where they meet.
    texture->SetFilterMode(FilterMode::Point);
    texture->SetPixel(0, 0, Color::red);
    texture->SetPixel(0, 1, Color::green);
    texture->Apply();

    Picture picture(Offscreen::kSize, Offscreen::kSize);
    picture.AddFill(Rect{0, 0, 100, 100}, Color::blue);
    const Rect leftHalf{0, 0, 50, 100};
    // The quad covers the whole target, so the blue left at (80, 20) is the clip's doing. Its v
    // runs from 0 at the top, which has to land on the texture's row 1, the green one.
    std::vector<Picture::Vertex> quad{{{0, 0}, Color::white, {0, 0}},
                                      {{100, 0}, Color::white, {1, 0}},
                                      {{100, 100}, Color::white, {1, 1}},
                                      {{0, 100}, Color::white, {0, 1}}};
    picture.AddTriangles(quad, {0, 1, 2, 2, 3, 0}, texture, &leftHalf);
    // Half-transparent white over the blue, bottom-right.
    picture.AddFill(Rect{60, 60, 40, 40}, Color{1, 1, 1, 0.5f});

    target.Paint(picture);
    ExpectColour(target.At(20, 20), 0, 255, 0, "top-left: the texture's top row");
    ExpectColour(target.At(20, 80), 255, 0, 0, "bottom-left: its bottom row");
    ExpectColour(target.At(80, 20), 0, 0, 255, "right of the clip: the fill");
    // Half of white's 255 over 0 gives 128 in red and green; blue is 255 in both layers and stays.
    ExpectColour(target.At(80, 80), 128, 128, 255, "blended over the fill");
}

TEST(SdlPainter, TextIsDrawnInItsColourInsideItsBox) {
    Offscreen target;
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    Picture picture(Offscreen::kSize, Offscreen::kSize);
    // On black, a pixel with strong red can only come from the text.
    picture.AddFill(Rect{0, 0, 100, 100}, Color::black);
    picture.AddText("Hello", Rect{10, 40, 80, 20}, 20.0f, true, Color::yellow);

    target.Paint(picture);
    int inked = 0, strayInk = 0;
    for (int y = 0; y < Offscreen::kSize; ++y) {
        for (int x = 0; x < Offscreen::kSize; ++x) {
            const Color32 c = target.At(x, y);
            // Skips the background and the faint edges of the letters.
            if (c.r < 128) continue;
            // Yellow has no blue, so little may show: at red 200 the limit is 50.
            EXPECT_LE(c.b, c.r / 4) << "yellow ink at " << x << "," << y;
            // The font's line stands a little taller than the box; its width is the box's.
            const bool inBox = x >= 10 && x < 90 && y >= 34 && y < 66;
            (inBox ? inked : strayInk)++;
        }
    }
    // Guards against a blank result, which would pass the stray ink check.
    EXPECT_GT(inked, 50);
    EXPECT_EQ(strayInk, 0);
}

}  // namespace

#endif
