#pragma once
// Placeholder of a dropped item in the world.

#include "engine/core/Behaviour.h"

namespace Vornay {

class ItemDropBehaviour : public engine::Behaviour {
public:
    void ItemDisable() {}
};

}  // namespace Vornay
