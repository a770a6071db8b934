#pragma once
// Placeholder of a room exit.

#include "engine/core/Behaviour.h"

namespace Vornay {

class ExitPointBehaviour : public engine::Behaviour {
public:
    bool isExitActivated = false;
    [[nodiscard]] bool IsExitActivated() const { return isExitActivated; }
};

}  // namespace Vornay
