#pragma once
// The part of a started float case that the pass reads and writes, kept by the scheduler in
// storage that never moves, so that a pass over many float cases walks small records instead of
// whole case objects. While a case has a record, the record holds its progress (state, current
// delay, completion) and its callback; its settings are written to both.

#include <cstdint>
#include <functional>

#include "game/Modules/Tween/Easing/Ease.h"

namespace Vornay {

class TweenCase;

struct TweenFloatRecord {
    // The case's switches in one byte, so that one test tells the pass whether a record takes the
    // common step: running, scaled, past its delay, linear, with a callback.
    enum Flag : std::uint8_t {
        Active = 1,
        Paused = 2,
        Unscaled = 4,
        Delayed = 8,  // the start delay has not run out
        Eased = 16,   // an easing other than the linear kind
        NoCallback = 32,
        Completed = 64,
        Instant = 128,  // a duration of 0 or less (or NaN): completes in the first step with time
    };
    static constexpr std::uint8_t kCommonStepMask =
        Active | Paused | Unscaled | Delayed | Eased | NoCallback | Instant;

    TweenCase* owner = nullptr;                     // null once released
    const Ease::IEasingFunction* easing = nullptr;  // null for the linear kind
    std::function<void(float)> callback;
    float state = 0.0f;
    float currentDelay = 0.0f;
    float delay = 0.0f;
    float duration = 0.0f;
    float startValue = 0.0f;
    float resultValue = 0.0f;
    std::uint8_t flags = 0;

    [[nodiscard]] bool Has(Flag flag) const { return (flags & flag) != 0; }
    void Set(Flag flag, bool on) { flags = static_cast<std::uint8_t>(on ? flags | flag : flags & ~flag); }
    void RefreshDelayed() { Set(Delayed, delay > 0.0f && delay > currentDelay); }
    void SetDuration(float seconds) {
        duration = seconds;
        Set(Instant, !(seconds > 0.0f));
    }
    void SetEasing(const Ease::IEasingFunction* function) {
        // The pass skips the call for the linear kind.
        easing = function && !function->IsIdentity() ? function : nullptr;
        Set(Eased, easing != nullptr);
    }
};

}  // namespace Vornay
