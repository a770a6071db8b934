#pragma once
// Unix timestamps: seconds since 1 January 1970 00:00 UTC.

#include <string>
#include <string_view>

#include "engine/text/DateTime.h"

namespace Vornay {

class TimeUtils {
public:
    static inline const engine::DateTime DEFAULT_DATE_UNIX{1970, 1, 1, 0, 0, 0};
    static constexpr std::string_view FORMAT_FULL = "d/M/yyyy HH:mm:ss";
    static constexpr std::string_view FORMAT_SHORT = "t";

    static double GetCurrentUnixTimestamp();
    static double GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes, int seconds);
    // Now less the current hour, minute and second (the sub-second part stays).
    static double GetCurrentDayUnixTimestamp();
    static double GetUnixTimestampFromDateTime(const engine::DateTime& date);
    static engine::DateTime GetDateTimeFromUnixTime(double seconds);
    static std::string GetCurrentDateString(std::string_view format);
};

}  // namespace Vornay
