/*
 * Checks Format, which fills numbered items in a text with its arguments, and FormatTo, which does
 * so at the end of a string. The helper types each offer a different way of becoming text: a named
 * enum, a ToString member, a free ToString, and a ToString that takes the format. The tests go
 * from specifiers and default texts through alignment and braces to malformed formats, which must
 * throw invalid_argument.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/Format.h"

using engine::Format;

namespace FormatTestTypes {

// The gap before 5 tells an enumerator's value from its position, and leaves values such as 7
// without a name.
ENGINE_ENUM(Rarity, Common = 0, Rare = 1, Legendary = 5)

struct Pair {
    int first = 3;
    int second = 7;
    // Calls Format itself, so formatting a Pair also runs one Format call inside another.
    [[nodiscard]] std::string ToString() const { return Format("({0}, {1})", first, second); }
};

struct Tagged {
    std::string tag = "tag";
};
// Tagged has no ToString member, so its text has to come from this function in the type's own
// namespace.
std::string ToString(const Tagged& t) { return "<" + t.tag + ">"; }

struct Formattable {
    [[nodiscard]] std::string ToString() const { return "plain"; }
    // Chosen when the item has a specifier; a plain {0} gets the overload without arguments.
    [[nodiscard]] std::string ToString(std::string_view format) const { return "fmt:" + std::string(format); }
};

}  // namespace FormatTestTypes

namespace {

using namespace FormatTestTypes;

TEST(Format, NumberSpecifiersInItems) {
    EXPECT_EQ(Format("{0:D2}h {1:D2}m {2:D2}s", 5, 7, 9), "05h 07m 09s");
    EXPECT_EQ(Format("{0:D2}h {1:D2}m {2:D2}s", 123, 0, 59), "123h 00m 59s");
    EXPECT_EQ(Format("#{0:X2}{1:X2}{2:X2}", 255, 128, 0), "#FF8000");
    // The minus is literal text, and the tie 12.5 rounds away from zero to 13.
    EXPECT_EQ(Format("-{0:F0}", 12.5f), "-13");
    EXPECT_EQ(Format("+{0:00}", 7.6), "+08");
    EXPECT_EQ(Format("({0:0.0}, {1:0.0})", 1.26f, 3.0f), "(1.3, 3.0)");
    EXPECT_EQ(Format("{0:N0} coins", 1234567), "1,234,567 coins");
}

TEST(Format, DefaultTextsOfArguments) {
    EXPECT_EQ(Format("AREA {0}-{1}", 1, 2), "AREA 1-2");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}|{1}|{2}", 0.1f, 0.1, 1e20), "0.1|0.1|1E+20");
    EXPECT_EQ(Format("{0}{1}{2}", 'a', std::string("bc"), "de"), "abcde");
    // A null C string prints as nothing, just like an empty one.
    const char* missing = nullptr;
    EXPECT_EQ(Format("[{0}]", missing), "[]");
    // The 8-bit integer must print as a number and not as a character.
    EXPECT_EQ(Format("{0} {1}", std::uint64_t{18446744073709551615u}, std::int8_t{-5}), "18446744073709551615 -5");
}

TEST(Format, IndexesMayRepeatAndComeInAnyOrder) {
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format(""), "");
}

TEST(Format, AlignmentPadsInUtf16Units) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-6:D2}]", 7), "[07    ]");
    EXPECT_EQ(Format("[{0, 4}]", "ab"), "[  ab]");
    // The width is a minimum, so a longer text is never cut.
    EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
    EXPECT_EQ(Format("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");                 // é is one unit
    // The emoji counts as two units of the three, leaving one blank.
    EXPECT_EQ(Format("[{0,-3}]", "\xF0\x9F\x98\x80"), "[\xF0\x9F\x98\x80 ]");  // a surrogate pair is two
}

TEST(Format, DoubledBracesAreLiterals) {
    EXPECT_EQ(Format("{{0}}"), "{0}");
    // The first two braces give a literal one and the third opens the item; after the item closes,
    // the last two again give one.
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("}}{{"), "}{");
}

TEST(Format, EnumsPrintTheirNamesAndNumbersOnRequest) {
    EXPECT_EQ(Format("TUTORIAL:{0}", Rarity::Rare), "TUTORIAL:Rare");
    EXPECT_EQ(Format("{0:G}", Rarity::Legendary), "Legendary");
    // A value without a name falls back to its number.
    EXPECT_EQ(Format("{0}", static_cast<Rarity>(7)), "7");
    EXPECT_EQ(Format("{0:D}", Rarity::Legendary), "5");
    EXPECT_EQ(Format("{0:D2}", Rarity::Legendary), "05");
    EXPECT_EQ(Format("{0:X}", Rarity::Legendary), "00000005");
    EXPECT_EQ(Format("{0:X2}", Rarity::Legendary), "05");
    EXPECT_THROW(Format("{0:N2}", Rarity::Rare), std::invalid_argument);
}

TEST(Format, ObjectsUseTheirToString) {
    EXPECT_EQ(Format("{0}", Pair{}), "(3, 7)");
    EXPECT_EQ(Format("{0}", Tagged{}), "<tag>");
    EXPECT_EQ(Format("{0} {0:abc}", Formattable{}), "plain fmt:abc");
    const engine::DateTime fetched(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(Format("Remote data loaded and ready (last fetch time {0}).", fetched),
              "Remote data loaded and ready (last fetch time 03/05/2024 14:07:09).");
    EXPECT_EQ(Format("{0:t}", fetched), "14:07");
    EXPECT_EQ(Format("{0}", engine::TimeSpan(1, 2, 3)), "01:02:03");
}

TEST(Format, MalformedFormatsThrow) {
    EXPECT_THROW(Format("{1}", 0), std::invalid_argument);
    EXPECT_THROW(Format("{0}"), std::invalid_argument);
    EXPECT_THROW(Format("{0", 0), std::invalid_argument);
    EXPECT_THROW(Format("a}b", 0), std::invalid_argument);
    EXPECT_THROW(Format("{x}", 0), std::invalid_argument);
    // A blank is refused before the index, though one after the comma is accepted above.
    EXPECT_THROW(Format("{ 0}", 0), std::invalid_argument);
    EXPECT_THROW(Format("{0,}", 0), std::invalid_argument);
    EXPECT_THROW(Format("{0:D2", 0), std::invalid_argument);
    EXPECT_THROW(Format("{-1}", 0), std::invalid_argument);
    // The D specifier is for integers, and the refusal by the number formatter reaches the caller
    // of Format.
    EXPECT_THROW(Format("{0:D2}", 1.5), std::invalid_argument);
}

TEST(Format, FormatToAppendsToAnExistingString) {
    std::string text = "+";
    engine::FormatTo(text, "{0}/{1}", 3, 10);
    EXPECT_EQ(text, "+3/10");
}

}  // namespace
