#pragma once
// Stand-in until the tutorials land.

#include "engine/core/Behaviour.h"

namespace Vornay {

class TutorialController : public engine::Behaviour {
public:
    void Initialise() {}
};

}  // namespace Vornay
