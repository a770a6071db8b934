#pragma once
// A chest the player opens by standing next to it (declared here until the chests land).

#include "engine/core/Behaviour.h"

namespace Vornay {

class AbstractChestBehavior : public engine::Behaviour {
public:
    virtual void ChestApproached() {}
    virtual void ChestLeft() {}
};

}  // namespace Vornay
