/*
 * Checks how a gradient turns a time into a colour. Colour and alpha live in separate key lists
 * that are looked up independently and then combined, so the tests give the two lists different
 * times. Both the blending and the fixed mode are covered.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Gradient.h"

using engine::Color;
using engine::Gradient;
using engine::GradientAlphaKey;
using engine::GradientColorKey;
using engine::GradientMode;
using mathtest::Near;

namespace {

TEST(Gradient, NewGradientIsOpaqueWhite) {
    const Gradient g;
    EXPECT_TRUE(Near(g.Evaluate(0.0f), Color::white));
    EXPECT_TRUE(Near(g.Evaluate(0.7f), Color::white));
    // With both lists cleared, evaluation falls back to opaque white.
    Gradient empty;
    empty.colorKeys.clear();
    empty.alphaKeys.clear();
    EXPECT_TRUE(Near(empty.Evaluate(0.5f), Color::white));
}

TEST(Gradient, BlendInterpolatesColourAndAlphaSeparately) {
    Gradient g;
    g.SetKeys({{Color::red, 0.0f}, {Color::blue, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    // Alpha reaches 0 at its last key, 0.5, while the colour is only halfway; at 0.25 alpha is
    // halfway and the colour a quarter along.
    EXPECT_TRUE(Near(g.Evaluate(0.5f), {0.5f, 0.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(Near(g.Evaluate(0.25f), {0.75f, 0.0f, 0.25f, 0.5f}));
    EXPECT_TRUE(Near(g.Evaluate(1.0f), {0.0f, 0.0f, 1.0f, 0.0f}));
}

TEST(Gradient, EndKeysHoldBeyondTheirTimes) {
    Gradient g;
    g.SetKeys({{Color::green, 0.8f}, {Color::red, 0.2f}}, {{0.25f, 0.3f}});
    EXPECT_FLOAT_EQ(g.colorKeys.front().time, 0.2f);  // sorted on the way in
    EXPECT_TRUE(Near(g.Evaluate(0.0f), {1.0f, 0.0f, 0.0f, 0.25f}));
    EXPECT_TRUE(Near(g.Evaluate(1.0f), {0.0f, 1.0f, 0.0f, 0.25f}));
    // 0.5 is midway between 0.2 and 0.8, so red and green mix equally. The single alpha key
    // applies at every time.
    EXPECT_TRUE(Near(g.Evaluate(0.5f), {0.5f, 0.5f, 0.0f, 0.25f}));
}

TEST(Gradient, FixedModeUsesTheNextKeyUpToItsTime) {
    Gradient g;
    g.mode = GradientMode::Fixed;
    // A key covers the times up to and including its own: 0.3 is still red and 0.31 already green.
    // Alpha follows the same rule, so at 0.3 it takes the key at 0.5. Past the last key, that key
    // holds.
    g.SetKeys({{Color::red, 0.3f}, {Color::green, 0.6f}, {Color::blue, 1.0f}}, {{1.0f, 0.0f}, {0.5f, 0.5f}});
    struct Case {
        float t;
        Color expected;
    };
    const Case cases[] = {
        {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}},  {0.3f, {1.0f, 0.0f, 0.0f, 0.5f}}, {0.31f, {0.0f, 1.0f, 0.0f, 0.5f}},
        {0.6f, {0.0f, 1.0f, 0.0f, 0.5f}},  {0.7f, {0.0f, 0.0f, 1.0f, 0.5f}}, {1.5f, {0.0f, 0.0f, 1.0f, 0.5f}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(g.Evaluate(c.t), c.expected)) << c.t;
}

}  // namespace
