/*
 * Checks pairs of numbers, vectors and colours: random draws between the two ends, interpolation,
 * arithmetic, and text form. The tests build their pairs as temporaries or locals and share no
 * objects. What they do share is the engine's random generator, so each test that draws sets its
 * seed first.
 */
#include <gtest/gtest.h>

#include "engine/core/TestWorld.h"
#include "engine/math/Random.h"
#include "game/Scripts/Utils/DivideByZeroException.h"
#include "game/Scripts/Utils/DuoColor.h"
#include "game/Scripts/Utils/DuoDouble.h"
#include "game/Scripts/Utils/DuoFloat.h"
#include "game/Scripts/Utils/DuoInt.h"
#include "game/Scripts/Utils/DuoVector3.h"
#include "game/Scripts/Utils/CoreExtensions.h"

using namespace Vornay;

TEST(DuoIntTest, RandomIncludesUpperEndAndExtendedRangeExcludesIt) {
    engine::Random::InitState(7);
    bool sawFive = false;
    // The pair 2 to 5 has four possible results, so 2000 draws without a 5 would mean that the
    // upper end is left out.
    for (int i = 0; i < 2000; ++i) {
        const int r = DuoInt(2, 5).Random();
        ASSERT_GE(r, 2);
        ASSERT_LE(r, 5);
        sawFive |= r == 5;
        ASSERT_LT(CoreExtensions::ExtendedRandom::Range(DuoInt(2, 5)), 5);
    }
    EXPECT_TRUE(sawFive);
}

TEST(DuoIntTest, LerpRoundsHalvesToEvenAndClamps) {
    struct Case {
        DuoInt pair;
        float t;
        int expected;
    };
    const Case cases[] = {
        {{0, 1}, 0.5f, 0}, {{1, 2}, 0.5f, 2}, {{1, 2}, 2.0f, 2}, {{1, 2}, -1.0f, 1}, {{0, 10}, 0.26f, 3},
        {{5, 1}, 0.0f, 1},  // reversed pair: the clamp takes second first, as written
    };
    // Halves go to the even neighbour: 0.5 gives 0 while 1.5 gives 2. 2.6 rounds up to 3, and a t
    // outside 0 to 1 gives an end.
    for (const auto& c : cases) EXPECT_EQ(c.pair.Lerp(c.t), c.expected) << c.pair.ToString() << " t=" << c.t;
}

TEST(DuoIntTest, ArithmeticAndDivisionByZero) {
    EXPECT_EQ(DuoInt(7, 9) * 0.5f, DuoInt(3, 4));
    EXPECT_EQ(DuoInt(-7, 9) * 0.5f, DuoInt(-3, 4));  // truncation toward zero
    EXPECT_EQ(DuoInt(7, 9) / DuoInt(2, 3), DuoInt(3, 3));
    // One zero component is enough to throw, in either position and for the floating-point pairs
    // too, where plain division would give infinity.
    EXPECT_THROW(DuoInt(7, 9) / DuoInt(2, 0), DivideByZeroException);
    EXPECT_THROW(DuoInt(7, 9) / 0.0f, DivideByZeroException);
    EXPECT_THROW(DuoFloat(1, 2) / DuoFloat(0.0f, 1.0f), DivideByZeroException);
    EXPECT_THROW(DuoDouble(1, 2) / DuoDouble(1.0, 0.0), DivideByZeroException);
    EXPECT_EQ(DuoInt(3, 7).ToString(), "(3, 7)");
}

TEST(DuoFloatTest, TextUsesOneDecimalWithAPoint) {
    EXPECT_EQ(DuoFloat(1.26f, 3.0f).ToString(), "(1.3, 3.0)");
    // -2.25 is exact in binary, so this case fixes that a tie rounds away from zero.
    EXPECT_EQ(DuoDouble(0.05, -2.25).ToString(), "(0.1, -2.3)");
    EXPECT_EQ(DuoVector3(engine::Vector3(1, 2, 3), engine::Vector3::zero).ToString(), "((1.0, 2.0, 3.0), (0.0, 0.0, 0.0))");
}

TEST(DuoFloatTest, LerpClampRemapAndSwizzles) {
    const DuoFloat d(2.0f, 4.0f);
    EXPECT_FLOAT_EQ(d.Lerp(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(d.Lerp(3.0f), 4.0f);
    EXPECT_FLOAT_EQ(d.Clamp(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(d.Clamp(5.0f), 4.0f);
    EXPECT_FLOAT_EQ(DuoFloat::Remap(5.0f, DuoFloat(0, 10), DuoFloat(100, 200)), 150.0f);
    EXPECT_EQ(d.x0y(), engine::Vector3(2, 0, 4));
    EXPECT_EQ(d.y0x(), engine::Vector3(4, 0, 2));
    EXPECT_FLOAT_EQ(d[0], 2.0f);
    // An index past the pair gives the second value.
    EXPECT_FLOAT_EQ(d[7], 4.0f);
    EXPECT_FLOAT_EQ(d.Max(), 4.0f);
    EXPECT_EQ(-d, DuoFloat(-2.0f, -4.0f));
}

TEST(DuoDoubleTest, RandomStaysInRangeAndDoesNotDisturbTheEngineGenerator) {
    engine::Random::InitState(3);
    // Comparing the whole state shows that the double draw takes nothing from the engine's
    // sequence.
    const auto before = engine::Random::state();
    for (int i = 0; i < 100; ++i) {
        const double r = DuoDouble(1.0, 2.0).Random();
        ASSERT_GE(r, 1.0);
        ASSERT_LT(r, 2.0);
    }
    EXPECT_EQ(engine::Random::state(), before);
}

TEST(DuoColorTest, RandomBetweenBlendsAllChannelsWithOneDraw) {
    engine::Random::InitState(11);
    const DuoColor c(engine::Color32(0, 0, 0, 0), engine::Color32(100, 200, 50, 250));
    for (int i = 0; i < 50; ++i) {
        const auto v = c.RandomBetween();
        // One t for every channel: the channels keep the ends' proportions (within truncation).
        EXPECT_NEAR(v.g, 2 * v.r, 2);
        EXPECT_NEAR(v.a, 5 * v.b, 5);
    }
}
