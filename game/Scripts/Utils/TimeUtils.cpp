#include "game/Scripts/Utils/TimeUtils.h"

#include "engine/core/Clock.h"
#include "engine/text/TimeSpan.h"

namespace Vornay {

using engine::DateTime;
using engine::TimeSpan;

namespace {
DateTime NowUnspecified() { return DateTime(engine::Clock::LocalNowTicks()); }
}  // namespace

double TimeUtils::GetUnixTimestampFromDateTime(const DateTime& date) {
    return (date - DEFAULT_DATE_UNIX).TotalSeconds();
}

double TimeUtils::GetCurrentUnixTimestamp() { return GetUnixTimestampFromDateTime(NowUnspecified()); }

double TimeUtils::GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes, int seconds) {
    const TimeSpan extra(weeks * 7 + days, hours, minutes, seconds);
    return GetUnixTimestampFromDateTime(NowUnspecified() + extra);
}

double TimeUtils::GetCurrentDayUnixTimestamp() {
    const DateTime now = NowUnspecified();
    const TimeSpan sinceMidnight(now.Hour(), now.Minute(), now.Second());
    return GetUnixTimestampFromDateTime(now - sinceMidnight);
}

DateTime TimeUtils::GetDateTimeFromUnixTime(double seconds) { return DEFAULT_DATE_UNIX.AddSeconds(seconds); }

std::string TimeUtils::GetCurrentDateString(std::string_view format) { return NowUnspecified().ToString(format); }

}  // namespace Vornay
