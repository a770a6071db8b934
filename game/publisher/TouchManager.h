#pragma once
// The publisher's touch throttle: one shared gate that refuses a second accepted touch within half
// a second. The level controller, the level-complete page and the upgrade tabs all ask it, so a
// touch accepted by one blocks the others. Measured in real time since start-up, so a changed
// wall clock cannot refuse taps.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Ostrel {

class TouchManager : public engine::Behaviour {
public:
    static constexpr double AllowedClickDelaySeconds = 0.5;

    // The live one; it stores itself here when created.
    static inline engine::Ref<TouchManager> instance;

    // Real time since start-up of the last accepted touch; none before the first.
    std::optional<double> lastClickDateTime;

    void Awake() override;

    // True (and remembered) when no touch was accepted in the last half second. Without a live
    // throttle every touch is allowed.
    [[nodiscard]] static bool isTouchAllowed();
    // The same question to this throttle.
    [[nodiscard]] bool IsTouchAllowedHere();

    template <class V>
    void Fields(V&) {}
};

}  // namespace Ostrel
