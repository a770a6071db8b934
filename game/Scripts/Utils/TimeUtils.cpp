#include "game/Scripts/Utils/TimeUtils.h"

#include "engine/core/Clock.h"
#include "engine/text/TimeSpan.h"

namespace Vornay {

using engine::DateTime;
using engine::TimeSpan;

namespace {
// Unix timestamps count in UTC, so they mean the same after a change of time zone or a DST switch.
DateTime UtcNow() { return DateTime(engine::Clock::UtcNowTicks()); }
}  // namespace

double TimeUtils::GetUnixTimestampFromDateTime(const DateTime& date) {
    return (date - DEFAULT_DATE_UNIX).TotalSeconds();
}

double TimeUtils::GetCurrentUnixTimestamp() { return GetUnixTimestampFromDateTime(UtcNow()); }

double TimeUtils::GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes, int seconds) {
    const TimeSpan extra(weeks * 7 + days, hours, minutes, seconds);
    return GetUnixTimestampFromDateTime(UtcNow() + extra);
}

double TimeUtils::GetCurrentDayUnixTimestamp() {
    const DateTime now = UtcNow();
    const TimeSpan sinceMidnight(now.Hour(), now.Minute(), now.Second());
    return GetUnixTimestampFromDateTime(now - sinceMidnight);
}

DateTime TimeUtils::GetDateTimeFromUnixTime(double seconds) { return DEFAULT_DATE_UNIX.AddSeconds(seconds); }

// Shown to people, so in local time.
std::string TimeUtils::GetCurrentDateString(std::string_view format) {
    return DateTime(engine::Clock::LocalNowTicks()).ToString(format);
}

}  // namespace Vornay
