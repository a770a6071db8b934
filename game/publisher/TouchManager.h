#pragma once
// The publisher's touch throttle: refuses a second accepted touch within half a second.
// Start-up creates it from its template when none exists; only its instance is declared so far,
// the implementation comes with the publisher's layer.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Ostrel {

class TouchManager : public engine::Behaviour {
public:
    // The live one; it stores itself here when created.
    static inline engine::Ref<TouchManager> instance;

    // Placeholder until the throttle lands: every touch is allowed.
    bool isTouchAllowed() { return true; }
};

}  // namespace Ostrel
