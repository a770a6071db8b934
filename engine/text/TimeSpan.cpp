/*
 * Keeps an interval as one signed tick count and builds, combines and prints it. Conversions from
 * double and the scaling operators meet in TicksFromDouble, while the component constructors, Add
 * and Subtract stay in integers and so keep full tick precision. A result that does not fit throws
 * instead of wrapping around. Printing splits the magnitude once into days, hours, minutes,
 * seconds and fraction, then a standard layout or a scan of the custom format picks from those
 * parts.
 */
#include "engine/text/TimeSpan.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// The largest millisecond count whose tick value still fits, 922337203685477.
constexpr std::int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;

[[noreturn]] void BadFormat(std::string_view format) {
    throw std::invalid_argument("invalid time span format \"" + std::string(format) + "\"");
}

// minDigits pads but never cuts: with minDigits 2, 7 gives "07" and 123 gives "123". A 64-bit
// value has at most 20 digits, so the buffer cannot run out.
void AppendPadded(std::string& out, std::uint64_t value, int minDigits) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    for (int n = static_cast<int>(end - buf); n < minDigits; ++n) out += '0';
    out.append(buf, end);
}

// The first `digits` digits of the seven-digit tick fraction; `trim` drops trailing zeros.
void AppendFraction(std::string& out, std::uint64_t fraction, int digits, bool trim) {
    // Filled from the right so that leading zeros survive: 50000 becomes "0050000". Taking fewer
    // digits truncates rather than rounds, and `digits` must not exceed 7. With `trim`, a zero
    // fraction appends nothing.
    char buf[7];
    for (int k = 6; k >= 0; --k) {
        buf[k] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    int n = digits;
    if (trim) {
        while (n > 0 && buf[n - 1] == '0') --n;
    }
    out.append(buf, static_cast<std::size_t>(n));
}

int RunLength(std::string_view f, std::size_t i) {
    std::size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Widening days first carries 64-bit arithmetic through hours and minutes, so no int arguments
    // can overflow the sum. Parts may be negative or exceed their usual range: 90 minutes simply
    // counts as an hour and a half.
    const std::int64_t ms =
        ((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60000 + static_cast<std::int64_t>(seconds) * 1000 +
        milliseconds;
    // Checked before the multiplication below, which could otherwise overflow.
    if (ms > kMaxMilliseconds || ms < -kMaxMilliseconds) throw std::out_of_range("TimeSpan too long");
    ticks_ = ms * TicksPerMillisecond;
}

std::int64_t TimeSpan::TicksFromDouble(double value, std::int64_t ticksPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan from NaN");
    // 1.5 with TicksPerSecond gives 15000000. The range is tested on the double because casting an
    // out-of-range double to an integer is undefined; -2^63 itself is exact and allowed.
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // 2^63 is the first double beyond the range.
    if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0)) {
        throw std::overflow_error("TimeSpan too long");
    }
    return static_cast<std::int64_t>(ticks);
}

TimeSpan TimeSpan::FromDays(double value) { return TimeSpan(TicksFromDouble(value, TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double value) { return TimeSpan(TicksFromDouble(value, TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double value) { return TimeSpan(TicksFromDouble(value, TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double value) { return TimeSpan(TicksFromDouble(value, TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return TimeSpan(TicksFromDouble(value, TicksPerMillisecond)); }

TimeSpan TimeSpan::Duration() const {
    // The minimum has no positive counterpart in 64 bits.
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan duration overflows");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) throw std::overflow_error("TimeSpan too long");
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result;
    // Subtracts directly rather than adding the negation, so subtracting MinValue works whenever
    // the result fits.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) throw std::overflow_error("TimeSpan too long");
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan negation overflows");
    return TimeSpan(-ticks_);
}

TimeSpan operator*(TimeSpan a, double factor) {
    // A unit of 1 borrows the truncation and range check. Tick counts beyond 2^53 may lose low
    // digits in the double.
    return TimeSpan(TimeSpan::TicksFromDouble(static_cast<double>(a.ticks_) * factor, 1));
}

TimeSpan operator/(TimeSpan a, double divisor) {
    // Dividing by zero throws: a nonzero interval gives infinity and so overflow_error, a zero one
    // gives NaN and so invalid_argument.
    return TimeSpan(TimeSpan::TicksFromDouble(static_cast<double>(a.ticks_) / divisor, 1));
}

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
    const bool negative = ticks_ < 0;
    // Magnitude in unsigned arithmetic so that MinValue prints too.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(ticks_) + 1 : static_cast<std::uint64_t>(ticks_);
    // Days take whatever is left over, the other parts wrap at their unit: 90061 seconds split
    // into 1 day, 1 hour, 1 minute and 1 second.
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t hours = magnitude / TicksPerHour % 24;
    const std::uint64_t minutes = magnitude / TicksPerMinute % 60;
    const std::uint64_t seconds = magnitude / TicksPerSecond % 60;
    const std::uint64_t fraction = magnitude % TicksPerSecond;

    std::string out;
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (negative) out += '-';
        if (days != 0) {
            AppendPadded(out, days, 1);
            out += '.';
        }
        AppendPadded(out, hours, 2);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (fraction != 0) {
            out += '.';
            AppendFraction(out, fraction, 7, false);
        }
        return out;
    }
    if (format == "g" || format == "G") {
        // For 1.5 seconds "G" gives "0:00:00:01.5000000", while "g" drops zero days, hour padding
        // and trailing zeros to give "0:00:01.5".
        const bool full = format == "G";
        if (negative) out += '-';
        if (full || days != 0) {
            AppendPadded(out, days, 1);
            out += ':';
        }
        AppendPadded(out, hours, full ? 2 : 1);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (full || fraction != 0) {
            out += '.';
            AppendFraction(out, fraction, 7, !full);
        }
        return out;
    }
    // Other single characters are refused here, before the custom scan, so a lone specifier needs
    // its percent sign.
    if (format.size() == 1) BadFormat(format);

    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            // Only the same quote character closes the literal, and a backslash inside it is
            // copied as it is.
            const std::size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) BadFormat(format);
            out.append(format.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= format.size()) BadFormat(format);
            out += format[i + 1];
            i += 2;
            continue;
        }
        if (c == '%') {
            // "%h" is a lone specifier; "%%" is not.
            if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat(format);
            ++i;
            continue;
        }
        // Equal letters form one specifier whose length sets the digits: for 90 minutes, "hh"
        // gives "01" and "mm" gives "30".
        const int run = RunLength(format, i);
        switch (c) {
            case 'd':
                if (run > 8) BadFormat(format);
                AppendPadded(out, days, run);
                break;
            case 'h':
            case 'm':
            case 's':
                if (run > 2) BadFormat(format);
                AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, run);
                break;
            case 'f':
            case 'F':
                if (run > 7) BadFormat(format);
                AppendFraction(out, fraction, run, c == 'F');
                break;
            default:
                BadFormat(format);
        }
        i += static_cast<std::size_t>(run);
    }
    return out;
}

}  // namespace engine
