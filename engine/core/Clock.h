#pragma once
// Every time base of the engine, each injectable. Nothing else reads the wall clock.

#include <cstdint>
#include <functional>

#include "engine/text/DateTime.h"

namespace engine {

class Clock {
public:
    enum class RealTimeMode {
        // Real time advances by each frame's delta: deterministic (tests, headless runs).
        FrameDriven,
        // Real time comes from the monotonic system clock (the window front end).
        Monotonic,
    };

    static void SetRealTimeMode(RealTimeMode mode);
    [[nodiscard]] static RealTimeMode realTimeMode();

    // Seconds of real time since start-up.
    [[nodiscard]] static double RealtimeSinceStartup();

    // UTC and local wall-clock time as 100 ns ticks since 0001-01-01 (the DateTime tick scale).
    [[nodiscard]] static std::int64_t UtcNowTicks();
    [[nodiscard]] static std::int64_t LocalNowTicks();
    // The base library's DateTime.Now and DateTime.UtcNow.
    [[nodiscard]] static DateTime Now() { return DateTime(LocalNowTicks(), DateTimeKind::Local); }
    [[nodiscard]] static DateTime UtcNow() { return DateTime(UtcNowTicks(), DateTimeKind::Utc); }
    // Unix time in seconds (UTC).
    [[nodiscard]] static std::int64_t UnixTimeSeconds();

    // Tests pin the wall clock; real time then still advances with frames from this point.
    static void SetUtcNowTicks(std::int64_t ticks);
    // Offset of local time from UTC in seconds; defaults to the process's zone.
    static void SetLocalOffsetSeconds(std::int64_t offset);
    static void ResetWallClock();

    // Called by the engine once per frame with the real frame delta.
    static void AdvanceRealTime(double seconds);
    static void Reset();

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
};

}  // namespace engine
