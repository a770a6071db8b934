#pragma once
// Deactivates its object `delay` seconds after each time it becomes enabled.

#include "engine/core/Behaviour.h"

namespace Vornay {

class DelayedObjectDisabler : public engine::Behaviour {
public:
    float delay = 1.0f;

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("delay", delay);
    }

private:
    engine::Routine DisableAfterDelay();
};

}  // namespace Vornay
