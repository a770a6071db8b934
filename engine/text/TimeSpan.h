#pragma once
// A signed time interval in 100 ns ticks, as .NET's TimeSpan.
// From*(double) converts to whole ticks toward zero; a result beyond the range throws
// std::overflow_error, NaN throws std::invalid_argument.
// ToString(): "[-][d.]hh:mm:ss[.fffffff]"; ToString(format) takes "c", "g", "G" and custom formats
// ("hh\\:mm\\:ss", "mm':'ss", "%d"), where every literal must be quoted or escaped (else
// std::invalid_argument) and the sign is never shown.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks_; }
    // Components, truncated toward zero; negative intervals give negative components.
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    [[nodiscard]] constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    [[nodiscard]] constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    [[nodiscard]] constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    [[nodiscard]] constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    [[nodiscard]] constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / TicksPerMillisecond;
    }

    [[nodiscard]] TimeSpan Duration() const;
    [[nodiscard]] TimeSpan Add(TimeSpan other) const;
    [[nodiscard]] TimeSpan Subtract(TimeSpan other) const;
    [[nodiscard]] TimeSpan Negate() const;

    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::string ToString(std::string_view format) const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator*(double factor, TimeSpan a) { return a * factor; }
    friend TimeSpan operator/(TimeSpan a, double divisor);
    friend double operator/(TimeSpan a, TimeSpan b) {
        return static_cast<double>(a.ticks_) / static_cast<double>(b.ticks_);
    }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // Whole ticks toward zero of value x ticksPerUnit; used by DateTime's Add* too.
    static std::int64_t TicksFromDouble(double value, std::int64_t ticksPerUnit);

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
