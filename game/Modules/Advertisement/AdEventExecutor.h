#pragma once
// Runs the framework ads facade's per-frame step on the start-up object: delivers the queued
// provider results and checks for automatic interstitials.

#include "engine/core/Behaviour.h"

namespace Vornay {

class AdEventExecutor : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace Vornay
