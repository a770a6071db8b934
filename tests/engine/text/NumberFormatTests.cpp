/*
 * Checks FormatNumber and ToString for doubles, floats, integers, bools and chars against expected
 * texts. Two parameterised suites, one for doubles and one for 64-bit integers, run tables of
 * value, format and result; the separate tests cover default texts, float precision, hex widths
 * and refused formats. The main distinction to keep in mind is that standard formats round the
 * exact binary value, while custom formats first cut it to a limited number of digits. A seeded
 * random test closes the file, allowing either a result or invalid_argument.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <stdexcept>

#include "engine/text/NumberFormat.h"

using engine::FormatNumber;
using engine::ToString;

namespace {

// One row of the tables below; the same type serves standard, custom and default formats, the last
// given as an empty string.
struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

class NumberFormat_Double : public testing::TestWithParam<DoubleCase> {};

TEST_P(NumberFormat_Double, MatchesDotNet) {
    const DoubleCase& c = GetParam();
    // The added message names the value and format, since the row's number alone would say little
    // when it fails.
    EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
}

// True ties round away from zero, so 0.125 gives 0.13. A value that only looks like a tie follows
// its stored binary value: 1.005 lies slightly below and gives 1.00, while 0.05 lies slightly
// above and gives 0.1. F20 and 1e23 show that digits come from the exact value.
INSTANTIATE_TEST_SUITE_P(
    FixedRoundsHalfAwayFromZeroOnTheBinaryValue, NumberFormat_Double,
    testing::Values(DoubleCase{0.5, "F0", "1"}, DoubleCase{1.5, "F0", "2"}, DoubleCase{2.5, "F0", "3"},
                    DoubleCase{-2.5, "F0", "-3"}, DoubleCase{-0.5, "F0", "-1"}, DoubleCase{0.25, "F1", "0.3"},
                    DoubleCase{0.125, "F2", "0.13"}, DoubleCase{1.005, "F2", "1.00"}, DoubleCase{2.675, "F2", "2.67"},
                    DoubleCase{0.35, "F1", "0.3"}, DoubleCase{0.05, "F1", "0.1"}, DoubleCase{1234.5678, "F2", "1234.57"},
                    DoubleCase{1.0, "F", "1.00"}, DoubleCase{9.9996, "F3", "10.000"}, DoubleCase{99.5, "f0", "100"},
                    DoubleCase{0.1, "F20", "0.10000000000000000555"},
                    DoubleCase{1e23, "F0", "99999999999999991611392"}, DoubleCase{-1234.567, "F1", "-1234.6"}));

// P multiplies by 100 before rounding, so 0.125 is 12.5 and then 13 %. E writes at least three
// exponent digits and G at least two. G3 turns to scientific form for 12345 because its five
// integer digits exceed the precision.
INSTANTIATE_TEST_SUITE_P(
    OtherStandardFormats, NumberFormat_Double,
    testing::Values(DoubleCase{1234567.5, "N0", "1,234,568"}, DoubleCase{-1234.567, "N2", "-1,234.57"},
                    DoubleCase{1000, "N", "1,000.00"}, DoubleCase{999.5, "N0", "1,000"}, DoubleCase{0.5, "P", "50.00 %"},
                    DoubleCase{0.125, "P0", "13 %"}, DoubleCase{-0.0123, "P1", "-1.2 %"},
                    DoubleCase{1234.5678, "E", "1.234568E+003"}, DoubleCase{1234.5678, "e2", "1.23e+003"},
                    DoubleCase{0.00012, "E1", "1.2E-004"}, DoubleCase{0, "E", "0.000000E+000"},
                    DoubleCase{12345, "G3", "1.23E+04"}, DoubleCase{0.1, "G17", "0.10000000000000001"},
                    DoubleCase{3.14159, "G", "3.14159"}, DoubleCase{1.5, "G1", "2"}, DoubleCase{100, "R", "100"},
                    DoubleCase{0.1, "R", "0.1"}));

// Commas at the end of the integer part each divide by 1000, so 1234567890 with two of them is
// 1234.56789 and prints as 1,235. Literals between digit places stay put while digits fill from
// the right, and the first place takes the surplus: 123 in "0-0" gives 12-3. Sections split by
// semicolons serve positive, negative and zero values; the negative one drops the automatic minus,
// and an empty one falls back to the first.
INSTANTIATE_TEST_SUITE_P(
    CustomFormats, NumberFormat_Double,
    testing::Values(DoubleCase{1.0, "0.##", "1"}, DoubleCase{1.234, "0.##", "1.23"}, DoubleCase{0.005, "0.##", "0.01"},
                    // Custom formats cut a double to 15 digits first: 1.00499999999999989 reads as 1.005.
                    DoubleCase{1.005, "0.00", "1.01"}, DoubleCase{5, "00", "05"}, DoubleCase{123, "00", "123"},
                    DoubleCase{4.5, "00", "05"}, DoubleCase{1.26, "0.0", "1.3"}, DoubleCase{-1.26, "0.0", "-1.3"},
                    DoubleCase{3, "0.0", "3.0"}, DoubleCase{2.25, "0.0", "2.3"}, DoubleCase{1234567, "#,##0", "1,234,567"},
                    DoubleCase{0, "#,##0", "0"}, DoubleCase{-1234567.891, "#,##0.00", "-1,234,567.89"},
                    DoubleCase{1234567890, "#,##0,,", "1,235"}, DoubleCase{5, "0,000", "0,005"},
                    DoubleCase{0.5, "#.#", ".5"}, DoubleCase{0, "#.#", ""}, DoubleCase{0.5, "0%", "50%"},
                    DoubleCase{0.256, "0.0%", "25.6%"}, DoubleCase{1.5, "0.#0", "1.50"}, DoubleCase{123, "0-0", "12-3"},
                    DoubleCase{1234, "00-00", "12-34"}, DoubleCase{12345, "0.###E+0", "1.235E+4"},
                    DoubleCase{0.00012, "0.0e-00", "1.2e-04"}, DoubleCase{1500, "0.0E+00", "1.5E+03"},
                    DoubleCase{5, "\\#0", "#5"}, DoubleCase{5, "'#'0\" pts\"", "#5 pts"},
                    DoubleCase{-5, "0;(0)", "(5)"}, DoubleCase{5, "0;(0)", "5"}, DoubleCase{5, "+0;-0;zero", "+5"},
                    DoubleCase{-5, "+0;-0;zero", "-5"}, DoubleCase{0, "+0;-0;zero", "zero"},
                    // A negative value that rounds to zero takes the zero section, else the first one.
                    DoubleCase{-0.001, "0.0;(0.0);nil", "nil"}, DoubleCase{-0.001, "0.0;(0.0)", "0.0"},
                    DoubleCase{-5, "0;", "-5"}));

// Standard formats keep the minus of a value that is or rounds to zero, and custom formats drop
// it. NaN and the infinities ignore the format altogether.
INSTANTIATE_TEST_SUITE_P(
    NegativeZeroAndNonFinite, NumberFormat_Double,
    testing::Values(DoubleCase{-0.0, "", "-0"}, DoubleCase{-0.0, "F2", "-0.00"}, DoubleCase{-0.001, "F2", "-0.00"},
                    DoubleCase{-0.4, "F0", "-0"}, DoubleCase{-0.001, "0.00", "0.00"}, DoubleCase{-0.0, "0", "0"},
                    DoubleCase{std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
                    DoubleCase{std::numeric_limits<double>::infinity(), "", "Infinity"},
                    DoubleCase{-std::numeric_limits<double>::infinity(), "0.0", "-Infinity"}));

TEST(NumberFormat, DoubleDefaultTextIsShortestRoundTrip) {
    EXPECT_EQ(ToString(0.1), "0.1");
    EXPECT_EQ(ToString(1.0 / 3.0), "0.3333333333333333");
    // The sum is not the double nearest to 0.3, so it takes 17 digits to read back as the same
    // value.
    EXPECT_EQ(ToString(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ToString(1e20), "1E+20");
    // Small values switch to scientific form between 0.0001 and 0.00001.
    EXPECT_EQ(ToString(1e-5), "1E-05");
    EXPECT_EQ(ToString(0.0001), "0.0001");
    EXPECT_EQ(ToString(123456789012345678.0), "1.2345678901234568E+17");
    // All sixteen digits are still written out here, whereas the eighteen-digit value above goes
    // to scientific form.
    EXPECT_EQ(ToString(9007199254740992.0), "9007199254740992");
    EXPECT_EQ(ToString(100.0), "100");
    EXPECT_EQ(ToString(-60.0), "-60");
    EXPECT_EQ(ToString(1.5e300), "1.5E+300");
    EXPECT_EQ(ToString(DBL_MAX), "1.7976931348623157E+308");
    EXPECT_EQ(ToString(5e-324), "5E-324");
    EXPECT_EQ(ToString(0.0), "0");
}

TEST(NumberFormat, FloatDefaultTextIsShortestFloatRoundTrip) {
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(1.26f), "1.26");
    // Eight digits are enough to identify this float; widening it to double first would print many
    // more.
    EXPECT_EQ(ToString(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(ToString(16777216.0f), "16777216");
    // Needs an exponent although 16777216 above does not.
    EXPECT_EQ(ToString(1e9f), "1E+09");
    EXPECT_EQ(ToString(FLT_MAX), "3.4028235E+38");
    EXPECT_EQ(ToString(1e-5f), "1E-05");
    EXPECT_EQ(ToString(-2.5f), "-2.5");
}

TEST(NumberFormat, FloatFormatsUseTheFloatValue) {
    // Custom formats cut a float to 7 digits; standard ones use its exact value (0.449999988).
    EXPECT_EQ(FormatNumber(1.26f, "0.0"), "1.3");
    EXPECT_EQ(FormatNumber(0.45f, "0.0"), "0.5");
    EXPECT_EQ(FormatNumber(0.45f, "F1"), "0.4");
    // Rounding carries through all the nines and adds an integer digit.
    EXPECT_EQ(FormatNumber(99.999f, "F1"), "100.0");
    EXPECT_EQ(FormatNumber(12.345f, "F1"), "12.3");
    EXPECT_EQ(FormatNumber(2.147483647f, "F2"), "2.15");
    EXPECT_EQ(FormatNumber(1.05f, "F2"), "1.05");
}

// The value is always 64 bits wide, so -1 in hex gives sixteen digits in this table; narrower
// types have their own test.
struct IntegerCase {
    std::int64_t value;
    const char* format;
    const char* expected;
};

class NumberFormat_Integer : public testing::TestWithParam<IntegerCase> {};

TEST_P(NumberFormat_Integer, MatchesDotNet) {
    const IntegerCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
}

// D counts digits without the sign, so -7 under D2 is -07. INT64_MIN has no positive counterpart,
// so its digits can't be found by negating it as a signed value.
INSTANTIATE_TEST_SUITE_P(
    Formats, NumberFormat_Integer,
    testing::Values(IntegerCase{7, "D2", "07"}, IntegerCase{-7, "D2", "-07"}, IntegerCase{123, "D2", "123"},
                    IntegerCase{0, "D", "0"}, IntegerCase{255, "X2", "FF"}, IntegerCase{10, "X2", "0A"},
                    IntegerCase{255, "x", "ff"}, IntegerCase{4096, "X", "1000"}, IntegerCase{-1, "x", "ffffffffffffffff"},
                    IntegerCase{1234567, "N0", "1,234,567"}, IntegerCase{1234, "N", "1,234.00"},
                    IntegerCase{5, "F2", "5.00"}, IntegerCase{-5, "F1", "-5.0"}, IntegerCase{12345, "G", "12345"},
                    IntegerCase{12345, "G3", "1.23E+04"}, IntegerCase{1, "P", "100.00 %"},
                    IntegerCase{12345, "E", "1.234500E+004"}, IntegerCase{5, "00", "05"},
                    IntegerCase{-1234567, "#,##0", "-1,234,567"}, IntegerCase{42, "", "42"},
                    IntegerCase{INT64_MIN, "", "-9223372036854775808"}, IntegerCase{INT64_MIN, "N0", "-9,223,372,036,854,775,808"}));

TEST(NumberFormat, HexOfNegativeUsesTheWidthOfTheType) {
    // The argument's own type sets the width: an int gives eight digits, a 16-bit value four.
    // Widening before formatting would add extra F digits.
    EXPECT_EQ(FormatNumber(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(FormatNumber(std::int16_t{-1}, "X"), "FFFF");
    // -2 in eight bits is 254, hence FE.
    EXPECT_EQ(FormatNumber(std::int8_t{-2}, "X2"), "FE");
    EXPECT_EQ(FormatNumber(std::uint8_t{200}, "X2"), "C8");
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::uint64_t>::max(), ""), "18446744073709551615");
}

TEST(NumberFormat, InvalidFormatsThrow) {
    // D and X are for integers only, and R is refused for them in turn.
    EXPECT_THROW(FormatNumber(1.5, "D2"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(1.5f, "X"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(5, "R"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(5, "Q"), std::invalid_argument);
    // A letter followed by digits is taken as a standard format, so an unknown letter throws
    // instead of being copied as text.
    EXPECT_THROW(FormatNumber(5.0, "Z3"), std::invalid_argument);
    // A letter followed by something other than digits is a custom format: copied as literals.
    EXPECT_EQ(FormatNumber(5, "Q)"), "Q)");
}

TEST(NumberFormat, PrecisionsAbove99AndOverlongCustomFormatsAreRefusedByName) {
    // Returns the exception's text, or "formatted" when nothing was thrown, so a missing refusal
    // shows up as a plain mismatch. The generic parameter keeps a double a double and an int an
    // int.
    auto message = [](auto value, std::string_view format) -> std::string {
        try {
            (void)FormatNumber(value, format);
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "formatted";
    };
    for (const char* format : {"F100000088", "D100", "X999999999", "N100", "E100", "G100", "P100"}) {
        const std::string expected = std::string("invalid number format \"") + format + "\" (the precision is above 99)";
        // Refused before the letter is matched to the value's type.
        EXPECT_EQ(message(1.5, format), expected);
        EXPECT_EQ(message(7, format), expected);
    }
    // One integer digit, the point and 99 decimals make 101 characters; 99 is the highest
    // precision accepted.
    EXPECT_EQ(FormatNumber(1.0, "F99").size(), 101u);
    EXPECT_EQ(FormatNumber(7, "D99").size(), 99u);

    // Exactly at the limit of 256 characters, so this one must still work and pad 7 to 256 digits.
    const std::string longest(256, '0');
    EXPECT_EQ(FormatNumber(7, longest).size(), 256u);
    // One character more is refused.
    EXPECT_NE(message(7, longest + "0").find("a custom format of more than 256 characters"), std::string::npos);
    // The limit counts the whole format, the "0." included, and holds for doubles as well.
    EXPECT_NE(message(1.5, "0." + longest).find("a custom format of more than 256 characters"), std::string::npos);
}

TEST(NumberFormat, DefaultTextsOfBoolsCharsAndIntegers) {
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
    EXPECT_EQ(ToString('x'), "x");
    EXPECT_EQ(ToString(-7), "-7");
    EXPECT_EQ(ToString(std::int64_t{9000000000}), "9000000000");
    // An 8-bit unsigned value prints as a number, while a char prints as itself.
    EXPECT_EQ(ToString(std::uint8_t{200}), "200");
}

TEST(NumberFormat, ArbitraryFormatsEitherFormatOrThrowInvalidArgument) {
    // The last three bytes are the UTF-8 per mille sign. They are picked one at a time, so formats
    // with broken UTF-8 turn up too.
    const std::string alphabet = "0#.,;%E+-e'\"\\FNDXGPRx9 \xE2\x80\xB0";
    // Covers both zeros, a tie, a value that rounds up through its nines' place, and numbers near
    // both ends of the double range.
    const double values[] = {0.0, -0.0, 1.5, -1234.5678, 1e300, 5e-324, 0.125, 99999.5};
    // The fixed seed gives the same formats on each run, so a failure can be repeated.
    std::mt19937 rng(99);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int round = 0; round < 5000; ++round) {
        std::string format;
        // A drawn length of 0 leaves the format empty, which asks for the default text.
        for (int n = length(rng); n > 0; --n) format += alphabet[pick(rng)];
        for (const double v : values) {
            try {
                (void)FormatNumber(v, format);
                (void)FormatNumber(static_cast<float>(v), format);
                // The integer form where the value has one (1e300 has none).
                (void)FormatNumber(std::fabs(v) < 9e18 ? static_cast<std::int64_t>(v) : std::numeric_limits<std::int64_t>::min(), format);
            } catch (const std::invalid_argument&) {
            }
        }
    }
}

}  // namespace
