/*
 * Pins the engine's string helpers to exact results, using literal inputs next to the expected
 * output. Text is UTF-8, so non-ASCII characters appear as byte escapes and many cases check that
 * a multi-byte character is treated as one unit. Bad arguments to the slicing, searching and
 * padding helpers throw, while the TryParse functions report bad text as an empty optional. The
 * tests share no state, and the last number test feeds ToString output back into the parsers to
 * tie formatting and parsing together.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/NumberFormat.h"
#include "engine/text/StringUtil.h"

using namespace engine;

namespace {

using Parts = std::vector<std::string>;

TEST(StringUtil, CaseMappingCoversAsciiAndLatin1) {
    // Mapping is one character to one character, so ß stays instead of growing to SS. The last
    // letter, ÿ (C3 BF), has its capital outside Latin-1, at U+0178 (C5 B8).
    EXPECT_EQ(ToUpperInvariant("straße \xC3\xA9\xC3\xBF 1a"), "STRAßE \xC3\x89\xC5\xB8 1A");
    // The multiplication sign C3 97 lies among the Latin-1 capitals but has no case. Adding the
    // usual 0x20 would turn it into the division sign, so it must be left out of the range.
    EXPECT_EQ(ToLowerInvariant("\xC3\x80\xC3\x89\xC3\x97\xC5\xB8 XY"), "\xC3\xA0\xC3\xA9\xC3\x97\xC3\xBF xy");
    EXPECT_EQ(ToUpperInvariant("\xCE\xB1\xFF"), "\xCE\xB1\xFF");  // other letters and bad bytes stay
}

TEST(StringUtil, TrimRemovesUnicodeWhiteSpace) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    // U+00A0 takes two bytes and U+3000 three; each has to be removed whole.
    EXPECT_EQ(Trim("\xC2\xA0x\xE3\x80\x80"), "x");
    EXPECT_EQ(TrimStart("  a  "), "a  ");
    EXPECT_EQ(TrimEnd("  a  "), "  a");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\xC3\xA9 "), "\xC3\xA9");
    // A given character replaces the white space set, and both ends lose all their zeros while
    // inner ones would stay.
    EXPECT_EQ(Trim("00120", '0'), "12");
    EXPECT_EQ(TrimEnd("1.50", '0'), "1.5");
}

TEST(StringUtil, Split) {
    EXPECT_EQ(Split("a,b,,c", ','), (Parts{"a", "b", "", "c"}));
    EXPECT_EQ(Split("a,b,,c,", ',', StringSplitOptions::RemoveEmptyEntries), (Parts{"a", "b", "c"}));
    // Empty input still yields one empty part; only RemoveEmptyEntries turns it into an empty
    // list.
    EXPECT_EQ(Split("", ','), (Parts{""}));
    EXPECT_EQ(Split("", ',', StringSplitOptions::RemoveEmptyEntries), Parts{});
    EXPECT_EQ(Split("a::b::", "::"), (Parts{"a", "b", ""}));
    // An empty separator splits nothing and returns the input as the single part.
    EXPECT_EQ(Split("a::b", ""), (Parts{"a::b"}));
}

TEST(StringUtil, JoinWritesItemsAsFormatDoes) {
    EXPECT_EQ(Join(", ", Parts{"a", "b"}), "a, b");
    EXPECT_EQ(Join("-", std::vector<int>{1, 2, 3}), "1-2-3");
    EXPECT_EQ(Join(";", std::vector<double>{0.5, 1e20}), "0.5;1E+20");
    EXPECT_EQ(Join(",", Parts{}), "");
}

TEST(StringUtil, ReplaceAndSearch) {
    EXPECT_EQ(Replace("a.b.c", ".", "::"), "a::b::c");
    // Matches are taken from the left without overlap: the first two letters become b and the
    // remaining a is too short to match.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("1,5", ',', '.'), "1.5");
    EXPECT_THROW(Replace("abc", "", "x"), std::invalid_argument);
    EXPECT_TRUE(Contains("weapon_gun", "gun"));
    EXPECT_FALSE(Contains("weapon", 'x'));
    EXPECT_TRUE(StartsWith("settings_Volume", "settings_"));
    EXPECT_TRUE(EndsWith("file.json", ".json"));
    EXPECT_EQ(IndexOf("a[b]c[d]", '['), 1);
    // The search starts at index 2, past the bracket at 1, yet the result 5 still counts from the
    // start of the string.
    EXPECT_EQ(IndexOf("a[b]c[d]", '[', 2), 5);
    EXPECT_EQ(IndexOf("a[b]c", "]c"), 3);
    EXPECT_EQ(IndexOf("abc", 'z'), -1);
    // A start equal to the length is a valid empty search and gives -1; one further, at 4, it
    // throws.
    EXPECT_EQ(IndexOf("abc", 'a', 3), -1);
    EXPECT_THROW(IndexOf("abc", 'a', 4), std::out_of_range);
    EXPECT_EQ(LastIndexOf("a.b.c", '.'), 3);
    EXPECT_EQ(LastIndexOf("a.b.c", "x"), -1);
}

TEST(StringUtil, SubstringChecksBoundsLikeDotNet) {
    EXPECT_EQ(Substring("hello", 1, 3), "ell");
    EXPECT_EQ(Substring("hello", 5), "");
    EXPECT_EQ(Substring("hello", 2), "llo");
    EXPECT_THROW(Substring("hello", 6), std::out_of_range);
    // Start and count are checked together: 3 + 3 = 6 runs past the length of 5, and the result is
    // not shortened to fit.
    EXPECT_THROW(Substring("hello", 3, 3), std::out_of_range);
    EXPECT_THROW(Substring("hello", -1, 1), std::out_of_range);
}

TEST(StringUtil, NullOrEmptyAndPadding) {
    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>{}));
    EXPECT_TRUE(IsNullOrEmpty(std::string()));
    EXPECT_FALSE(IsNullOrEmpty(" "));
    EXPECT_TRUE(IsNullOrWhiteSpace(" \t\xC2\xA0"));
    // The cast makes the argument a C string pointer, and a null one counts as blank.
    EXPECT_TRUE(IsNullOrWhiteSpace(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(IsNullOrWhiteSpace(std::optional<std::string>(" a ")));
    EXPECT_EQ(PadLeft("7", 3, '0'), "007");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    // Width counts the two-byte é as one, so a single space is added to reach 2.
    EXPECT_EQ(PadLeft("\xC3\xA9", 2), " \xC3\xA9");
    EXPECT_EQ(PadLeft("long", 2), "long");
    EXPECT_THROW(PadLeft("a", -1), std::out_of_range);
}

TEST(StringUtil, IntegerParsingIsCultureFree) {
    EXPECT_EQ(TryParseInt(" 42 "), 42);
    EXPECT_EQ(TryParseInt("+7"), 7);
    // The lowest value has a magnitude one larger than INT_MAX, so parsing the digits as a
    // positive int and negating afterwards would overflow.
    EXPECT_EQ(TryParseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(TryParseInt("2147483647"), INT_MAX);
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TryParseInt64("1700000000"), 1700000000);
    // White space is accepted around the number but not inside it, and a group comma is refused
    // here although TryParseDouble takes it. The value one above INT_MAX fails instead of
    // wrapping.
    for (const char* bad : {"", " ", "-", "2147483648", "4 2", "1.0", "0x10", "1,000", "++1"}) {
        EXPECT_FALSE(TryParseInt(bad).has_value()) << bad;
    }
    EXPECT_FALSE(TryParseInt64("9223372036854775808").has_value());
}

TEST(StringUtil, FloatingParsingAcceptsWhatInvariantParseAccepts) {
    EXPECT_EQ(TryParseDouble("1.5"), 1.5);
    EXPECT_EQ(TryParseDouble(" -2.5e3 "), -2500.0);
    // The comma is a group separator, not a decimal one, and is skipped. It needs a digit before
    // it, which is why ",5" is among the refused texts below.
    EXPECT_EQ(TryParseDouble("1,234.5"), 1234.5);
    EXPECT_EQ(TryParseDouble(".5"), 0.5);
    EXPECT_EQ(TryParseDouble("5."), 5.0);
    EXPECT_EQ(TryParseDouble("+1E-2"), 0.01);
    EXPECT_EQ(TryParseDouble("0.1"), 0.1);
    // Values out of range are not failures: too large becomes infinity with its sign, too small
    // becomes zero.
    EXPECT_EQ(TryParseDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TryParseDouble("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(TryParseDouble("1e-400"), 0.0);
    EXPECT_EQ(TryParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    // NaN is unequal even to itself and -0 equals 0, so neither can be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
    EXPECT_TRUE(std::signbit(*TryParseDouble("-0")));
    EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
    // 1e39 fits a double but is above the largest float, about 3.4e38.
    EXPECT_EQ(TryParseFloat("1e39"), std::numeric_limits<float>::infinity());
    for (const char* bad : {"", "abc", "1e", "1e+", ",5", "1.2.3", "--1", "1 2", "0x1p3", "."}) {
        EXPECT_FALSE(TryParseDouble(bad).has_value()) << bad;
    }
}

TEST(StringUtil, DefaultNumberTextsParseBackExactly) {
    // The values include the smallest subnormal and the largest finite double, where a text with
    // too few digits would come back as another number. Equality is exact on purpose.
    for (const double v : {0.1, 1.0 / 3.0, 1e20, 1e-5, 123456789012345678.0, -2.5, 5e-324, 1.7976931348623157e308}) {
        EXPECT_EQ(TryParseDouble(ToString(v)), v) << ToString(v);
    }
    for (const float v : {0.1f, 1.26f, 1.0f / 3.0f, 1e9f, 3.4028235e38f}) {
        EXPECT_EQ(TryParseFloat(ToString(v)), v) << ToString(v);
    }
}

TEST(StringUtil, BoolParsingIgnoresCase) {
    EXPECT_EQ(TryParseBool("True"), true);
    EXPECT_EQ(TryParseBool(" false "), false);
    EXPECT_EQ(TryParseBool("TRUE"), true);
    EXPECT_FALSE(TryParseBool("yes").has_value());
    EXPECT_FALSE(TryParseBool("1").has_value());
}

}  // namespace
