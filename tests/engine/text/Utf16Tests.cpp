/*
 * Checks conversion between UTF-8 and UTF-16 in both directions, and that Utf16Length agrees with
 * the size of the converted text. Well-formed text must survive a round trip, while ill-formed
 * input must turn into U+FFFD instead of failing. Tables of literal cases cover the boundaries,
 * and random bytes cover combinations the tables do not list.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/text/Utf16.h"

using engine::ToUtf16;
using engine::ToUtf8;
using engine::Utf16Length;

namespace {

TEST(Utf16, ValidTextRoundTrips) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The cases sit on encoding limits: U+FFFF is the last code point in one unit, and U+10FFFF
    // the last one of all, needing a surrogate pair. The explicit length of 3 keeps the embedded
    // null, which would otherwise end the text after the a.
    const Case cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC3\xA9", u"\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x9F\x98\x80", std::u16string{char16_t(0xD83D), char16_t(0xDE00)}},
        {"\xF4\x8F\xBF\xBF", std::u16string{char16_t(0xDBFF), char16_t(0xDFFF)}},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(ToUtf8(c.utf16), c.utf8) << c.utf8;
        EXPECT_EQ(Utf16Length(c.utf8), c.utf16.size()) << c.utf8;
    }
}

TEST(Utf16, IllFormedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // A cut-off but valid prefix gives one replacement, while bytes that cannot begin or continue
    // a sequence give one each. So E2 82 yields one, but ED A0 80 yields three, since A0 may not
    // follow ED. Literals are split before a letter such as b because a hex escape would swallow
    // it as another digit.
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},
        {"a\x80" "b", u"a\uFFFDb"},
        {"\xE2\x82", u"\uFFFD"},                  // truncated: one replacement for the prefix
        {"\xE2\x82" "a", u"\uFFFDa"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},  // overlong three-byte form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xF0\x9F\x98", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(Utf16Length(c.utf8), c.utf16.size());
    }
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters) {
    // Covers a high surrogate at the end of the text, a low one with nothing before it, and a pair
    // broken up by a letter.
    EXPECT_EQ(ToUtf8(std::u16string{char16_t(0xD800)}), "\xEF\xBF\xBD");
    EXPECT_EQ(ToUtf8(std::u16string{char16_t(0xDC00), u'a'}), "\xEF\xBF\xBD" "a");
    EXPECT_EQ(ToUtf8(std::u16string{char16_t(0xD83D), u'x', char16_t(0xDE00)}), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

TEST(Utf16, ArbitraryBytesNeverFailAndConvertStably) {
    // The fixed seed keeps the byte sequences repeatable between runs.
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 24);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        for (int n = length(rng); n > 0; --n) bytes += static_cast<char>(byte(rng));
        const std::u16string once = ToUtf16(bytes);
        const std::string clean = ToUtf8(once);
        // The random bytes themselves need not come back, since bad ones are replaced. After one
        // pass the text is well formed, so further conversions must change nothing.
        ASSERT_EQ(ToUtf16(clean), once);
        ASSERT_EQ(ToUtf8(ToUtf16(clean)), clean);
        ASSERT_EQ(Utf16Length(bytes), once.size());
    }
}

}  // namespace
