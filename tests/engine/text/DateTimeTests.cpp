/*
 * Checks DateTime and TimeSpan against fixed expected results: calendar parts, arithmetic,
 * formatting, parsing, Unix time and conversion between local time and UTC. Many DateTime cases
 * share the constant kSample, and a parameterised table runs it through the format strings one by
 * one. The local conversion test pins the process's zone with a FixedZone, which has to live until
 * the last zone-dependent check. A seeded random test feeds arbitrary texts to the formatters and
 * parsers and tolerates no exception but invalid_argument. The TimeSpan tests at the end follow
 * the same pattern for durations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/text/DateTime.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeStyles;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {

// Pins the process's zone to a fixed offset for the test and restores it after.
class FixedZone {
public:
    // Changes the environment of the whole process, so two of these must not overlap on different
    // threads.
    explicit FixedZone(const char* tz) {
        // The old text is copied before setenv runs, since that call may invalidate the pointer
        // getenv returned. hadValue_ records that TZ existed at all, which an empty saved_ could
        // not tell.
        if (const char* old = std::getenv("TZ")) saved_ = old, hadValue_ = true;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again; without it the change might not reach later local
        // time calls.
        tzset();
    }
    ~FixedZone() {
        if (hadValue_) {
            setenv("TZ", saved_.c_str(), 1);
        } else {
            // A variable that was absent is removed again, because an empty TZ does not mean the
            // same as no TZ.
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the old zone when it is destroyed, while the original is still meant to
    // hold the pinned one.
    FixedZone(const FixedZone&) = delete;
    FixedZone& operator=(const FixedZone&) = delete;

private:
    std::string saved_;
    bool hadValue_ = false;
};

// Day and month differ and have one digit, and the hour is past noon, so swapped fields, missing
// padding and 12-hour mistakes all show in the text.
const DateTime kSample(2024, 3, 5, 14, 7, 9, 123);

TEST(DateTime, ComponentsOfAConstructedDate) {
    EXPECT_EQ(kSample.Year(), 2024);
    EXPECT_EQ(kSample.Month(), 3);
    EXPECT_EQ(kSample.Day(), 5);
    EXPECT_EQ(kSample.Hour(), 14);
    EXPECT_EQ(kSample.Minute(), 7);
    EXPECT_EQ(kSample.Second(), 9);
    EXPECT_EQ(kSample.Millisecond(), 123);
    EXPECT_EQ(kSample.DayOfWeek(), DayOfWeek::Tuesday);
    // 31 days of January, 29 of February in a leap year, and 5 of March.
    EXPECT_EQ(kSample.DayOfYear(), 65);
    EXPECT_EQ(kSample.Date(), DateTime(2024, 3, 5));
    EXPECT_EQ(kSample.TimeOfDay(), TimeSpan(0, 14, 7, 9, 123));
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // A millisecond is 10000 ticks, so 9999 more ticks reach the last tick of the year 9999.
    // MaxTicks is therefore itself a valid value.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
}

TEST(DateTime, CalendarRoundTripsOverTheWholeRange) {
    // 3652059 is the number of days from 1 January 0001 to the end of 9999. Steps of 37 days keep
    // the loop short and still land on varying days and months.
    for (std::int64_t day = 0; day < 3652059; day += 37) {
        const DateTime d(day * TimeSpan::TicksPerDay);
        ASSERT_EQ(DateTime(d.Year(), d.Month(), d.Day()).Ticks(), d.Ticks()) << day;
    }
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    // A century year is a leap year just when 400 divides it, so 2000 is one and 1900 is not.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, InvalidDatesThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    // Hour 24 is refused, not carried over to midnight of the next day.
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    // One tick past either end of the range has to throw; a wrapped tick count would look like a
    // valid date.
    EXPECT_THROW((void)DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue().AddSeconds(-1), std::out_of_range);
}

TEST(DateTime, Arithmetic) {
    // A day and a half is 36 hours, so 14:07 on the 5th becomes 02:07 on the 7th.
    EXPECT_EQ(kSample.AddDays(1.5), DateTime(2024, 3, 7, 2, 7, 9, 123));
    // A ten-millionth of a second is exactly one tick, so the fraction must not be rounded to
    // milliseconds.
    EXPECT_EQ(kSample.AddSeconds(0.0000001).Ticks(), kSample.Ticks() + 1);
    EXPECT_EQ(kSample.AddHours(-15), DateTime(2024, 3, 4, 23, 7, 9, 123));
    // A day the target month lacks is cut to that month's last day: 31 January plus a month gives
    // 29 February in 2024.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Thirteen months before March 2024 is February 2023, where day 31 is cut to 28. The borrow
    // crosses two year boundaries' worth of months correctly only if negative months are
    // normalised.
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-13), DateTime(2023, 2, 28));
    EXPECT_EQ((DateTime(2024, 3, 6) - DateTime(2024, 3, 5, 12, 0, 0)).TotalHours(), 12.0);
    EXPECT_EQ(DateTime(2024, 3, 5) + TimeSpan(1, 0, 0), DateTime(2024, 3, 5, 1, 0, 0));
    EXPECT_LT(DateTime(2024, 3, 5), kSample);
    // Equality ignores the kind; arithmetic keeps it.
    EXPECT_EQ(DateTime(2024, 3, 5, DateTimeKind::Utc), DateTime(2024, 3, 5, DateTimeKind::Local));
    // Both steps, AddDays and then Date, must pass the kind on.
    EXPECT_EQ(DateTime(2024, 3, 5, 1, 0, 0, DateTimeKind::Utc).AddDays(1).Date().Kind(), DateTimeKind::Utc);
}

// A format string and the text kSample must give for it.
struct DateFormatCase {
    const char* format;
    const char* expected;
};

class DateTime_Format : public testing::TestWithParam<DateFormatCase> {};

TEST_P(DateTime_Format, MatchesInvariantCulture) {
    EXPECT_EQ(kSample.ToString(GetParam().format), GetParam().expected) << GetParam().format;
}

// A single letter is a standard format, and a leading % turns it into a custom one: "d" gives the
// whole short date, "%d" just 5. Fraction letters cut and don't round, so 123 ms is 12 under ff,
// while FFFFF drops the trailing zeros of 12300. The forms "u" and "R" add Z and GMT without
// converting the time.
INSTANTIATE_TEST_SUITE_P(
    StandardAndCustom, DateTime_Format,
    testing::Values(DateFormatCase{"", "03/05/2024 14:07:09"}, DateFormatCase{"G", "03/05/2024 14:07:09"},
                    DateFormatCase{"d/M/yyyy HH:mm:ss", "5/3/2024 14:07:09"}, DateFormatCase{"t", "14:07"},
                    DateFormatCase{"T", "14:07:09"}, DateFormatCase{"d", "03/05/2024"},
                    DateFormatCase{"D", "Tuesday, 05 March 2024"}, DateFormatCase{"f", "Tuesday, 05 March 2024 14:07"},
                    DateFormatCase{"F", "Tuesday, 05 March 2024 14:07:09"}, DateFormatCase{"g", "03/05/2024 14:07"},
                    DateFormatCase{"M", "March 05"}, DateFormatCase{"Y", "2024 March"},
                    DateFormatCase{"s", "2024-03-05T14:07:09"}, DateFormatCase{"u", "2024-03-05 14:07:09Z"},
                    DateFormatCase{"o", "2024-03-05T14:07:09.1230000"},
                    DateFormatCase{"R", "Tue, 05 Mar 2024 14:07:09 GMT"}, DateFormatCase{"hh:mm tt", "02:07 PM"},
                    DateFormatCase{"h t", "2 P"}, DateFormatCase{"yy MMM ddd", "24 Mar Tue"},
                    DateFormatCase{"dddd, MMMM", "Tuesday, March"}, DateFormatCase{"HH:mm:ss.fff", "14:07:09.123"},
                    DateFormatCase{"ss.ff FFFFF", "09.12 123"}, DateFormatCase{"'Day' d", "Day 5"},
                    DateFormatCase{"\\d d", "d 5"}, DateFormatCase{"%d", "5"}, DateFormatCase{"%M", "3"},
                    DateFormatCase{"yyyyy", "02024"}, DateFormatCase{"yyyy-MM-dd", "2024-03-05"}));

TEST(DateTime, FormatEdgeCases) {
    // Hour 0 prints as 12 on the 12-hour clock.
    EXPECT_EQ(DateTime(2024, 3, 5, 0, 5, 0).ToString("h:mm tt"), "12:05 AM");
    EXPECT_EQ(DateTime(2005, 1, 2).ToString("y"), "2005 January");
    // A custom single y is the year within the century without padding, so 2005 gives 5; the bare
    // "y" above is the standard year and month form.
    EXPECT_EQ(DateTime(2005, 1, 2).ToString("%y"), "5");
    // With a zero fraction the F letters print nothing and the point before them goes too.
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9).ToString("HH:mm:ss.FFF"), "14:07:09");
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 123, DateTimeKind::Utc).ToString("o"), "2024-03-05T14:07:09.1230000Z");
    EXPECT_THROW(kSample.ToString("q"), std::invalid_argument);
    // Eight fraction letters are one more than a tick can fill.
    EXPECT_THROW(kSample.ToString("ffffffff"), std::invalid_argument);
    EXPECT_THROW(kSample.ToString("'open"), std::invalid_argument);
}

TEST(DateTime, ParseReadsInvariantAndIsoTexts) {
    EXPECT_EQ(DateTime::Parse("03/05/2024 14:07:09"), DateTime(2024, 3, 5, 14, 7, 9));
    // Slashed texts with the year last are read month first, so this is 5 March.
    EXPECT_EQ(DateTime::Parse("3/5/2024 2:07:09 PM"), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(DateTime::Parse("3/5/2024 12:00 AM"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::Parse("  2024-03-05 14:07:09  "), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(DateTime::Parse("2024-03-05"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::Parse("2024/03/05 14:07"), DateTime(2024, 3, 5, 14, 7, 0));
    // Seven fraction digits map one to one onto ticks, so .1234567 adds 1234567.
    EXPECT_EQ(DateTime::Parse("2024-03-05T14:07:09.1234567").Ticks(), DateTime(2024, 3, 5, 14, 7, 9).Ticks() + 1234567);
    EXPECT_EQ(DateTime::Parse("2024-03-05").Kind(), DateTimeKind::Unspecified);
    // Refused are impossible dates and hours, a 13 in the month place, text left over at the end,
    // and an hour after T without minutes.
    for (const char* bad : {"", "hello", "2024-02-30", "13/01/2024", "2024-03-05T25:00", "03/05/2024 14:07:09 extra",
                            "2024-03-05T14", "3/5/24x"}) {
        EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
    }
    EXPECT_THROW(DateTime::Parse("not a date"), std::invalid_argument);
}

TEST(DateTime, DefaultTextAndRoundTripFormatReadBack) {
    // The default text stops at whole seconds, so only a value without a fraction can survive this
    // trip.
    const DateTime whole(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(DateTime::Parse(whole.ToString()), whole);
    // The 123 ms are 1230000 ticks, and 4567 more fill all seven fraction digits as 1234567.
    const DateTime precise(kSample.Ticks() + 4567, DateTimeKind::Utc);
    // RoundtripKind keeps the Z as UTC. Without it the parsed time is turned into local time, as
    // the local conversion test shows.
    const DateTime back = DateTime::Parse(precise.ToString("o"), DateTimeStyles::RoundtripKind);
    EXPECT_EQ(back.Ticks(), precise.Ticks());
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    const DateTime unspecified(kSample.Ticks() + 1);
    EXPECT_EQ(DateTime::Parse(unspecified.ToString("o")).Ticks(), unspecified.Ticks());
}

TEST(DateTime, TryParseExactFollowsTheFormat) {
    EXPECT_EQ(DateTime::TryParseExact("5/3/2024 14:07:09", "d/M/yyyy HH:mm:ss"), DateTime(2024, 3, 5, 14, 7, 9));
    // A single d or M in the format accepts one or two digits, whereas dd further down insists on
    // two.
    EXPECT_EQ(DateTime::TryParseExact("05/03/2024 14:07:09", "d/M/yyyy HH:mm:ss"), DateTime(2024, 3, 5, 14, 7, 9));
    // Date parts the format doesn't mention default to 1 January of year 1.
    EXPECT_EQ(DateTime::TryParseExact("14:07", "t"), DateTime(1, 1, 1, 14, 7, 0));
    EXPECT_EQ(DateTime::TryParseExact("Tue, 05 Mar 2024 14:07:09 GMT", "R"), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(DateTime::TryParseExact("02:07 pm", "hh:mm tt"), DateTime(1, 1, 1, 14, 7, 0));
    // The two-digit year 24 is read as 2024, and .12 is 1200000 ticks.
    EXPECT_EQ(DateTime::TryParseExact("24-03-05.12", "yy-MM-dd.ff")->Ticks(), DateTime(2024, 3, 5).Ticks() + 1200000);
    EXPECT_FALSE(DateTime::TryParseExact("5-3-2024 14:07:09", "d/M/yyyy HH:mm:ss"));
    EXPECT_FALSE(DateTime::TryParseExact("5/3/2024", "dd/MM/yyyy"));
    EXPECT_FALSE(DateTime::TryParseExact("Mon, 05 Mar 2024 14:07:09 GMT", "R"));  // wrong weekday
    // Unlike Parse, which skips outer blanks, the exact form refuses even one trailing space.
    EXPECT_FALSE(DateTime::TryParseExact("5/3/2024 14:07:09 ", "d/M/yyyy HH:mm:ss"));
}

TEST(DateTime, UnixTime) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1700000000), DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc).ToUnixTimeSeconds(), 1700000000);
    // Half a second before the epoch rounds down to -1; cutting towards zero would give 0 and
    // merge it with the epoch.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1500).ToUnixTimeMilliseconds(), 1500);
    // The year 1 starts 62135596800 seconds before the epoch, so this is one second too early.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), std::out_of_range);
}

TEST(DateTime, LocalConversionsUseTheProcessZone) {
    // POSIX writes the offset with the sign reversed: -2 here is two hours ahead of UTC, shown as
    // +02.
    const FixedZone zone("<+02>-2");
    const DateTime utc(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 3, 5, 14, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unix time counts from UTC, so the local value has to be shifted back by its two hours first.
    EXPECT_EQ(local.ToUnixTimeSeconds(), utc.ToUnixTimeSeconds());
    // Unspecified counts as local when going to UTC and as UTC when going to local.
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 0, 0).ToUniversalTime(), utc);
    EXPECT_EQ(DateTime(2024, 3, 5, 12, 0, 0).ToLocalTime(), local);
    EXPECT_EQ(local.ToString("o"), "2024-03-05T14:00:00.0000000+02:00");
    EXPECT_EQ(local.ToString("zzz|zz|z"), "+02:00|+02|+2");
    // A zone in the text reads as local time unless the kind is kept.
    EXPECT_EQ(DateTime::Parse("2024-03-05T12:00:00Z"), local);
    EXPECT_EQ(DateTime::Parse("2024-03-05T12:00:00Z").Kind(), DateTimeKind::Local);
    // 10:00 at two hours behind UTC is 12:00 UTC, which is 14:00 in the pinned zone.
    EXPECT_EQ(DateTime::Parse("2024-03-05T10:00:00-02:00"), local);
}

TEST(DateTime, ArbitraryTextsAndFormatsNeverMisbehave) {
    // Made mostly of characters with a meaning in formats or dates, so random strings often get
    // past the first check and reach deeper branches.
    const std::string alphabet = "dMyHhmsfFtKz:/-. 'T\\%Z+0123456789APM";
    // The fixed seed makes a failing run repeatable.
    std::mt19937 rng(7);
    // Both bounds are inclusive, hence the -1.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 16);
    auto random = [&] {
        std::string s;
        // A length of 0 is possible, so empty texts and formats come up as well.
        for (int n = length(rng); n > 0; --n) s += alphabet[pick(rng)];
        return s;
    };
    for (int round = 0; round < 5000; ++round) {
        const std::string a = random();
        const std::string b = random();
        try {
            (void)kSample.ToString(a);
            (void)DateTime::MaxValue().ToString(a);
        } catch (const std::invalid_argument&) {
        }
        // Has its own try block so that a format DateTime refuses is still tried on TimeSpan.
        try {
            (void)TimeSpan::MinValue().ToString(a);
        } catch (const std::invalid_argument&) {
        }
        (void)DateTime::TryParse(a);
        (void)DateTime::TryParseExact(a, b);
        // Whatever ParseExact accepts is a valid date.
        if (auto d = DateTime::TryParseExact(kSample.ToString("yyyy-MM-dd HH:mm"), "yyyy-MM-dd HH:mm")) {
            // The format has no seconds, so they and the milliseconds of kSample read back as
            // zero.
            ASSERT_EQ(*d, DateTime(2024, 3, 5, 14, 7, 0));
        }
    }
}

TEST(TimeSpan, ComponentsAndTotals) {
    const TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 5);
    // One day and two hours are 26 hours; the minutes and the 4.005 seconds add their fractions.
    EXPECT_DOUBLE_EQ(t.TotalHours(), 26.0 + 3.0 / 60 + 4.005 / 3600);
    const TimeSpan negative = -TimeSpan(0, 1, 30);
    // Each part of a negative span carries the sign, so -90 seconds is -1 minute and -30 seconds.
    EXPECT_EQ(negative.Minutes(), -1);
    EXPECT_EQ(negative.Seconds(), -30);
    EXPECT_EQ(negative.TotalSeconds(), -90.0);
    EXPECT_EQ(negative.Duration(), TimeSpan(0, 1, 30));
}

TEST(TimeSpan, FromDoubleKeepsWholeTicks) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15000000);
    // 0.00015 ms is 1.5 ticks, and the half tick is cut off, not rounded up.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00015).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMinutes(-0.5), -TimeSpan(0, 0, 30));
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
    EXPECT_EQ(TimeSpan::FromHours(2) * 1.5, TimeSpan(3, 0, 0));
    EXPECT_EQ(TimeSpan(3, 0, 0) / TimeSpan(1, 0, 0), 3.0);
    // NaN counts as a bad argument, while a finite value that is too large counts as overflow.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
}

TEST(TimeSpan, TextForms) {
    EXPECT_EQ(TimeSpan().ToString(), "00:00:00");
    EXPECT_EQ(TimeSpan(1, 2, 3).ToString(), "01:02:03");
    // Days and the fraction appear only when they aren't zero; the fraction then has all seven
    // digits.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
    EXPECT_EQ((-TimeSpan(1, 2, 3)).ToString(), "-01:02:03");
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).ToString(), "00:00:00.0015000");
    // The short form "g" trims the padding and trailing zeros that "G" keeps.
    EXPECT_EQ(TimeSpan(1, 3, 16, 50, 500).ToString("g"), "1:3:16:50.5");
    EXPECT_EQ(TimeSpan(0, 3, 16, 50, 0).ToString("g"), "3:16:50");
    EXPECT_EQ(TimeSpan(1, 3, 16, 50, 500).ToString("G"), "1:03:16:50.5000000");
    // The smallest span has no positive counterpart in 64 bits, so its digits can't come from
    // simply negating the ticks.
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

TEST(TimeSpan, CustomFormatsNeedEscapedLiterals) {
    const TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(t.ToString("hh\\:mm\\:ss"), "02:03:04");
    EXPECT_EQ(t.ToString("mm':'ss"), "03:04");
    EXPECT_EQ(t.ToString("%d"), "1");
    EXPECT_EQ(t.ToString("dd\\.hh"), "01.02");
    EXPECT_EQ(t.ToString("s\\.fff"), "4.005");
    EXPECT_EQ(t.ToString("s\\.FFF"), "4.005");
    // Custom formats leave the sign out, so a negative span reads like a positive one.
    EXPECT_EQ((-t).ToString("hh\\:mm"), "02:03");
    // A bare colon is no literal in a TimeSpan format; it must be escaped or quoted.
    EXPECT_THROW(t.ToString("hh:mm"), std::invalid_argument);
    EXPECT_THROW(t.ToString("hhh"), std::invalid_argument);
    EXPECT_THROW(t.ToString("x"), std::invalid_argument);
}

}  // namespace
