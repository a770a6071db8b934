/*
 * Supplies real time and wall-clock time from one shared state. Real time is either the sum of
 * frame deltas or the steady clock measured from a start point, depending on the mode. Wall-clock
 * time is a UTC tick value taken or set once plus the real time passed since, so it follows the
 * mode too.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace engine {

namespace {

struct ClockState {
    Clock::RealTimeMode mode = Clock::RealTimeMode::FrameDriven;
    double frameDrivenReal = 0.0;
    std::chrono::steady_clock::time_point monotonicStart = std::chrono::steady_clock::now();
    // Wall clock: taken from the system once, then advanced by real time, so a run stays coherent.
    std::optional<std::int64_t> pinnedUtc;
    // Real time at the moment pinnedUtc was set; the two are meaningful only as a pair.
    double realAtPin = 0.0;
    std::optional<std::int64_t> localOffset;
};

ClockState& State() {
    static ClockState s;
    return s;
}

std::int64_t SystemUtcTicks() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds divided by 100 give ticks: one second after the epoch adds 10,000,000.
    return Clock::kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

std::int64_t ProcessLocalOffset(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace

void Clock::SetRealTimeMode(RealTimeMode mode) {
    auto& s = State();
    s.mode = mode;
    // Back-dates the start so that monotonic time carries on from the frame total: after 12.5 s of
    // frames the next reading is about 12.5, not 0.
    s.monotonicStart = std::chrono::steady_clock::now() -
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(s.frameDrivenReal));
}

Clock::RealTimeMode Clock::realTimeMode() { return State().mode; }

double Clock::RealtimeSinceStartup() {
    auto& s = State();
    if (s.mode == RealTimeMode::FrameDriven) return s.frameDrivenReal;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.monotonicStart).count();
}

std::int64_t Clock::UtcNowTicks() {
    auto& s = State();
    if (!s.pinnedUtc) {
        s.pinnedUtc = SystemUtcTicks();
        s.realAtPin = RealtimeSinceStartup();
    }
    const double elapsed = RealtimeSinceStartup() - s.realAtPin;
    return *s.pinnedUtc + static_cast<std::int64_t>(elapsed * kTicksPerSecond);
}

std::int64_t Clock::LocalNowTicks() {
    const std::int64_t utc = UtcNowTicks();
    auto& s = State();
    // An offset that was set wins; otherwise the zone is asked about this very instant, so
    // daylight saving is followed.
    const std::int64_t offset =
        s.localOffset ? *s.localOffset : ProcessLocalOffset((utc - kUnixEpochTicks) / kTicksPerSecond);
    return utc + offset * kTicksPerSecond;
}

// One tick before the epoch gives -((1 + 9,999,999) / 10,000,000) = -1, where plain division would
// give 0.
std::int64_t Clock::UnixTimeSeconds() {
    const std::int64_t ticks = UtcNowTicks() - kUnixEpochTicks;
    // Floor division so times before 1970 still round toward the past.
    return ticks >= 0 ? ticks / kTicksPerSecond : -((-ticks + kTicksPerSecond - 1) / kTicksPerSecond);
}

void Clock::SetUtcNowTicks(std::int64_t ticks) {
    auto& s = State();
    s.pinnedUtc = ticks;
    s.realAtPin = RealtimeSinceStartup();
}

void Clock::SetLocalOffsetSeconds(std::int64_t offset) { State().localOffset = offset; }

void Clock::ResetWallClock() {
    auto& s = State();
    s.pinnedUtc.reset();
    s.localOffset.reset();
}

void Clock::AdvanceRealTime(double seconds) {
    // Adds up in both modes, which keeps the total current for a later mode switch. Negative and
    // NaN deltas fail the test and are dropped.
    if (seconds > 0.0) State().frameDrivenReal += seconds;
}

// The mode survives a reset; only the readings start over.
void Clock::Reset() {
    auto& s = State();
    s.frameDrivenReal = 0.0;
    s.monotonicStart = std::chrono::steady_clock::now();
    s.pinnedUtc.reset();
    s.localOffset.reset();
}

}  // namespace engine
