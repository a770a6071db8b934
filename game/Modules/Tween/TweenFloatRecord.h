#pragma once
// The part of a started float case that the pass reads and writes, kept by the scheduler in
// storage that never moves, so that a pass over many float cases walks one small record per case
// (a cache line with the usual std::function) instead of whole case objects. While a case has a
// record, the record holds its progress and its callback, and its settings are written to both.
// A start delay and an easing stay on the case: the pass reads them there, for the cases that
// have them.

#include <cstdint>
#include <functional>

namespace Vornay {

class TweenCase;

struct alignas(64) TweenFloatRecord {
    // The case's switches in one byte, so that one test tells the pass whether a record takes the
    // common step: running, scaled, past its delay, linear, with a callback, with a duration.
    enum Flag : std::uint8_t {
        Active = 1,
        Paused = 2,
        Unscaled = 4,
        Delayed = 8,  // the start delay has not run out
        Eased = 16,   // an easing other than the linear kind
        NoCallback = 32,
        Instant = 64,  // a duration of 0 or less (or NaN): completes in the first step with time
        Completed = 128,
    };
    static constexpr std::uint8_t kCommonStepMask =
        Active | Paused | Unscaled | Delayed | Eased | NoCallback | Instant;

    TweenCase* owner = nullptr;  // null once released
    std::function<void(float)> callback;
    float state = 0.0f;
    float duration = 0.0f;
    float startValue = 0.0f;
    float resultValue = 0.0f;
    std::uint8_t flags = 0;

    [[nodiscard]] bool Has(Flag flag) const { return (flags & flag) != 0; }
    void Set(Flag flag, bool on) { flags = static_cast<std::uint8_t>(on ? flags | flag : flags & ~flag); }
    void SetDuration(float seconds) {
        duration = seconds;
        Set(Instant, !(seconds > 0.0f));
    }
};

}  // namespace Vornay
