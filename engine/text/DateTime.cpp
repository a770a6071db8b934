/*
 * Implements a .NET-style date and time held as one count of 100 ns ticks since 0001-01-01 plus a
 * kind. Constructors validate calendar fields and turn them into ticks, and ToCivil turns ticks
 * back into fields for the getters, AddMonths and formatting. ToString expands a one-letter format
 * into a pattern that FormatCustom walks run by run. Parsing goes the other way: ParseGeneral or
 * ParseExact fills a Fields through a Scanner, then Build validates it and applies the zone. Bad
 * arguments throw, while the Try functions return nullopt for text that does not parse.
 */
#include "engine/text/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {

// Entry m is the number of days before month m + 1. The thirteenth entry, the length of the year,
// lets December be handled like the other months.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Cycle lengths with their leap days: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

[[noreturn]] void OutOfRange(const char* what) { throw std::out_of_range(std::string("DateTime: ") + what); }

[[noreturn]] void BadFormat(std::string_view format) {
    throw std::invalid_argument("invalid date format \"" + std::string(format) + "\"");
}

// Counts 365 days for each full year before this one plus the leap days among them. For 2001, y is
// 2000: 730000 + 500 - 20 + 5 = 730485. Year 1 gives 0.
std::int64_t DaysBeforeYear(int year) {
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

std::int64_t DateToTicks(int year, int month, int day) {
    // The month is checked before DaysInMonth and the table lookup use it.
    if (year < 1 || year > 9999 || month < 1 || month > 12) OutOfRange("year or month out of range");
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) OutOfRange("day out of range");
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // For 2024-03-01 this is 738885 + 60 + 1 - 1 = 738945 days, with 60 taken from the leap table.
    return (DaysBeforeYear(year) + days[month - 1] + day - 1) * TimeSpan::TicksPerDay;
}

// Second 60 is refused, so there are no leap seconds. The result stays below one day, so adding it
// to a valid date cannot reach the next one.
std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        OutOfRange("time out of range");
    }
    if (millisecond < 0 || millisecond > 999) OutOfRange("millisecond out of range");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;  // 1-based
};

// Splits the zero-based day number into 400-, 100-, 4- and 1-year cycles, then finds the month.
// Expects ticks in the valid range, which each DateTime guarantees.
Civil ToCivil(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // The last day of a 400-year cycle divides to a fifth century that does not exist. For
    // 2000-12-31, n is 146096 and 146096 / 36524 = 4, so it is held at 3 and the day stays in the
    // fourth century.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    // The same for the last day of a leap year: 1460 / 365 = 4 is held at 3, leaving n = 365, day
    // 366 of the year. The 4-year step needs no cap, as 36524 / 1461 is only 24.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    Civil c{};
    c.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    c.dayOfYear = n + 1;
    const int* days = DateTime::IsLeapYear(c.year) ? kDaysToMonth366 : kDaysToMonth365;
    // Finds the first month whose end lies beyond n. The search stops by m = 12, since n is less
    // than the length of the year.
    int m = 1;
    while (n >= days[m]) ++m;
    c.month = m;
    c.day = n - days[m - 1] + 1;
    return c;
}

// C++ division rounds toward zero; this rounds down, so FloorDiv(-1, 10) is -1. Times before 1970
// need it to land in the second that contains them.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Offset of the process's zone from UTC at the given UTC instant, in seconds.
std::int64_t LocalOffsetAtUtc(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // If the C library cannot convert the instant, the zone is taken as UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    // Seconds east of UTC, daylight saving included.
    return local.tm_gmtoff;
}

// Offset at a local wall time (given as seconds as if it were UTC).
std::int64_t LocalOffsetAtLocal(std::int64_t wallSeconds) {
    // The offset depends on the UTC instant, which is what is being sought, so it is looked up
    // twice. Take a zone going from +1 to +2 at 01:00 UTC and a wall time of 01:30 that day: the
    // first lookup gives +2, the guess becomes 23:30 UTC the day before, and the second lookup
    // gives the right +1.
    const std::int64_t guess = wallSeconds - LocalOffsetAtUtc(wallSeconds);
    return LocalOffsetAtUtc(guess);
}

// Seconds since 1970 with the ticks read as if they were UTC, whatever the kind of the value.
std::int64_t WallSeconds(std::int64_t ticks) {
    return FloorDiv(ticks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
}

// Runs in the constructor's initialiser, so a DateTime with ticks outside the range never comes to
// exist.
std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) OutOfRange("ticks out of range");
    return ticks;
}

// --- formatting --------------------------------------------------------------------------------

void AppendPadded(std::string& out, std::int64_t value, int minDigits) {
    // Pads but never cuts: 2024 with three digits stays "2024". The buffer holds the longest
    // 64-bit value, 19 digits and a sign.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    for (int n = static_cast<int>(end - buf); n < minDigits; ++n) out += '0';
    out.append(buf, end);
}

// Needs i inside the string. The result is then at least 1, so the loops that add it to their
// index always move on.
int RunLength(std::string_view f, std::size_t i) {
    std::size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// An empty result means the letter is unknown, and callers turn that into an error. The GMT and Z
// in the "r" and "u" patterns are quoted text: these formats print the value as it stands, without
// converting it to UTC.
std::string_view ExpandStandard(char c) {
    switch (c) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M': return "MMMM dd";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y': return "yyyy MMMM";
        default: return {};
    }
}

// "+hh:mm" style offset; `digits` 1: "+h", 2: "+hh", 3: "+hh:mm".
void AppendOffset(std::string& out, std::int64_t offsetSeconds, int style) {
    out += offsetSeconds < 0 ? '-' : '+';
    // The sign is already written, so the rest works on the magnitude. -12600 seconds is 210
    // minutes, giving "-03:30" in style 3 and "-03" in style 2. Odd seconds are dropped.
    const std::int64_t minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    AppendPadded(out, minutes / 60, style == 1 ? 1 : 2);
    if (style >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
}

// A value of any kind but Utc is read as local wall time.
std::int64_t OffsetOf(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return 0;
    return LocalOffsetAtLocal(WallSeconds(value.Ticks()));
}

// Each turn handles a quoted part, an escape, a '%' or a run of one repeated letter, whose length
// selects the form. A malformed pattern throws.
void FormatCustom(std::string& out, const DateTime& value, std::string_view f) {
    const Civil civil = ToCivil(value.Ticks());
    for (std::size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = f.find(c, i + 1);
            if (close == std::string_view::npos) BadFormat(f);
            // Copied without the quotes. Backslashes and pattern letters inside have no meaning.
            out.append(f.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= f.size()) BadFormat(f);
            out += f[i + 1];
            i += 2;
            continue;
        }
        // Lets one letter be used as a custom pattern: "%d" prints the day number, while ToString
        // would expand a bare "d" to the short date.
        if (c == '%') {
            if (i + 1 >= f.size() || f[i + 1] == '%') BadFormat(f);
            ++i;
            continue;
        }
        const int run = RunLength(f, i);
        switch (c) {
            case 'd':
                if (run <= 2) {
                    AppendPadded(out, civil.day, run);
                } else {
                    const std::string_view name = kDayNames[static_cast<int>(value.DayOfWeek())];
                    out.append(run == 3 ? name.substr(0, 3) : name);
                }
                break;
            case 'M':
                if (run <= 2) {
                    AppendPadded(out, civil.month, run);
                } else {
                    const std::string_view name = kMonthNames[civil.month - 1];
                    out.append(run == 3 ? name.substr(0, 3) : name);
                }
                break;
            case 'y':
                if (run <= 2) {
                    // 2005 gives "05" for "yy" and "5" for "y".
                    AppendPadded(out, civil.year % 100, run);
                } else {
                    AppendPadded(out, civil.year, run);
                }
                break;
            case 'h': {
                const int hour = value.Hour() % 12;
                // Hours 0 and 12 both show as 12 on the 12-hour clock.
                AppendPadded(out, hour == 0 ? 12 : hour, run >= 2 ? 2 : 1);
                break;
            }
            case 'H': AppendPadded(out, value.Hour(), run >= 2 ? 2 : 1); break;
            case 'm': AppendPadded(out, value.Minute(), run >= 2 ? 2 : 1); break;
            case 's': AppendPadded(out, value.Second(), run >= 2 ? 2 : 1); break;
            case 'f':
            case 'F': {
                if (run > 7) BadFormat(f);
                std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
                // Drops one digit for each place short of seven, truncating rather than rounding:
                // 1234567 ticks with "fff" leaves 123.
                for (int k = run; k < 7; ++k) fraction /= 10;
                if (c == 'f') {
                    AppendPadded(out, fraction, run);
                    break;
                }
                int digits = run;
                // 'F' omits trailing zeros: 1200000 ticks with "FFF" become 120, then 12 with two
                // digits. Leading zeros survive through the padding, so 500000 ticks print "05".
                while (digits > 0 && fraction % 10 == 0) {
                    fraction /= 10;
                    --digits;
                }
                if (digits > 0) {
                    AppendPadded(out, fraction, digits);
                } else if (!out.empty() && out.back() == '.') {
                    out.pop_back();  // "ss.FFF" of a whole second shows no point
                }
                break;
            }
            case 't': {
                const char* designator = value.Hour() < 12 ? "AM" : "PM";
                out.append(designator, run == 1 ? 1 : 2);
                break;
            }
            case 'g': out += "A.D."; break;
            // A value that is neither Utc nor Local prints nothing here.
            case 'K':
                if (value.Kind() == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, OffsetOf(value), 3);
                }
                break;
            // Runs longer than three behave like "zzz".
            case 'z': AppendOffset(out, OffsetOf(value), run > 3 ? 3 : run); break;
            case ':': out.append(static_cast<std::size_t>(run), ':'); break;
            case '/': out.append(static_cast<std::size_t>(run), '/'); break;
            default: out.append(static_cast<std::size_t>(run), c); break;
        }
        i += static_cast<std::size_t>(run);
    }
}

// --- parsing -----------------------------------------------------------------------------------

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// These ASCII tests do not depend on the C locale and take any char value, unlike std::isdigit.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Parts the text does not give keep these defaults, so a format with only a time yields a time on
// 0001-01-01. Ranges are not checked until Build.
struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;  // ticks within the second
    int designator = -1;        // 0 AM, 1 PM
    // Index into kDayNames, Sunday being 0; -1 when the text names no day.
    int dayOfWeek = -1;
    bool hasZone = false;
    bool zoneIsUtc = false;
    std::int64_t offsetSeconds = 0;
};

// A cursor over the text. Number, Fraction and Zone may have moved it when they return false, so
// their callers give up the whole parse. Accept and AcceptWordIgnoringCase leave it in place on
// failure and can be tried one after another.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    [[nodiscard]] bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end lets callers compare with a sign or separator without testing for the
    // end first.
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    [[nodiscard]] std::size_t Position() const { return pos_; }
    void Advance(std::size_t n = 1) { pos_ += n; }

    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
    }

    // Reads between minDigits and maxDigits digits; `digits` gets the count read.
    bool Number(int minDigits, int maxDigits, int& value, int* digits = nullptr) {
        int n = 0;
        int v = 0;
        // Stops at maxDigits, leaving further digits for the next field: with "HHmm", "0930"
        // splits into 09 and 30.
        while (n < maxDigits && !AtEnd() && IsDigit(text_[pos_])) {
            v = v * 10 + (text_[pos_] - '0');
            ++pos_;
            ++n;
        }
        if (n < minDigits) return false;
        value = v;
        if (digits != nullptr) *digits = n;
        return true;
    }

    // A fraction of a second: up to seven digits kept, any further digits dropped.
    bool Fraction(int minDigits, int maxDigits, std::int64_t& ticks) {
        int n = 0;
        std::int64_t v = 0;
        while (n < maxDigits && !AtEnd() && IsDigit(text_[pos_])) {
            if (n < 7) v = v * 10 + (text_[pos_] - '0');
            ++pos_;
            ++n;
        }
        if (n < minDigits) return false;
        // Scales to ticks: "5" is read as 5 and becomes 5000000, half a second.
        for (int k = n; k < 7; ++k) v *= 10;
        ticks = v;
        return true;
    }

    bool AcceptWordIgnoringCase(std::string_view word) {
        // Checked first so that the loop cannot read past the end. Only a prefix is compared, so
        // whatever follows the word is left for the caller.
        if (text_.size() - pos_ < word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k) {
            if (Lower(text_[pos_ + k]) != Lower(word[k])) return false;
        }
        pos_ += word.size();
        return true;
    }

    // "Z", "+hh", "+hhmm" or "+hh:mm".
    bool Zone(Fields& fields) {
        if (Accept('Z') || Accept('z')) {
            fields.hasZone = true;
            fields.zoneIsUtc = true;
            fields.offsetSeconds = 0;
            return true;
        }
        const char sign = Peek();
        if (sign != '+' && sign != '-') return false;
        Advance();
        int hours = 0;
        int minutes = 0;
        // The hour takes two digits where it can, so "+0530" reads as 05 and 30, while "+530"
        // takes 53 and then fails for want of two minute digits.
        if (!Number(1, 2, hours)) return false;
        if (Accept(':')) {
            if (!Number(2, 2, minutes)) return false;
        } else if (IsDigit(Peek())) {
            if (!Number(2, 2, minutes)) return false;
        }
        if (hours > 14 || minutes > 59) return false;
        fields.hasZone = true;
        fields.zoneIsUtc = false;
        // The sign covers hours and minutes together: "-03:30" is -12600 seconds.
        fields.offsetSeconds = (sign == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// 49 becomes 2049 and 50 becomes 1950.
int TwoDigitYear(int year) { return year < 50 ? 2000 + year : 1900 + year; }

// Every range is tested before DateToTicks and TimeToTicks are called, since those throw and a
// failed parse must give nullopt.
std::optional<DateTime> Build(const Fields& f, DateTimeStyles styles) {
    int hour = f.hour;
    if (f.designator >= 0) {
        if (hour < 1 || hour > 12) {
            // With AM or PM the hour must be 1 to 12; the one exception is hour 0 with AM.
            if (!(hour == 0 && f.designator == 0)) return std::nullopt;
        }
        // 12 becomes 0 first, so 12 AM is 0, 12 PM is 12 and 3 PM is 15.
        hour %= 12;
        if (f.designator == 1) hour += 12;
    }
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12) return std::nullopt;
    if (f.day < 1 || f.day > DateTime::DaysInMonth(f.year, f.month)) return std::nullopt;
    if (hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    std::int64_t ticks = DateToTicks(f.year, f.month, f.day) + TimeToTicks(hour, f.minute, f.second, 0) + f.fraction;
    DateTime result(ticks);
    // A day name must agree with the date as written, so it is compared before the zone shifts the
    // value.
    if (f.dayOfWeek >= 0 && static_cast<int>(result.DayOfWeek()) != f.dayOfWeek) return std::nullopt;
    if (!f.hasZone) return result;
    // Wall time minus offset is UTC: 10:00+02:00 becomes 08:00. Near either end of the range this
    // can leave it, hence the test that follows.
    ticks -= f.offsetSeconds * TimeSpan::TicksPerSecond;
    if (ticks < 0 || ticks > DateTime::MaxTicks) return std::nullopt;
    const DateTime utc(ticks, DateTimeKind::Utc);
    // Only a "Z" read with RoundtripKind stays Utc. Numeric offsets, even +00:00, come back as
    // local time.
    if (f.zoneIsUtc && styles == DateTimeStyles::RoundtripKind) return utc;
    return utc.ToLocalTime();
}

// Time of day after the date: "H:mm[:ss[.fffffff]]" with an optional AM/PM.
bool ParseTime(Scanner& s, Fields& f) {
    if (!s.Number(1, 2, f.hour) || !s.Accept(':') || !s.Number(2, 2, f.minute)) return false;
    if (s.Accept(':')) {
        if (!s.Number(2, 2, f.second)) return false;
        // A point must be followed by at least one digit. Up to 64 are read, of which Fraction
        // keeps seven.
        if (s.Accept('.') && !s.Fraction(1, 64, f.fraction)) return false;
    }
    s.SkipBlanks();
    if (s.AcceptWordIgnoringCase("AM")) {
        f.designator = 0;
    } else if (s.AcceptWordIgnoringCase("PM")) {
        f.designator = 1;
    }
    return true;
}

// The length of the first number selects the layout: four digits mean year, month, day with '-' or
// '/', one or two mean month/day/year with '/' only. "3/4/24" is therefore 4 March 2024.
bool ParseGeneral(std::string_view text, Fields& f) {
    Scanner s(text);
    s.SkipBlanks();
    int first = 0;
    int firstDigits = 0;
    if (!s.Number(1, 4, first, &firstDigits)) return false;
    const char separator = s.Peek();
    if (separator != '-' && separator != '/') return false;
    s.Advance();
    if (firstDigits == 4) {
        f.year = first;
        if (!s.Number(1, 2, f.month) || !s.Accept(separator) || !s.Number(1, 2, f.day)) return false;
    } else {
        if (separator != '/' || firstDigits > 2) return false;
        f.month = first;
        int yearDigits = 0;
        if (!s.Number(1, 2, f.day) || !s.Accept('/') || !s.Number(2, 4, f.year, &yearDigits)) return false;
        if (yearDigits == 3) return false;
        if (yearDigits == 2) f.year = TwoDigitYear(f.year);
    }
    const bool iso = firstDigits == 4;
    // 'T' is accepted only after a year-first date, and a time must follow it. Without it the time
    // is optional.
    if (s.Accept('T')) {
        if (!iso || !ParseTime(s, f)) return false;
    } else {
        s.SkipBlanks();
        if (IsDigit(s.Peek()) && !ParseTime(s, f)) return false;
    }
    s.SkipBlanks();
    // After the date and time only a zone and blanks may remain; anything else fails the parse.
    if (!s.AtEnd() && !s.Zone(f)) return false;
    s.SkipBlanks();
    return s.AtEnd();
}

// Tries the names in table order. In abbreviated form only three letters are consumed, so "March"
// read as "MMM" leaves "ch" behind. The index is set only on a match.
bool MatchName(Scanner& s, const char* const* names, int count, bool abbreviated, int& index) {
    for (int k = 0; k < count; ++k) {
        const std::string_view name = names[k];
        if (s.AcceptWordIgnoringCase(abbreviated ? name.substr(0, 3) : name)) {
            index = k;
            return true;
        }
    }
    return false;
}

// Walks the pattern by the same runs as FormatCustom and consumes text instead of writing it. A
// malformed pattern returns false rather than throwing, and if a field occurs twice the later
// value wins.
bool ParseExact(std::string_view text, std::string_view f, Fields& fields) {
    Scanner s(text);
    for (std::size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = f.find(c, i + 1);
            if (close == std::string_view::npos) return false;
            for (std::size_t k = i + 1; k < close; ++k) {
                if (!s.Accept(f[k])) return false;
            }
            i = close + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= f.size() || !s.Accept(f[i + 1])) return false;
            i += 2;
            continue;
        }
        if (c == '%') {
            ++i;
            continue;
        }
        const int run = RunLength(f, i);
        const int lenient = run == 1 ? 1 : 2;  // "d" takes one or two digits, "dd" exactly two
        bool ok = true;
        switch (c) {
            case 'd':
                if (run <= 2) {
                    ok = s.Number(lenient, 2, fields.day);
                } else {
                    ok = MatchName(s, kDayNames, 7, run == 3, fields.dayOfWeek);
                }
                break;
            case 'M':
                if (run <= 2) {
                    ok = s.Number(lenient, 2, fields.month);
                } else {
                    int month = 0;
                    ok = MatchName(s, kMonthNames, 12, run == 3, month);
                    fields.month = month + 1;
                }
                break;
            case 'y':
                if (run <= 2) {
                    ok = s.Number(lenient, 2, fields.year);
                    fields.year = TwoDigitYear(fields.year);
                } else {
                    // "yyy" takes three or four digits; longer runs take exactly as many digits as
                    // letters.
                    ok = s.Number(run == 3 ? 3 : run, run == 3 ? 4 : run, fields.year);
                }
                break;
            case 'h':
            // Both letters read the same way, and Build adjusts the hour if an AM or PM was found.
            case 'H': ok = s.Number(lenient, 2, fields.hour); break;
            case 'm': ok = s.Number(lenient, 2, fields.minute); break;
            case 's': ok = s.Number(lenient, 2, fields.second); break;
            case 'f':
            case 'F':
                if (run > 7) return false;
                // 'f' demands exactly that many digits; 'F' takes any number up to it, even none.
                ok = s.Fraction(c == 'f' ? run : 0, run, fields.fraction);
                break;
            case 't':
                if (run == 1) {
                    if (s.AcceptWordIgnoringCase("A")) {
                        fields.designator = 0;
                    } else if (s.AcceptWordIgnoringCase("P")) {
                        fields.designator = 1;
                    } else {
                        ok = false;
                    }
                } else if (s.AcceptWordIgnoringCase("AM")) {
                    fields.designator = 0;
                } else if (s.AcceptWordIgnoringCase("PM")) {
                    fields.designator = 1;
                } else {
                    ok = false;
                }
                break;
            case 'K':
                // The zone may be absent, matching the empty output FormatCustom gives for a value
                // of unspecified kind.
                if (!s.AtEnd() && (s.Peek() == 'Z' || s.Peek() == 'z' || s.Peek() == '+' || s.Peek() == '-')) {
                    ok = s.Zone(fields);
                }
                break;
            // Unlike 'K', a sign is required here, so "Z" does not match.
            case 'z': ok = (s.Peek() == '+' || s.Peek() == '-') && s.Zone(fields); break;
            case 'g': ok = s.AcceptWordIgnoringCase("A.D."); break;
            default:
                for (int k = 0; k < run && ok; ++k) ok = s.Accept(c);
                break;
        }
        if (!ok) return false;
        i += static_cast<std::size_t>(run);
    }
    return s.AtEnd();
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

// Throws outside 1 to 9999. 1900 is not a leap year, 2000 is.
bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) OutOfRange("year out of range");
    return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) OutOfRange("month out of range");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // The difference of neighbouring running totals: February of a leap year is 60 - 31 = 29.
    return days[month] - days[month - 1];
}

// Each of these getters runs the full conversion, so code needing several fields does better with
// one ToCivil.
int DateTime::Year() const { return ToCivil(ticks_).year; }
int DateTime::Month() const { return ToCivil(ticks_).month; }
int DateTime::Day() const { return ToCivil(ticks_).day; }
int DateTime::DayOfYear() const { return ToCivil(ticks_).dayOfYear; }

// Sunday is 0, as in kDayNames. 2024-03-01 is day 738945, and 738946 % 7 = 5, a Friday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t result;
    // Catches 64-bit overflow before the constructor's range check, which would otherwise see a
    // wrapped value. The other Add functions on durations all end here.
    if (__builtin_add_overflow(ticks_, ticks, &result)) OutOfRange("result out of range");
    return DateTime(result, kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(TimeSpan::TicksFromDouble(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(TimeSpan::TicksFromDouble(value, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(TimeSpan::TicksFromDouble(value, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(TimeSpan::TicksFromDouble(value, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(TimeSpan::TicksFromDouble(value, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) OutOfRange("months out of range");
    const Civil c = ToCivil(ticks_);
    // Months counted from year 0 with January as 0. January 2024 plus one is 24289, which divides
    // back to year 2024 and month 2.
    const int total = c.year * 12 + (c.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    // Must come before DaysInMonth: a negative total can give a month below 1, but its year is
    // below 1 as well.
    if (year < 1 || year > 9999) OutOfRange("result out of range");
    // The day is cut to the length of the target month, so 31 January 2024 plus one month is 29
    // February. Subtracting the month again does not restore the 31st.
    const int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    // Keeps years * 12 within the bounds AddMonths accepts.
    if (years < -10000 || years > 10000) OutOfRange("years out of range");
    return AddMonths(years * 12);
}

// Any kind but Local is read as UTC, whereas ToUniversalTime reads any kind but Utc as local. A
// value of unspecified kind is thus shifted by both.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const std::int64_t offset = LocalOffsetAtUtc(WallSeconds(ticks_));
    std::int64_t ticks = ticks_ + offset * TimeSpan::TicksPerSecond;
    ticks = std::max<std::int64_t>(0, std::min(ticks, MaxTicks));  // clamped at the ends, as .NET does
    return DateTime(ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const std::int64_t offset = LocalOffsetAtLocal(WallSeconds(ticks_));
    std::int64_t ticks = ticks_ - offset * TimeSpan::TicksPerSecond;
    // Near either end of the range the shift could pass the limit; clamping keeps the constructor
    // from throwing.
    ticks = std::max<std::int64_t>(0, std::min(ticks, MaxTicks));
    return DateTime(ticks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Tested before the multiplication below, which then cannot overflow. The lower limit is
    // 0001-01-01, -62135596800 seconds.
    if (seconds < minSeconds || seconds > maxSeconds) OutOfRange("unix seconds out of range");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t maxMs = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < minMs || milliseconds > maxMs) OutOfRange("unix milliseconds out of range");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

// Rounds down, so half a second before 1970 gives -1 rather than 0. A value that is not Utc is
// converted from local time first.
std::int64_t DateTime::ToUnixTimeSeconds() const {
    return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    if (format.empty()) format = "G";
    // One character is always a standard format; anything longer is a custom pattern.
    if (format.size() == 1) {
        const std::string_view pattern = ExpandStandard(format[0]);
        if (pattern.empty()) BadFormat(format);
        // "U" is the full pattern of the universal time.
        FormatCustom(out, format[0] == 'U' ? ToUniversalTime() : *this, pattern);
        return out;
    }
    FormatCustom(out, *this, format);
    return out;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, DateTimeStyles styles) {
    Fields fields;
    if (!ParseGeneral(text, fields)) return std::nullopt;
    return Build(fields, styles);
}

// Throws std::invalid_argument where TryParse returns nullopt.
DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
    if (auto value = TryParse(text, styles)) return *value;
    throw std::invalid_argument("not a date: \"" + std::string(text) + "\"");
}

// Unlike ToString, an empty format fails instead of meaning "G".
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                DateTimeStyles styles) {
    if (format.empty()) return std::nullopt;
    if (format.size() == 1) {
        // Uses the same expansion as ToString, so a Utc value written with "O" and read with "O"
        // and RoundtripKind returns with the same ticks and kind.
        format = ExpandStandard(format[0]);
        if (format.empty()) return std::nullopt;
    }
    Fields fields;
    if (!ParseExact(text, format, fields)) return std::nullopt;
    return Build(fields, styles);
}

}  // namespace engine
