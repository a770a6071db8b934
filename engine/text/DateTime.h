#pragma once
// A date and time as .NET's DateTime: 100 ns ticks since 0001-01-01 00:00 with a Kind, from
// 0001-01-01 to 9999-12-31. Out-of-range construction or arithmetic throws std::out_of_range.
// Comparison looks at the ticks only, whatever the Kind, as .NET does.
//
// Text is the invariant culture's: ToString() is "MM/dd/yyyy HH:mm:ss"; ToString(format) takes
// the standard formats (d D f F g G m M o O r R s t T u U y Y) and custom ones ("d/M/yyyy HH:mm:ss",
// "dddd", "hh:mm tt", "fff", quoted literals, '\' escapes). A bad format throws
// std::invalid_argument.
//
// The local zone is the process's (localtime_r). The current time comes from engine::Clock.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/text/TimeSpan.h"

namespace engine {

ENGINE_ENUM(DateTimeKind, Unspecified = 0, Utc = 1, Local = 2)
ENGINE_ENUM(DayOfWeek, Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5,
            Saturday = 6)

// How Parse treats a zone in the text ("Z", "+02:00"). None converts to local time with Kind
// Local, as .NET's default; RoundtripKind keeps "Z" as Utc (so "o" text reads back exactly).
enum class DateTimeStyles { None = 0, RoundtripKind = 1 };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks_; }
    [[nodiscard]] constexpr DateTimeKind Kind() const { return kind_; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int DayOfYear() const;
    [[nodiscard]] engine::DayOfWeek DayOfWeek() const;
    [[nodiscard]] int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    [[nodiscard]] int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    [[nodiscard]] int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    [[nodiscard]] int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    [[nodiscard]] DateTime Date() const;
    [[nodiscard]] TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    [[nodiscard]] DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    [[nodiscard]] DateTime AddTicks(std::int64_t ticks) const;
    // Fractions are kept to the tick, toward zero.
    [[nodiscard]] DateTime AddMilliseconds(double value) const;
    [[nodiscard]] DateTime AddSeconds(double value) const;
    [[nodiscard]] DateTime AddMinutes(double value) const;
    [[nodiscard]] DateTime AddHours(double value) const;
    [[nodiscard]] DateTime AddDays(double value) const;
    // The day is clamped to the end of the target month (Jan 31 + 1 month = Feb 28/29).
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const;
    [[nodiscard]] TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    [[nodiscard]] DateTime Subtract(TimeSpan value) const { return AddTicks(-value.Ticks()); }

    // Utc -> local; Unspecified is taken as Utc, Local stays as it is.
    [[nodiscard]] DateTime ToLocalTime() const;
    // Local -> Utc; Unspecified is taken as local, Utc stays as it is.
    [[nodiscard]] DateTime ToUniversalTime() const;

    // Unix time (UTC), rounded toward the past. A Local or Unspecified value is taken as local time.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    [[nodiscard]] std::int64_t ToUnixTimeSeconds() const;
    [[nodiscard]] std::int64_t ToUnixTimeMilliseconds() const;

    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::string ToString(std::string_view format) const;

    // Accepts ISO 8601 ("2024-03-05", "2024-03-05T14:07:09.1234567Z", "2024-03-05 14:07:09+02:00"),
    // the invariant "MM/dd/yyyy HH:mm:ss" with one- or two-digit month, day and hour and an
    // optional AM/PM, and "yyyy/MM/dd ...". Leading and trailing blanks are ignored.
    static std::optional<DateTime> TryParse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
    // As TryParse; throws std::invalid_argument when the text is not a date.
    static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
    // The text must match the format exactly (standard or custom). Fields the format lacks take
    // the values of 0001-01-01 00:00:00.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 DateTimeStyles styles = DateTimeStyles::None);

    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
