/*
 * Checks colour arithmetic, HSV conversion and the byte-based Color32 against hand-worked values.
 * Float colours may leave the 0 to 1 range, while conversion to bytes clamps. The two conversions
 * to bytes differ: from Color it rounds halves to even, whereas Color32 lerps truncate.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

using engine::Color;
using engine::Color32;
using mathtest::Near;

namespace {

TEST(Color, ConstantsMatchTheEngine) {
    EXPECT_EQ(Color::yellow, Color(1.0f, 0.921568632f, 0.0156862754f, 1.0f));
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color::gray, Color::grey);
    EXPECT_EQ(Color::magenta, Color(1.0f, 0.0f, 1.0f));
    // A default colour is fully transparent, so it is not the same as opaque black.
    EXPECT_EQ(Color().a, 0.0f);
}

TEST(Color, ArithmeticLerpAndDerivedValues) {
    // Alpha takes part in the arithmetic like the other channels, and nothing is clamped: red plus
    // blue has alpha 2.
    EXPECT_TRUE(Near(Color::red * 0.5f, {0.5f, 0.0f, 0.0f, 0.5f}));
    EXPECT_TRUE(Near(Color::white * Color(0.5f, 0.25f, 1.0f, 0.5f), {0.5f, 0.25f, 1.0f, 0.5f}));
    EXPECT_TRUE(Near(Color::red + Color::blue, {1.0f, 0.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(Near(Color::Lerp(Color::black, Color::white, 0.25f), {0.25f, 0.25f, 0.25f, 1.0f}));
    EXPECT_TRUE(Near(Color::Lerp(Color::black, Color::white, 3.0f), Color::white));
    // t = -1 extrapolates 0 + (1 - 0) * -1 = -1 per colour channel; alpha is 1 at both ends and
    // stays 1.
    EXPECT_TRUE(Near(Color::LerpUnclamped(Color::black, Color::white, -1.0f), {-1.0f, -1.0f, -1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::green.grayscale(), 0.587f);
    // The alpha of 5 must not count as the maximum.
    EXPECT_FLOAT_EQ(Color(0.2f, 0.7f, 0.1f, 5.0f).maxColorComponent(), 0.7f);
    // Equality is tolerant: a difference of 0.000001 in green still compares equal.
    EXPECT_EQ(Color::red, Color(1.0f, 0.000001f, 0.0f, 1.0f));
}

// Hue is a fraction of a full turn, so 1/3 is green and 2/3 is blue. With h = 0.5, s = 0.5, v =
// 0.8 the largest channel is 0.8 and the smallest 0.8 * (1 - 0.5) = 0.4.
struct HsvCase {
    float h, s, v;
    Color rgb;
};

TEST(Color, HsvConversionsBothWays) {
    const HsvCase cases[] = {
        {0.0f, 1.0f, 1.0f, Color::red},           {1.0f / 3.0f, 1.0f, 1.0f, Color::green},
        {2.0f / 3.0f, 1.0f, 1.0f, Color::blue},   {1.0f / 6.0f, 1.0f, 1.0f, {1.0f, 1.0f, 0.0f}},
        {0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f}},   {0.0f, 0.0f, 0.5f, Color::gray},
        {0.0f, 0.0f, 0.0f, Color::black},         {5.0f / 6.0f, 1.0f, 1.0f, Color::magenta},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb)) << c.h << " " << c.s << " " << c.v;
        // Starting at -1, outside the expected range, exposes an output that is never written.
        float h = -1.0f, s = -1.0f, v = -1.0f;
        Color::RGBToHSV(c.rgb, h, s, v);
        // Greys and black have no defined hue, so it is compared only when saturation and value
        // are both above zero.
        if (c.s > 0.0f && c.v > 0.0f) {
            EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
        }
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
    }
    // A value above 1 passes through by default; the final false argument clamps it.
    EXPECT_TRUE(Near(Color::HSVToRGB(0.0f, 0.0f, 2.0f), {2.0f, 2.0f, 2.0f, 1.0f}));
    EXPECT_TRUE(Near(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color::white));
}

TEST(Color32, ConvertsWithClampingAndHalvesToEven) {
    // 0.5 * 255 = 127.5 is a tie and goes to the even 128; the alpha of -1 clamps to 0.
    const Color32 c = Color(1.0f, 0.0f, 0.5f, -1.0f);
    EXPECT_EQ(c, Color32(255, 0, 128, 0));
    EXPECT_EQ(Color32(Color(2.0f, 1.0f / 255.0f, 254.4f / 255.0f, 1.0f)), Color32(255, 1, 254, 255));
    // 2.5 and 3.5 steps of 1/255 go to the even neighbours.
    const float twoAndHalf = 2.5f / 255.0f;
    const float threeAndHalf = 3.5f / 255.0f;
    // Float division and multiplication may miss the exact halfway point. The tie is checked only
    // where both products really are 2.5 and 3.5.
    if (twoAndHalf * 255.0f == 2.5f && threeAndHalf * 255.0f == 3.5f) {
        EXPECT_EQ(Color32(Color(twoAndHalf, threeAndHalf, 0.0f, 0.0f)), Color32(2, 4, 0, 0));
    }
    const Color back = Color32(255, 0, 51, 255);
    EXPECT_TRUE(Near(back, {1.0f, 0.0f, 0.2f, 1.0f}));
}

TEST(Color32, LerpTruncatesEachChannel) {
    // The halfway value 127.5 becomes 127, where rounding would give 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));
    EXPECT_EQ(Color32::Lerp({0, 10, 200, 255}, {255, 20, 100, 255}, 2.0f), Color32(255, 20, 100, 255));
    EXPECT_EQ(Color32::Lerp({100, 100, 100, 100}, {0, 0, 0, 0}, 0.999f), Color32(0, 0, 0, 0));
    // 100 + 100 * 2 = 300 saturates at 255 instead of wrapping round the byte.
    EXPECT_EQ(Color32::LerpUnclamped({100, 100, 100, 100}, {200, 200, 200, 200}, 2.0f), Color32(255, 255, 255, 255));
}

}  // namespace
