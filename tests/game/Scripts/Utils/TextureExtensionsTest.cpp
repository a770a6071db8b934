/*
 * Draws lines and dots on small textures and compares the result with pictures written as text.
 * Each expected picture reads as it looks on screen, because the helper turns the texture into
 * rows from the top down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestWorld.h"
#include "engine/render/Texture2D.h"
#include "game/Scripts/Utils/TextureExtensions.h"

using namespace Vornay;
using engine::Vector2Int;

namespace {

// The texture as rows of '#' (drawn) and '.', top row first.
std::vector<std::string> Picture(const engine::Texture2D& t) {
    std::vector<std::string> rows;
    // Pixel row 0 is the bottom of the texture, so y counts down to put the top row first.
    for (int y = t.height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < t.width(); ++x) row += t.GetPixel(x, y) == engine::Color::red ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(TextureExtensionsTest, LinesAndDotsCoverTheirPixelsAndStopAtTheEdge) {
    engine::TestWorld world;
    struct Case {
        Vector2Int from, to;
        std::vector<std::string> picture;
    };
    // The cases cover a flat line, a diagonal drawn backwards, a shallow slope, a single point and
    // a line with both ends outside. On the slope y is x / 2, and halves go up: x = 1 lands on row
    // 1 and x = 3 on row 2.
    const std::vector<Case> lines = {
        {{0, 0}, {4, 0}, {".....", ".....", ".....", ".....", "#####"}},
        {{4, 4}, {0, 0}, {"....#", "...#.", "..#..", ".#...", "#...."}},
        {{0, 0}, {4, 2}, {".....", ".....", "...##", ".##..", "#...."}},
        {{2, 3}, {2, 3}, {".....", "..#..", ".....", ".....", "....."}},
        {{-3, 1}, {7, 1}, {".....", ".....", ".....", "#####", "....."}},
    };
    for (const Case& c : lines) {
        engine::Texture2D texture(5, 5);
        TextureExtensions::DrawLine(&texture, c.from, c.to, engine::Color::red);
        EXPECT_EQ(Picture(texture), c.picture) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
    engine::Texture2D texture(5, 5);
    // The default size reaches one pixel each way, so the dot at (1, 1) fills columns and rows 0
    // to 2. Size 0 draws the centre alone.
    TextureExtensions::DrawBigDot(&texture, {1, 1}, engine::Color::red);
    TextureExtensions::DrawBigDot(&texture, {4, 4}, engine::Color::red, 0);
    EXPECT_EQ(Picture(texture), (std::vector<std::string>{"....#", ".....", "###..", "###..", "###.."}));
}

}  // namespace
